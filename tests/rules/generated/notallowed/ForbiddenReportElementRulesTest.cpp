/*
 * Tests report components and income statement formats that do not suit the filing. A component
 * can clash with the statement type, the size of the company, the branch or the transmission
 * option, and the rows follow that order. The final rows turn to the format, which must fit both
 * the kind of income statement and the positions filled in it.
 */
#include "rules/generated/notallowed/NotAllowedRules.h"
#include "tests/rules/generated/support/Cases.h"

namespace vexo_bilanz_13::test {

TEST(ForbiddenReportElementRules, ComponentsSuitTheReport) {
    constexpr Field format = "gcd:genInfo.report.id.incomeStatementFormat";
    const Filing opening{{statementType, "statementType.EB"}};
    const Filing income = filing::general.with({{element::GuV, "1"}});
    // The flag and the component belong together: the component without the flag gives 170205030,
    // and the flag beside the full income statement gives 170205031.
    const Filing microIncome{{microBilG, "1"}, {element::GuVMicroBilG, "1"}};

    // Blanking microBilG removes the cause of 170205024 but creates the situation of 170205030, so
    // a change speaks only for the ids of its own row and not for a filing without findings. The
    // option named other is no real choice but shows how unknown values are treated: it clears
    // 170405131 and still triggers 170205089. A blank format passes 170205020, whereas the
    // explicit NIL marker is reported. In the last two rows a position of 0.00 is enough to clash
    // with the format.
    const std::vector<Case> cases = {
        {{"170205028"},
         {{statementType, "statementType.E"}, {element::EB, "1"}},
         {{statementType, "statementType.LAB"}, {statementType, ""}}},
        {{"170205021"}, opening.with(income), {{statementType, "statementType.E"}}},
        {{"170205024"}, opening.with(microIncome), {{microBilG, ""}}},
        {{"170405101"}, opening.with({{element::BVV, "1"}}), {{statementType, "statementType.AB"}}},
        {{"170205095"},
         {{accountingStandard, "accountingStandard.HAOE"}, {element::STU, "1"}},
         {{accountingStandard, "accountingStandard.HGBM"}}},

        {{"170205031"}, income.with({{microBilG, "1"}}), {{microBilG, ""}}},
        {{"170205030"}, {{element::GuVMicroBilG, "1"}}, {{microBilG, "1"}}},
        {{"170405017"}, filing::insurer.with({{element::BAL, "1"}}), {{branch, "Banken"}}},
        {{"170405014"}, filing::paymentInstitution.with({{element::EV, "1"}}), {{branch, "Sonstige"}}},
        {{"170405047"}, {{"gaap:cube_.nt.ass.gross_short.reported", "x"}}},

        {{"170205086"},
         {{element::B, "1"}, {transmissionOption, option::tableOnly}},
         {{transmissionOption, option::bodyAndTable}}},
        {{"170205087"},
         income.with({{transmissionOption, option::adjustmentsOnly}}),
         {{transmissionOption, option::bodyAndAdjustments}}},
        {{"170405131"},
         {{element::BVV, "1"}, {transmissionOption, option::bodyAndTable}},
         {{transmissionOption, "other"}}},
        {{"170205089"}, {{element::STU, "1"}, {transmissionOption, "other"}}, {{transmissionOption, ""}}},
        {{"170205089"}, {{element::STU, "1"}, {operationsIncome, "0.00"}}},

        {{"170205020"},
         income.with({{format, "incomeStatementFormat.S"}}),
         {{format, "incomeStatementFormat.UKV"}, {format, ""}, {branch, "Banken"}}},
        {{"170205020"}, income.with({{"gcd:genInfo.report.id.incomeStatementFormat.NIL", "1"}})},
        {{"170205029"},
         microIncome.with({{format, "incomeStatementFormat.UKV"}}),
         {{format, "incomeStatementFormat.GKV"}}},
        {{"170205064"},
         income.with({{format, "incomeStatementFormat.GKV"}, {"gaap:is.netIncome.regular.operatingCOGS", "0.00"}}),
         {{format, "incomeStatementFormat.UKV"}}},
        {{"170205065"},
         income.with({{format, "incomeStatementFormat.UKV"}, {"gaap:is.netIncome.regular.operatingTC", "0.00"}}),
         {{format, "incomeStatementFormat.GKV"}}},
    };
    expectCases(forbiddenReportElementRules(), cases);
}

} // namespace vexo_bilanz_13::test
