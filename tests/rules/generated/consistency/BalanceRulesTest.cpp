/*
 * Checks that balanceRules() reports a balance sheet whose assets and liabilities differ, for the
 * general, bank, insurer and payment institution layouts, for single taxable operations, and for
 * reallocations in an owner's private accounts. All cases go through expectCases() in one table.
 */
#include "rules/generated/consistency/ConsistencyRules.h"
#include "tests/rules/generated/support/Cases.h"

namespace vexo_bilanz_13::test {

TEST(BalanceRules, BothSidesMustAgree) {
    // A difference of one cent, 100.00 against 99.99, is enough to fire. The operation row pairs
    // totals within occurrence 2 and, unlike the general balance sheet, falls silent when one
    // total is removed instead of reading it as 0. In the last row the asset side's 5.00 must
    // equal 3.00 + 2.00 on the liabilities side.
    const std::vector<Case> cases = {
        {{"170205010"},
         filing::general.with({{"gaap:bs.ass", "100.00"}, {"gaap:bs.eqLiab", "99.99"}}),
         {{"gaap:bs.eqLiab", "100.00"}, {branch, ""}, {branch, "Banken"}}},
        // A missing total counts as 0.
        {{"170205010"}, {{branch, "Sonstige"}, {"gaap:bs.eqLiab", "1.00"}}, {{"gaap:bs.eqLiab", "0.00"}}},
        {{"170205061"}, filing::bank.with({{"fi:bsBanks.ass", "1.00"}}), {{"fi:bsBanks.eqLiab", "1.00"}}},
        {{"170205062"}, filing::insurer.with({{"ins:bsIns.ass", "1.00"}}), {{"ins:bsIns.eqLiab", "1.00"}}},
        {{"170205078"},
         filing::paymentInstitution.with({{"pi:bsPi.ass.sum", "1.00"}}),
         {{"pi:bsPi.eqLiab.sum", "1.00"}}},
        {{"170205032"},
         {{operationKey, "Kiosk", 2}, {"gaap:taxPurpBus.bs.ass", "1.00", 2}, {"gaap:taxPurpBus.bs.eqLiab", "2.00", 2}},
         {{"gaap:taxPurpBus.bs.ass", "2.00", 2}, {"gaap:taxPurpBus.bs.ass", "", 2}, {operationKey, "", 2}}},
        {{"170405130"},
         filing::soleProprietor.with({{"gaap:bs.ass.deficitNotCoveredByCapital.privateAccountSP.reallocation", "5.00"},
                                      {"gaap:bs.eqLiab.equity.subscribed.privateAccountSP.adjustment", "3.00"}}),
         {{"gaap:bs.eqLiab.equity.netIncome.taxBalanceGenerally.movements", "2.00"}, {typePG, "1"}}},
    };
    expectCases(balanceRules(), cases);
}

} // namespace vexo_bilanz_13::test
