#pragma once

#include <set>

#include "tests/plugins/quorvel/common/reader/filing_support/FilingRun.h"

namespace tarmeko_7_43::test {

/// A filing, and what one check must find in it.
struct Case {
    std::string_view name;
    FilingBuilder filing;
    /// In the order of the findings. Each is a code, which a blank and a part of the text may follow.
    std::vector<std::string> expected = {};
};

/// Reads each filing to its end. Of the findings, those count that have one of the keys or, as XML errors do, none.
void expectFindings(const std::set<std::string>& keys, const std::vector<Case>& cases);

} // namespace tarmeko_7_43::test
