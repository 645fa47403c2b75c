/*
 * Checks that netIncomeRules() reports a result in the income statement that does not reach the
 * balance sheet or the appropriation of profit. The target depends on the filer: private accounts
 * for an owner or co-entrepreneur, income shares for partners, and equity or the appropriation
 * statement for corporations. Most variants exist for the normal and the micro income statement,
 * and some again for amounts before transfer. The filings at the top are layered with with(),
 * where a later value replaces an earlier one.
 */
#include "rules/generated/consistency/ConsistencyRules.h"
#include "tests/rules/generated/support/Cases.h"

namespace vexo_bilanz_13::test {

TEST(NetIncomeRules, TheResultArrivesInTheBalanceSheet) {
    const Filing result{{"gaap:is.netIncome", "5.00"}};
    // The micro flag and the ismi field belong together. Setting the flag on a filing with the
    // normal result silences 170405052, and clearing it silences 170405066.
    const Filing microResult{{microBilG, "1"}, {"gaap:ismi.netIncome", "5.00"}};
    // The comparisons before transfer depend on this accounting standard: switching to
    // accountingStandard.AO silences 170405053, and removing it silences 170405071. The 2.00 is
    // the tax difference to be added on the balance sheet side.
    const Filing reconciled{
        {accountingStandard, "accountingStandard.HGBM"},
        {"gaap:bs.eqLiab.equity.netIncome.taxBalanceGenerally.transferDiffTaxAccounts.beforeTransfer", "2.00"}};
    const Filing resultBefore = reconciled.with({{"gaap:is.netIncome.beforeTransfer", "5.00"}});
    const Filing microResultBefore =
        reconciled.with({{microBilG, "1"}, {"gaap:ismi.netIncome.beforeTransfer", "5.00"}});
    // Every target amount is completed by this difference, so a result of 5.00 needs only 3.00
    // elsewhere. For the owner, 4.00 - 1.00 + 2.00 = 5.00.
    const Filing taxDifference{{"gaap:bs.eqLiab.equity.netIncome.taxBalanceGenerally.transferDiffTaxAccounts", "2.00"}};
    const Filing coEntrepreneur = filing::general.with({{legalStatus, "legalStatus.MU"}}).with(taxDifference);
    constexpr Field incomeShare = "gaap:table.kke.allKindsOfEquityAccounts_taxBal_incomeShare.valueOf";
    // The reported value is just the text x, because its presence is what counts: 170405064 goes
    // silent when it is removed. The share of 2.00 needs another 3.00 in occurrence 2.
    const Filing partners = filing::partnership.with(
        {{"gaap:table.kke.sumEquityAccounts.sumYearEnd.valueReported", "x"}, {incomeShare, "2.00"}});
    // With false the result is looked for in the equity's net income, with true in the
    // appropriation of profit. An empty flag silences 170405070, so it is not read as false.
    const Filing showingNetIncome = filing::corporation.with({{endsWithBalanceProfit, "false"}}).with(taxDifference);
    const Filing showingProfit = showingNetIncome.with({{endsWithBalanceProfit, "true"}});

    // Some changes switch a rule off instead of balancing it. An endowment capital of 0.00
    // silences 170405052 by being present at all, and a branch amount of 1.00 silences 170405128
    // although 3.00 + 1.00 is not 5.00. A partnership is exempt from 170405070 unless its legal
    // form is legalStatus.KGAA. In the 170405078 and 170405079 rows the result is 2.00, equal to
    // the tax difference, so the net income comparison already balances and only the 7.00 of
    // balance profit is left open.
    const std::vector<Case> cases = {
        {{"170405052"},
         filing::soleProprietor.with(result)
             .with(taxDifference)
             .with({{"gaap:bs.eqLiab.equity.subscribed.privateAccountSP.netIncome", "4.00"}}),
         {{"gaap:bs.ass.deficitNotCoveredByCapital.privateAccountSP.netIncome", "1.00"},
          {"gaap:bs.eqLiab.equity.endowmentCapital", "0.00"},
          {"gaap:is.netIncome", ""},
          {microBilG, "1"},
          {typePG, "1"}}},
        {{"170405053"},
         filing::soleProprietor.with(resultBefore)
             .with({{"gaap:bs.eqLiab.equity.subscribed.privateAccountSP.netIncome.beforeTransfer", "4.00"}}),
         {{"gaap:bs.ass.deficitNotCoveredByCapital.privateAccountSP.netIncome.beforeTransfer", "1.00"},
          {accountingStandard, "accountingStandard.AO"}}},
        {{"170405068"},
         coEntrepreneur.with(result),
         {{"gaap:bs.eqLiab.equity.subscribed.privateAccountSP.netIncome", "3.00"}}},
        {{"170405069"},
         coEntrepreneur.with(microResult),
         {{"gaap:bs.eqLiab.equity.subscribed.privateAccountSP.netIncome", "3.00"}}},

        {{"170405064"},
         partners.with(result),
         {{incomeShare, "3.00", 2}, {"gaap:table.kke.sumEquityAccounts.sumYearEnd.valueReported", ""}}},
        {{"170405066"}, partners.with(microResult), {{incomeShare, "3.00", 2}, {microBilG, ""}}},

        {{"170405070"},
         showingNetIncome.with(result),
         {{"gaap:bs.eqLiab.equity.netIncome", "3.00"},
          {endsWithBalanceProfit, ""},
          {typePG, "1"},
          {typeEU, "1"},
          {taxableBusiness, "entityWithTaxablePurposeBusiness.publicLaw"}}},
        {{"170405070"}, showingNetIncome.with(result).with({{typePG, "1"}, {legalStatus, "legalStatus.KGAA"}})},
        {{"170405072"}, showingNetIncome.with(microResult), {{"gaap:bs.eqLiab.equity.netIncome", "3.00"}}},
        {{"170405071"},
         showingNetIncome.with(resultBefore),
         {{"gaap:bs.eqLiab.equity.netIncome.beforeTransfer", "3.00"}, {accountingStandard, ""}}},
        {{"170405073"},
         showingNetIncome.with(microResultBefore),
         {{"gaap:bs.eqLiab.equity.netIncome.beforeTransfer", "3.00"}}},

        {{"170405074"}, showingProfit.with(result), {{"gaap:incomeUse.gainLoss.netIncome", "3.00"}}},
        {{"170405076"}, showingProfit.with(microResult), {{"gaap:incomeUse.gainLoss.netIncome", "3.00"}}},
        {{"170405075"},
         showingProfit.with(resultBefore),
         {{"gaap:incomeUse.gainLoss.netIncome.beforeTransfer", "3.00"}, {accountingStandard, ""}}},
        {{"170405077"},
         showingProfit.with(microResultBefore),
         {{"gaap:incomeUse.gainLoss.netIncome.beforeTransfer", "3.00"}}},

        {{"170405078"},
         showingProfit.with({{"gaap:is.netIncome", "2.00"}, {"gaap:incomeUse.gainLoss", "7.00"}}),
         {{"gaap:bs.eqLiab.equity.profitLoss", "7.00"}, {"gaap:is.netIncome", ""}}},
        {{"170405079"},
         showingProfit.with(reconciled)
             .with(
                 {{"gaap:ismi.netIncome.beforeTransfer", "2.00"}, {"gaap:incomeUse.gainLoss.beforeTransfer", "7.00"}}),
         {{"gaap:bs.eqLiab.equity.profitLoss.beforeTransfer", "7.00"}, {accountingStandard, ""}}},
        {{"170405128"},
         showingProfit.with(filing::bank)
             .with({{"fi:isBanks.gainLoss", "5.00"}, {"fi:bsBanks.eqLiab.equity.profitLoss", "3.00"}}),
         {{"fi:bsBanks.eqLiab.equity.taxbalanceGenerally", "2.00"}, {"fi:bsBanks.eqLiab.equity.branch", "1.00"}}},
        {{"170405129"},
         showingProfit.with(filing::paymentInstitution)
             .with({{"pi:isPi.gainLoss", "5.00"}, {"pi:bsPi.eqLiab.equity.profitLoss", "3.00"}}),
         {{"pi:bsPi.eqLiab.equity.TaxAdjustmentItem", "2.00"}, {"pi:bsPi.eqLiab.equity.branch", "1.00"}}},
        {{"170405100"},
         filing::general.with({{"gaap:incomeUse.distributionInLineWithLegalRequirements", "99.99"},
                               {"gaap:incomeUse.gainLoss.dividensPlanned", "100.00"}}),
         {{"gaap:incomeUse.gainLoss.dividensPlanned", "99.99"},
          {"gaap:incomeUse.distributionInLineWithLegalRequirements", ""}}},
    };
    // The last row compares two entries of the appropriation statement. Planned dividends of
    // 100.00 fire against a limit of 99.99, an equal amount passes, and without the limit nothing
    // is reported.
    expectCases(netIncomeRules(), cases);
}

} // namespace vexo_bilanz_13::test
