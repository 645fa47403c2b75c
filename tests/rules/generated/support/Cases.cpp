/*
 * Checks the rules of one chapter against made-up filings by running the whole validator and
 * comparing the codes it reports. expectCases takes the cases in turn; expectCase checks the
 * filing first and then each near miss on its own, and reportedBy narrows the findings to the
 * chapter. The expectations are non-fatal, so a failing case does not stop the next.
 */
#include "tests/rules/generated/support/Cases.h"

#include <algorithm>
#include <set>

namespace vexo_bilanz_13::test {

using namespace testing;

namespace {

Codes reportedBy(const Rules& chapter, const Filing& filing) {
    Codes codes;
    for (const Finding& finding : checkAll(filing)) {
        EXPECT_NE(finding.regel, "formalePruefung") << finding.fehlerText;
        EXPECT_THAT(finding.fehlerText, Not(AnyOf(HasSubstr("$"), HasSubstr("Fehler beim Auswerten"))));
        // Findings of other chapters are left out here, but the two expectations above have
        // already applied to them.
        if (std::ranges::count(chapter, finding.id, &Rule::code) > 0)
            codes.push_back(finding.id);
    }
    return codes;
}

void expectCase(const Rules& chapter, const Case& expected) {
    EXPECT_THAT(reportedBy(chapter, expected.filing), UnorderedElementsAreArray(expected.codes));
    for (const Value& change : expected.nearMisses) {
        EXPECT_THAT(reportedBy(chapter, expected.filing.with({change})), Each(Not(AnyOfArray(expected.codes))))
            << "with " << change.field.name() << " = '" << change.text << "' in row " << change.row;
    }
}

} // namespace

void expectCases(const Rules& chapter, const std::vector<Case>& cases) {
    std::set<std::string_view> covered;
    for (const Case& expected : cases) {
        // expected refers into the vector, so the pointer difference is its position, shown
        // counting from 1.
        SCOPED_TRACE("case " + std::to_string(&expected - cases.data() + 1) + ", " + PrintToString(expected.codes));
        expectCase(chapter, expected);
        covered.insert(expected.codes.begin(), expected.codes.end());
    }
    for (const Rule& rule : chapter)
        EXPECT_TRUE(covered.contains(rule.code)) << rule.id << " fires in no case";
}

} // namespace vexo_bilanz_13::test
