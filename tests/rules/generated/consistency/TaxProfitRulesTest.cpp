/*
 * Checks that taxProfitRules() reports a tax profit determination that does not start from the net
 * income of the statements, or whose partnership part disagrees with the separate determination. A
 * value left out counts as a contradiction here, even when the other side is 0.00.
 */
#include "rules/generated/consistency/ConsistencyRules.h"
#include "tests/rules/generated/support/Cases.h"

namespace vexo_bilanz_13::test {

TEST(TaxProfitRules, TheDeterminationStartsFromTheNetIncome) {
    constexpr Field start = "gaap:fpl.netIncome";
    // The start of 4.00 contradicts the 5.00 that the rows enter as net income. Each row then
    // picks the income statement by branch or micro flag, and 5.00 at the start settles it.
    const Filing owner = filing::soleProprietor.with({{start, "4.00"}});
    // The 170205073 comparison only runs while this element is present.
    const Filing assessed = filing::partnership.with({{element::SGEP, "1"}});
    constexpr Field correction = "gaap:fpl.fiscalCorrectionsPartPartnerships.EStG3_40EStG3c_2KStG8b";

    // The 170205073 rows leave out each side in turn, so a lone 0.00 must be reported from either
    // direction. For 170405151 equal amounts are the error: 3.00 has to be met by -3.00, because
    // the correction is entered with the opposite sign.
    const std::vector<Case> cases = {
        {{"170205069"},
         owner.with({{"gaap:is.netIncome", "5.00"}}),
         {{start, "5.00"}, {"gaap:is.netIncome", ""}, {legalStatus, "legalStatus.KGAA"}, {typeEU, ""}}},
        // Here a missing value is not the same as 0.
        {{"170205069"}, filing::partnership.with({{"gaap:is.netIncome", "0.00"}}), {{start, "0.00"}}},
        {{"170205080"},
         owner.with({{microBilG, "1"}, {"gaap:ismi.netIncome", "5.00"}}),
         {{start, "5.00"}, {microBilG, ""}}},
        {{"170205075"}, owner.with(filing::bank).with({{"fi:isBanks.netIncome", "5.00"}}), {{start, "5.00"}}},
        {{"170205074"}, owner.with(filing::insurer).with({{"ins:isIns.netIncome", "5.00"}}), {{start, "5.00"}}},
        {{"170205079"},
         owner.with(filing::paymentInstitution).with({{"pi:isPi.netIncome", "5.00"}}),
         {{start, "5.00"}}},
        {{"170205073"},
         assessed.with({{"gaap:fpl", "1.00"}, {"gaap:fplgm.net", "2.00"}}),
         {{"gaap:fpl", "2.00"}, {element::SGEP, ""}}},
        {{"170205073"}, assessed.with({{"gaap:fpl", "0.00"}}), {{"gaap:fplgm.net", "0.00"}, {"gaap:fpl", ""}}},
        {{"170205073"}, assessed.with({{"gaap:fplgm.net", "0.00"}})},
        {{"170405151"},
         {{"gaap:fplgm.correctionsEStG3_40EStG3c_2KStG8b", "3.00"}, {correction, "3.00"}},
         {{correction, "-3.00"}}},
        {{"170405153"},
         {{"gaap:fplgm.InvStG", "0.00"}},
         {{"gaap:fpl.fiscalCorrectonsPartPartnerships.InvStG", "0.00"}}},
    };
    expectCases(taxProfitRules(), cases);
}

} // namespace vexo_bilanz_13::test
