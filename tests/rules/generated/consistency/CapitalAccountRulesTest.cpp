/*
 * Checks that capitalAccountRules() reports capital accounts that do not add up to the equity
 * shown in the balance sheet. The first rows compare total closing capital per branch, the middle
 * ones compare single equity items, and the last one looks at transfers between accounts. Amounts
 * are summed over occurrences and over limited and unlimited partners, so many rows are settled by
 * an entry in occurrence 2 rather than by correcting the first one.
 */
#include "rules/generated/consistency/ConsistencyRules.h"
#include "tests/rules/generated/support/Cases.h"

namespace vexo_bilanz_13::test {

TEST(CapitalAccountRules, TheAccountsAddUpToTheEquity) {
    // The closing capital has to be present even though it is 0.00: removing it silences
    // 170405159. Without this entry the rows for single equity items would provoke nothing.
    const Filing accounts = filing::general.with({{closingCapital, "0.00"}});
    // A deficit other than zero selects the other code of a pair: 170405176 instead of 170405175,
    // 170405173 instead of 170405172, and 170405179 instead of 170405178. A deficit of 0.00
    // behaves like none, as the 170405172 row shows by still firing with it.
    const Filing withDeficit = accounts.with({{uncoveredDeficit, "1.00"}});
    // Two occurrences prove that the accounts are summed: -2.00 - 3.00 = -5.00. Equity of 1.00
    // less a deficit of 6.00 gives the same -5.00, so the deficit enters with a minus sign.
    const Filing overdrawn{{closingCapital, "-2.00", 1}, {closingCapital, "-3.00", 2}};
    // Transfers only move capital between accounts, so they must cancel out across all
    // occurrences.
    constexpr Field transfers = "gaap:table.kke.allKindsOfEquityAccounts_taxBal_capitalMovements.valueOf";

    // The single equity items need 5.00 and reach it with 3.00 from limited plus 2.00 from
    // unlimited partners. Unpaid contributions carry opposite signs: 5.00 in the balance sheet
    // matches -5.00 in the accounts when there is a deficit. Without one, an asset entry of 2.00
    // is taken off first, and 5.00 - 2.00 matches -3.00. Reserves follow the same split but keep
    // their sign, so 3.00 + 2.00 or 5.00 - 2.00 settles them.
    const std::vector<Case> cases = {
        {{"170405031"},
         overdrawn.with(filing::general).with({{"gaap:bs.eqLiab.equity", "1.00"}}),
         {{"gaap:bs.ass.deficitNotCoveredByCapital", "6.00"}}},
        {{"170405048"},
         overdrawn.with(filing::bank).with({{"fi:bsBanks.eqLiab.equity", "1.00"}}),
         {{"fi:bsBanks.ass.deficitNotCoveredByCapital", "6.00"}}},
        {{"170405049"},
         overdrawn.with(filing::insurer).with({{"ins:bsIns.eqLiab.equity", "1.00"}}),
         {{"ins:bsIns.ass.deficitNotCoveredByCapital", "6.00"}}},
        {{"170405050"},
         overdrawn.with(filing::paymentInstitution).with({{"pi:bsPi.eqLiab.equity", "1.00"}}),
         {{"pi:bsPi.ass.deficitNotCoveredByCapital", "6.00"}}},

        {{"170405159"},
         accounts.with(
             {{"gaap:bs.eqLiab.equity.profitLossPartnershipsHGBs264c", "5.00"},
              {"gaap:table.kke.allKindsOfEquityAccounts.limPartners.profitLoss_taxBal_sumYearEnd.valueOf", "3.00"}}),
         {{"gaap:table.kke.allKindsOfEquityAccounts.unlimPartners.profitLoss_taxBal_sumYearEnd.valueOf", "2.00", 2},
          {closingCapital, ""},
          {branch, "Banken"}}},
        {{"170405155"},
         accounts.with(
             {{"gaap:bs.eqLiab.equity.endowmentCapital", "5.00"},
              {"gaap:table.kke.allKindsOfEquityAccounts.limPartners.endowmentCapital_taxBal_sumYearEnd.valueOf",
               "3.00"}}),
         {{"gaap:table.kke.allKindsOfEquityAccounts.unlimPartners.endowmentCapital_taxBal_sumYearEnd.valueOf", "2.00",
           2}}},
        {{"170405156"},
         accounts.with(
             {{"gaap:bs.eqLiab.equity.revenueRes", "5.00"},
              {"gaap:table.kke.allKindsOfEquityAccounts.limPartners.revenueReserves_taxBal_sumYearEnd.valueOf",
               "3.00"}}),
         {{"gaap:table.kke.allKindsOfEquityAccounts.unlimPartners.revenueReserves_taxBal_sumYearEnd.valueOf", "2.00",
           2}}},
        {{"170405157"},
         accounts.with(
             {{"gaap:bs.eqLiab.equity.retainedEarningsPartnershipsHGBs264c", "5.00"},
              {"gaap:table.kke.allKindsOfEquityAccounts.limPartners.retainedProfitLoss_taxBal_sumYearEnd.valueOf",
               "3.00"}}),
         {{"gaap:table.kke.allKindsOfEquityAccounts.unlimPartners.retainedProfitLoss_taxBal_sumYearEnd.valueOf", "2.00",
           2}}},
        {{"170405158"},
         accounts.with(
             {{"gaap:bs.eqLiab.equity.netIncomePartnershipsHGBs264c", "5.00"},
              {"gaap:table.kke.allKindsOfEquityAccounts.limPartners.netIncomeLoss_taxBal_sumYearEnd.valueOf", "3.00"}}),
         {{"gaap:table.kke.allKindsOfEquityAccounts.unlimPartners.netIncomeLoss_taxBal_sumYearEnd.valueOf", "2.00",
           2}}},
        {{"170405160"},
         accounts.with(
             {{"gaap:bs.eqLiab.equity.netIncome.taxBalanceGenerally", "5.00"},
              {"gaap:table.kke.allKindsOfEquityAccounts.limPartners.taxAdjustmentItem_taxBal_sumYearEnd.valueOf",
               "3.00"}}),
         {{"gaap:table.kke.allKindsOfEquityAccounts.unlimPartners.taxAdjustmentItem_taxBal_sumYearEnd.valueOf", "2.00",
           2}}},
        {{"170405161"},
         accounts.with(
             {{"gaap:bs.eqLiab.equity.currTransl", "5.00"},
              {"gaap:table.kke.allKindsOfEquityAccounts.limPartners.foreignCurrTransD_taxBal_sumYearEnd.valueOf",
               "3.00"}}),
         {{"gaap:table.kke.allKindsOfEquityAccounts.unlimPartners.foreignCurrTransD_taxBal_sumYearEnd.valueOf", "2.00",
           2}}},

        {{"170405176"},
         withDeficit.with({{"gaap:bs.eqLiab.equity.subscribed.limitedLiablePartners.unpaidCap", "5.00"}}),
         {{closing::unpaidByLimitedPartners, "-5.00", 2}, {uncoveredDeficit, "0.00"}}},
        {{"170405173"},
         withDeficit.with({{"gaap:bs.eqLiab.equity.subscribed.unlimitedLiablePartners.unpaidCap", "5.00"}}),
         {{closing::unpaidByGeneralPartners, "-5.00"}}},
        {{"170405175"},
         accounts.with({{"gaap:bs.eqLiab.equity.subscribed.limitedLiablePartners.unpaidCap", "5.00"},
                        {closing::unpaidByLimitedPartners, "-3.00"}}),
         {{"gaap:bs.ass.deficitNotCoveredByCapital.unpaidContributionLimitedLiablelPartner", "2.00"},
          {uncoveredDeficit, "1.00"}}},
        {{"170405172"},
         accounts.with({{"gaap:bs.eqLiab.equity.subscribed.unlimitedLiablePartners.unpaidCap", "5.00"},
                        {closing::unpaidByGeneralPartners, "-3.00"},
                        {uncoveredDeficit, "0.00"}}),
         {{"gaap:bs.ass.deficitNotCoveredByCapital.unpaidContributionUnlimitedLiablelPartner", "2.00"}}},
        {{"170405179"},
         withDeficit.with(
             {{"gaap:bs.eqLiab.equity.reservesPartnership", "5.00"}, {closing::reservesOfGeneralPartners, "3.00"}}),
         {{closing::reservesOfLimitedPartners, "2.00", 2}}},
        {{"170405178"},
         accounts.with(
             {{"gaap:bs.eqLiab.equity.reservesPartnership", "5.00"}, {closing::reservesOfLimitedPartners, "3.00"}}),
         {{"gaap:bs.ass.deficitNotCoveredByCapital.reservesPartnership", "2.00"}}},

        {{"170405051"}, {{transfers, "3.00"}}, {{transfers, "-3.00", 9999}}},
    };
    // The transfers row sets no branch and no closing capital, so 170405051 must work without
    // either. Its counter-entry of -3.00 sits in occurrence 9999 to show that occurrences need not
    // be consecutive for the sum to reach 0.
    expectCases(capitalAccountRules(), cases);
}

} // namespace vexo_bilanz_13::test
