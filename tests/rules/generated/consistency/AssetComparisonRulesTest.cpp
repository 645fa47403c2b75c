/*
 * Checks the findings of assetComparisonRules() on filings in which one line of the asset
 * comparison contradicts the balance sheet, the income statement or the partners' capital
 * accounts. The base filings at the top are combined through with() into the rows of a table, and
 * expectCases() runs the whole table against the rule set. A row names the expected codes, then
 * the filing that provokes them, then changes that each settle the mismatch. The amounts are
 * picked so that one change closes the gap exactly, which pins down the sign of each term in the
 * rule.
 */
#include "rules/generated/consistency/ConsistencyRules.h"
#include "tests/rules/generated/support/Cases.h"

namespace vexo_bilanz_13::test {

TEST(AssetComparisonRules, EachLineAgreesWithTheStatements) {
    // The closing line is negative, so it can only be matched if the deficit on the asset side is
    // subtracted from equity. With equity at 1.00, a deficit of 6.00 gives 1.00 - 6.00 = -5.00. No
    // branch is set here, because each row adds its own.
    const Filing closing{{element::BVV, "1"}, {"gaap:BVV.profitLoss.assetsCurrentYear", "-5.00"}};
    // The rows built on this raise a net income of 4.00 to 5.00, so the two amounts are compared
    // directly with no further term. It is kept apart from the closing filing so that a row
    // provokes one comparison at a time.
    const Filing profit{{element::BVV, "1"}, {"gaap:BVV.profitLoss", "5.00"}};
    // The owner rows compare with the private accounts in the balance sheet, while the partners
    // rows compare with the equity accounts table. Setting typeKSt to 1 silences the rule in both
    // groups.
    const Filing owner = filing::soleProprietor.with({{element::BVV, "1"}});
    const Filing partners = filing::partnership.with({{element::BVV, "1"}});
    // This entry decides which owner check applies to contributions and withdrawals. At 1.00 it
    // silences 170405122, while at 0.00 the 170405120 row still fires, so zero counts as no
    // change. Once it is not zero, 170175096 compares both lines together.
    constexpr Field taxItemChange = "gaap:bs.eqLiab.equity.netIncome.taxBalanceGenerally.changePresentYear";

    // Entries in the last part of a row are alternatives, not steps: 170405109 lists
    // gaap:is.netIncome both as 5.00 and as empty. An empty value takes the field away. In the
    // owner rows for previous year, capital adjustments and EStG6b the sum is 4.00 + 3.00 - 2.00 =
    // 5.00; contributions and withdrawals use 7.00 - 2.00 = 5.00. The combined row needs 9.00 -
    // 2.00 = 7.00, and 8.00 - 4.00 + 3.00 gives it. A number after the value selects an occurrence
    // of the field, so partners reach 5.00 as 3.00 plus 2.00 in occurrence 2.
    const std::vector<Case> cases = {
        {{"170405114"},
         closing.with(filing::general).with({{"gaap:bs.eqLiab.equity", "1.00"}}),
         {{"gaap:bs.ass.deficitNotCoveredByCapital", "6.00"}, {element::BVV, ""}}},
        {{"170405115"},
         closing.with(filing::bank).with({{"fi:bsBanks.eqLiab.equity", "1.00"}}),
         {{"fi:bsBanks.ass.deficitNotCoveredByCapital", "6.00"}}},
        {{"170405116"},
         closing.with(filing::insurer).with({{"ins:bsIns.eqLiab.equity", "1.00"}}),
         {{"ins:bsIns.ass.deficitNotCoveredByCapital", "6.00"}}},
        {{"170405117"},
         closing.with(filing::paymentInstitution).with({{"pi:bsPi.eqLiab.equity", "1.00"}}),
         {{"pi:bsPi.ass.deficitNotCoveredByCapital", "6.00"}}},

        {{"170405109"},
         profit.with(filing::general).with({{"gaap:is.netIncome", "4.00"}}),
         {{"gaap:is.netIncome", "5.00"}, {"gaap:is.netIncome", ""}, {microBilG, "1"}}},
        {{"170405110"},
         profit.with(filing::general).with({{microBilG, "1"}, {"gaap:ismi.netIncome", "4.00"}}),
         {{"gaap:ismi.netIncome", "5.00"}, {microBilG, ""}}},
        {{"170405111"},
         profit.with(filing::bank).with({{"fi:isBanks.netIncome", "4.00"}}),
         {{"fi:isBanks.netIncome", "5.00"}}},
        {{"170405112"},
         profit.with(filing::insurer).with({{"ins:isIns.netIncome", "4.00"}}),
         {{"ins:isIns.netIncome", "5.00"}}},
        {{"170405113"},
         profit.with(filing::paymentInstitution).with({{"pi:isPi.netIncome", "4.00"}}),
         {{"pi:isPi.netIncome", "5.00"}}},

        {{"170405118"},
         owner.with({{"gaap:BVV.profitLoss.assetsPreviousYear.assets", "5.00"},
                     {"gaap:bs.eqLiab.equity.subscribed.privateAccountSP.beginYear", "4.00"},
                     {"gaap:bs.eqLiab.equity.netIncome.taxBalanceGenerally.finalPrev", "3.00"}}),
         {{"gaap:bs.ass.deficitNotCoveredByCapital.privateAccountSP.beginYear", "2.00"},
          {typeKSt, "1"},
          {legalStatus, ""}}},
        {{"170405124"},
         owner.with({{"gaap:BVV.profitLoss.assetsPreviousYear.capAdjustments", "5.00"},
                     {"gaap:bs.eqLiab.equity.subscribed.privateAccountSP.capAdjust", "4.00"},
                     {"gaap:bs.eqLiab.equity.netIncome.taxBalanceGenerally.capAdjust", "3.00"}}),
         {{"gaap:bs.ass.deficitNotCoveredByCapital.privateAccountSP.capAdjust", "2.00"}}},
        {{"170405126"},
         owner.with({{"gaap:BVV.profitLoss.EStG6b", "5.00"},
                     {"gaap:bs.eqLiab.equity.subscribed.privateAccountSP.capAdjust6bRes", "4.00"},
                     {"gaap:bs.eqLiab.equity.netIncome.taxBalanceGenerally.EStGs6b", "3.00"}}),
         {{"gaap:bs.ass.deficitNotCoveredByCapital.privateAccountSP.capAdjust6bRes", "2.00"}}},
        {{"170405122"},
         owner.with({{"gaap:BVV.profitLoss.contribution", "5.00"},
                     {"gaap:bs.eqLiab.equity.subscribed.privateAccountSP.incomeUseDeposits", "7.00"}}),
         {{"gaap:bs.ass.deficitNotCoveredByCapital.privateAccountSP.incomeUseDeposits", "2.00"},
          {taxItemChange, "1.00"}}},
        {{"170405120"},
         owner.with({{"gaap:BVV.profitLoss.withdrawalDistrib", "5.00"},
                     {"gaap:bs.eqLiab.equity.subscribed.privateAccountSP.incomeUseWithdrawals", "7.00"},
                     {taxItemChange, "0.00"}}),
         {{"gaap:bs.ass.deficitNotCoveredByCapital.privateAccountSP.incomeUseWithdrawals", "2.00"}}},
        {{"170175096"},
         owner.with({{"gaap:BVV.profitLoss.contribution", "9.00"},
                     {"gaap:BVV.profitLoss.withdrawalDistrib", "2.00"},
                     {"gaap:bs.eqLiab.equity.subscribed.privateAccountSP.incomeUseDeposits", "8.00"},
                     {"gaap:bs.eqLiab.equity.subscribed.privateAccountSP.incomeUseWithdrawals", "4.00"},
                     {taxItemChange, "1.00"}}),
         {{taxItemChange, "3.00"}, {taxItemChange, "0.00"}, {typeEU, ""}}},
        // A co-entrepreneur needs no kind of legal form.
        {{"170405122"},
         filing::general.with(
             {{element::BVV, "1"}, {legalStatus, "legalStatus.MU"}, {"gaap:BVV.profitLoss.contribution", "5.00"}}),
         {{legalStatus, "legalStatus.KG"}}},

        {{"170405119"},
         partners.with({{"gaap:BVV.profitLoss.assetsPreviousYear.assets", "5.00"},
                        {"gaap:table.kke.allKindsOfEquityAccounts_taxBal_begin.valueOf", "3.00"}}),
         {{"gaap:table.kke.allKindsOfEquityAccounts_taxBal_begin.valueOf", "2.00", 2},
          {typeKSt, "1"},
          {element::BVV, ""}}},
        {{"170405125"},
         partners.with({{"gaap:BVV.profitLoss.assetsPreviousYear.capAdjustments", "5.00"},
                        {"gaap:table.kke.allKindsOfEquityAccounts_taxBal_capitalAdjustmentOther.valueOf", "3.00"}}),
         {{"gaap:table.kke.allKindsOfEquityAccounts_taxBal_capitalAdjustmentOther.valueOf", "2.00", 2}}},
        {{"170405127"},
         partners.with({{"gaap:BVV.profitLoss.EStG6b", "5.00"},
                        {"gaap:table.kke.allKindsOfEquityAccounts_taxBal_capAdjust6bRes.valueOf", "3.00"}}),
         {{"gaap:table.kke.allKindsOfEquityAccounts_taxBal_capAdjust6bRes.valueOf", "2.00", 2}}},
        {{"170405123"},
         partners.with({{"gaap:BVV.profitLoss.contribution", "5.00"},
                        {"gaap:table.kke.allKindsOfEquityAccounts_taxBal_deposits.valueOf", "3.00"}}),
         {{"gaap:table.kke.allKindsOfEquityAccounts_taxBal_deposits.valueOf", "2.00", 2}}},
        {{"170405121"},
         partners.with({{"gaap:BVV.profitLoss.withdrawalDistrib", "5.00"},
                        {"gaap:table.kke.allKindsOfEquityAccounts_taxBal_withdrawals.valueOf", "3.00"}}),
         {{"gaap:table.kke.allKindsOfEquityAccounts_taxBal_withdrawals.valueOf", "2.00", 2}}},
    };
    // Rows share one rule set, so a filing must not trip a neighbouring rule by accident. That is
    // why a row sets only the amounts its own code compares: a stray contribution in the 170405118
    // filing, for instance, could bring in 170405122 as well.
    expectCases(assetComparisonRules(), cases);
}

} // namespace vexo_bilanz_13::test
