#include "tests/plugins/quorvel/common/reader/XbrlValidation/Filing/Cases.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace tarmeko_7_43::test {
namespace {

bool fulfils(const Finding& finding, std::string_view expected) {
    const std::size_t blank = expected.find(' ');
    return finding.code == expected.substr(0, blank) &&
           (blank == expected.npos || finding.text.find(expected.substr(blank + 1)) != finding.text.npos);
}

} // namespace

void expectFindings(const std::set<std::string>& keys, const std::vector<Case>& cases) {
    for (const auto& [name, filing, expected] : cases) {
        FilingOutcome outcome = readFiling(filing);
        EXPECT_NE(outcome.result, RunResult::stopped) << name << ": " << testing::PrintToString(outcome.findings);
        std::erase_if(outcome.findings, [&](const Finding& finding) {
            return !finding.detail.empty() && !keys.contains(finding.detail);
        });
        EXPECT_TRUE(std::ranges::equal(outcome.findings, expected, fulfils))
            << name << "\nexpected " << testing::PrintToString(expected) << "\nfound "
            << testing::PrintToString(outcome.findings);
    }
}

} // namespace tarmeko_7_43::test
