/*
 * Runs the missing-position rules on small filings and compares the reported rule ids with a table
 * of expectations. Base filings come first, the rows layer a kind of company and a few amounts on
 * top of them, and the finished table goes to expectCases together with the rules.
 */
#include "rules/generated/missing/MissingDataRules.h"
#include "tests/rules/generated/support/Cases.h"

namespace vexo_bilanz_13::test {

TEST(MissingPositionRules, AskForTotalsAndResults) {
    // The table-only option takes the balance sheet totals out of play. Without it filing::general
    // reports 170205011 and 170205012 in the first row, while withProfit, built on this base,
    // expects 170405080 alone.
    const Filing withoutTotals{{transmissionOption, option::tableOnly}};
    const Filing withIncome = withoutTotals.with({{element::GuV, "1"}});
    const Filing withProfit = withoutTotals.with({{endsWithBalanceProfit, "true"}});

    // A row holds the expected ids, the filing, and values that each remove the cause when set
    // alone. A total of 0.00 counts as present: with gaap:bs.ass at 0.00 only 170205012 is left,
    // and gaap:bs.eqLiab at 0.00 settles that one as well.
    const std::vector<Case> cases = {
        {{"170205011", "170205012"}, filing::general, {{transmissionOption, option::adjustmentsOnly}, {branch, ""}}},
        {{"170205012"}, filing::general.with({{"gaap:bs.ass", "0.00"}}), {{"gaap:bs.eqLiab", "0.00"}}},
        {{"170205057"}, filing::bank.with({{"fi:bsBanks.eqLiab", "1.00"}}), {{"fi:bsBanks.ass", "1.00"}}},
        {{"170205058"}, filing::bank.with({{"fi:bsBanks.ass", "1.00"}})},
        {{"170205059"}, filing::insurer.with({{"ins:bsIns.eqLiab", "1.00"}}), {{"ins:bsIns.ass", "1.00"}}},
        {{"170205060"}, filing::insurer.with({{"ins:bsIns.ass", "1.00"}})},
        {{"170205076"},
         filing::paymentInstitution.with({{"pi:bsPi.eqLiab.sum", "1.00"}}),
         {{"pi:bsPi.ass.sum", "1.00"}}},
        {{"170205077"}, filing::paymentInstitution.with({{"pi:bsPi.ass.sum", "1.00"}})},

        {{"170405092"}, withIncome.with(filing::bank), {{"fi:isBanks.netIncome", "0.00"}, {element::GuV, ""}}},
        {{"170405093"}, withIncome.with(filing::insurer), {{"ins:isIns.netIncome", "0.00"}}},
        {{"170405094"}, withIncome.with(filing::paymentInstitution), {{"pi:isPi.netIncome", "0.00"}}},

        {{"170405080"},
         withProfit.with(filing::general),
         {{"gaap:bs.eqLiab.equity.profitLoss", "0.00"},
          {"gaap:bs.eqLiab.equity.profitLossPartnershipsHGBs264c", "0.00"},
          {endsWithBalanceProfit, "false"}}},
        {{"170405018"}, withProfit.with(filing::bank), {{"fi:isBanks.gainLoss", "0.00"}}},
        {{"170405019"}, withProfit.with(filing::insurer), {{"ins:isIns.gainLoss", "0.00"}}},
        {{"170405020"}, withProfit.with(filing::paymentInstitution), {{"pi:isPi.gainLoss", "0.00"}}},
    };
    expectCases(missingPositionRules(), cases);
}

} // namespace vexo_bilanz_13::test
