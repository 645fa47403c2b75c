/*
 * Checks the asset comparison (BVV) against the balance sheet, the income statement and the
 * capital account table. Each rule states in `when` the case to be reported, so the comparisons
 * use != and a match yields nothing. The helpers take field names, not data: the rule table is
 * built once, without a controller, so their results are evaluated when a rule runs. `at` is also
 * the field under which RuleTable files a rule, so a partial check of the other side alone, such
 * as gaap:bs.eqLiab.equity, runs none of these rules.
 */
#include "rules/generated/consistency/ConsistencyRules.h"
#include "rules/generated/frame/Gates.h"

namespace vexo_bilanz_13 {

namespace {

/// The lines of the asset comparison.
constexpr Field profit = "gaap:BVV.profitLoss";
// Four rules report on this line, one for each balance sheet scheme. They differ in the gate and
// in the pair of fields that closingAssetsDiffer gets.
constexpr Field closingAssets = "gaap:BVV.profitLoss.assetsCurrentYear";
// For a single owner, the expected value is the private account at the beginning of the year plus
// the tax balancing item's finalPrev, less the account on the assets side: 1000 + 200 - 0 gives
// 1200, and 0 + 200 - 300 gives -100. For a partnership, it is a column sum.
constexpr Field openingAssets = "gaap:BVV.profitLoss.assetsPreviousYear.assets";
// Follows the pattern of the opening assets with the capAdjust fields: for a single owner, 50 + 10
// - 20 expects 40 here.
constexpr Field capitalAdjustments = "gaap:BVV.profitLoss.assetsPreviousYear.capAdjustments";
// The same pattern again, but the tax balancing item has its share in a field named EStGs6b, while
// the two account fields end in capAdjust6bRes.
constexpr Field reserve6b = "gaap:BVV.profitLoss.EStG6b";
// Three rules report on this line: the single owner's deposits, the single owner's netted balance
// and the partnership's column sum. The first two exclude each other by the value of
// taxItemChange.
constexpr Field deposits = "gaap:BVV.profitLoss.contribution";
// The netted rule reads this line too but reports on the deposits. A partial check of this field
// alone therefore compares the withdrawals and not the balance.
constexpr Field withdrawals = "gaap:BVV.profitLoss.withdrawalDistrib";

// Part of every condition in the table below, directly or through withPrivateAccount and
// differsFromCapitalAccounts. Without the BVV element none of these rules reports, so a comparison
// that is not given does not count as a mismatch.
constexpr Gate compared{[] { return filled(element::BVV); }};

// A deficit not covered by capital counts as negative equity. Equity of 500 and a deficit of 0 ask
// for closing assets of 500; equity of 0 and a deficit of 120 ask for -120. The function tests
// neither the scheme nor whether the fields are filled, so each caller puts its own gates in
// front.
Condition closingAssetsDiffer(Field equity, Field deficit) {
    return num(closingAssets) != num(equity) - num(deficit);
}

// A net income that is not given causes no finding. Given as 80000 against a profit of 75000, it
// makes the condition hold; with 80000 in both, it does not. The caller chooses the field to match
// its gates: under the general scheme, microEntity leads to ismi.netIncome and noMicroEntity to
// is.netIncome.
Condition profitDiffers(Field netIncome) {
    return filled(netIncome) && num(netIncome) != num(profit);
}

/// A private account stands under equity or, once it is overdrawn, on the assets side.
constexpr Gate withPrivateAccount{[] { return compared && generalScheme && (coEntrepreneur || soleProprietor); }};

// Net of both places where the account can stand: deposits of 300 under equity and 50 on the
// assets side give 250. The rule for deposits compares this with its line directly, and the netted
// rule uses it as its first term.
Number privateDeposits() {
    return num("gaap:bs.eqLiab.equity.subscribed.privateAccountSP.incomeUseDeposits") -
           num("gaap:bs.ass.deficitNotCoveredByCapital.privateAccountSP.incomeUseDeposits");
}

// Has the same sign as BVV.profitLoss.withdrawalDistrib, with which it is compared directly; the
// netted rule subtracts it. With 120 under equity and 20 on the assets side, it gives 100.
Number privateWithdrawals() {
    return num("gaap:bs.eqLiab.equity.subscribed.privateAccountSP.incomeUseWithdrawals") -
           num("gaap:bs.ass.deficitNotCoveredByCapital.privateAccountSP.incomeUseWithdrawals");
}

/// This year's change of the tax balancing item. It nets deposits and withdrawals, so that only their balance can be
/// compared when there is one.
constexpr Field taxItemChange = "gaap:bs.eqLiab.equity.netIncome.taxBalanceGenerally.changePresentYear";

// Adds up one column of the capital account table over its rows: 100, 250 and -50 expect 300 in
// the line. It brings the gates `compared` and `partnership` with it, so the five rules that use
// it name none themselves, and it asks for no balance sheet scheme.
Condition differsFromCapitalAccounts(Field line, Field column) {
    return compared && partnership && num(line) != sum(rows(column));
}

} // namespace

// A single owner's deposits and withdrawals are checked in one of two ways. With taxItemChange
// empty or zero, two rules compare each line on its own. With another value, the netted rule
// compares balances: deposits of 250, withdrawals of 100 and a change of 40 give 190, which
// matches 290 less 100. That rule does not use withPrivateAccount but asks for a filled
// legalStatus and for typeEU or coEntrepreneur. A rule added here also needs its id in
// RuleOrder.h, or the construction of RuleTable throws.
Rules assetComparisonRules() {
    return {
        // The business assets at the end of the year are the equity.
        {.id = "mvk_BVEndeWJBilanzUngleichBVEndeWJBVV",
         .folder = hgb,
         .code = "170405114",
         .when = compared && generalScheme &&
                 closingAssetsDiffer("gaap:bs.eqLiab.equity", "gaap:bs.ass.deficitNotCoveredByCapital"),
         .at = closingAssets,
         .text =
             "Die Angabe zur Position 'BVV.profitLoss.assetsCurrentYear' stimmt nicht mit der Differenz der Werte für 'bs.eqLiab.equity' und 'bs.ass.deficitNotCoveredByCapital' überein."},
        {.id = "mvk_BVEndeWJBilanzUngleichBVEndeWJBVVBanken",
         .folder = hgb,
         .code = "170405115",
         .when = compared && bank &&
                 closingAssetsDiffer("fi:bsBanks.eqLiab.equity", "fi:bsBanks.ass.deficitNotCoveredByCapital"),
         .at = closingAssets,
         .text =
             "Die Angabe zur Position 'BVV.profitLoss.assetsCurrentYear' stimmt nicht mit der Differenz der Werte für 'bsBanks.eqLiab.equity' und 'bsBanks.ass.deficitNotCoveredByCapital' überein."},
        {.id = "mvk_BVEndeWJBilanzUngleichBVEndeWJBVVVersicherungen",
         .folder = hgb,
         .code = "170405116",
         .when = compared && insurer &&
                 closingAssetsDiffer("ins:bsIns.eqLiab.equity", "ins:bsIns.ass.deficitNotCoveredByCapital"),
         .at = closingAssets,
         .text =
             "Die Angabe zur Position 'BVV.profitLoss.assetsCurrentYear' stimmt nicht mit der Differenz der Werte für 'bsIns.eqLiab.equity' und 'bsIns.ass.deficitNotCoveredByCapital' überein."},
        {.id = "mvk_BVEndeWJBilanzUngleichBVEndeWJBVVZahlungsinstitute",
         .folder = hgb,
         .code = "170405117",
         .when = compared && paymentInstitution &&
                 closingAssetsDiffer("pi:bsPi.eqLiab.equity", "pi:bsPi.ass.deficitNotCoveredByCapital"),
         .at = closingAssets,
         .text =
             "Die Angabe zur Position 'BVV.profitLoss.assetsCurrentYear' stimmt nicht mit der Differenz der Werte für 'bsPi.eqLiab.equity' und 'bsPi.ass.deficitNotCoveredByCapital' überein."},

        // The profit is the net income.
        {.id = "mvk_JUebGuVUngleichJUebBVV",
         .folder = hgb,
         .code = "170405109",
         .when = compared && generalScheme && noMicroEntity && profitDiffers("gaap:is.netIncome"),
         .at = profit,
         .text = "Die Angaben zu den Positionen 'is.netIncome' und 'BVV.profitLoss' weichen voneinander ab."},
        {.id = "mvk_JUebGuVUngleichJUebBVVMicro",
         .folder = hgb,
         .code = "170405110",
         .when = compared && generalScheme && microEntity && profitDiffers("gaap:ismi.netIncome"),
         .at = profit,
         .text = "Die Angaben zu den Positionen 'ismi.netIncome' und 'BVV.profitLoss' weichen voneinander ab."},
        {.id = "mvk_JUebGuVUngleichJUebBVVBanken",
         .folder = hgb,
         .code = "170405111",
         .when = compared && bank && profitDiffers("fi:isBanks.netIncome"),
         .at = profit,
         .text = "Die Angaben zu den Positionen 'isBanks.netIncome' und 'BVV.profitLoss' weichen voneinander ab."},
        {.id = "mvk_JUebGuVUngleichJUebBVVVersicherungen",
         .folder = hgb,
         .code = "170405112",
         .when = compared && insurer && profitDiffers("ins:isIns.netIncome"),
         .at = profit,
         .text = "Die Angaben zu den Positionen 'isIns.netIncome' und 'BVV.profitLoss' weichen voneinander ab."},
        {.id = "mvk_JUebGuVUngleichJUebBVVZahlungsinstitute",
         .folder = hgb,
         .code = "170405113",
         .when = compared && paymentInstitution && profitDiffers("pi:isPi.netIncome"),
         .at = profit,
         .text = "Die Angaben zu den Positionen 'isPi.netIncome' und 'BVV.profitLoss' weichen voneinander ab."},

        // For a single owner, the other lines are those of the private account and the tax balancing item.
        {.id = "mvk_BVEndeVorjBilanzUngleichBVEndeVorjBVVBeiEUMU",
         .folder = hgb,
         .code = "170405118",
         .when = withPrivateAccount &&
                 num(openingAssets) != num("gaap:bs.eqLiab.equity.subscribed.privateAccountSP.beginYear") +
                                           num("gaap:bs.eqLiab.equity.netIncome.taxBalanceGenerally.finalPrev") -
                                           num("gaap:bs.ass.deficitNotCoveredByCapital.privateAccountSP.beginYear"),
         .at = openingAssets,
         .text =
             "Die Angabe zur Position 'BVV.profitLoss.assetsPreviousYear.assets' stimmt nicht mit dem um den Wert für 'bs.ass.deficitNotCoveredByCapital.privateAccountSP.beginYear' verminderten Summenwert für 'bs.eqLiab.equity.subscribed.privateAccountSP.beginYear' und 'bs.eqLiab.equity.netIncome.taxBalanceGenerally.finalPrev' überein."},
        {.id = "mvk_KapAnpassBilanzUngleichKapAnpassBVVBeiEUMU",
         .folder = hgb,
         .code = "170405124",
         .when = withPrivateAccount && num(capitalAdjustments) !=
                                           num("gaap:bs.eqLiab.equity.subscribed.privateAccountSP.capAdjust") +
                                               num("gaap:bs.eqLiab.equity.netIncome.taxBalanceGenerally.capAdjust") -
                                               num("gaap:bs.ass.deficitNotCoveredByCapital.privateAccountSP.capAdjust"),
         .at = capitalAdjustments,
         .text =
             "Die Angabe zur Position 'BVV.profitLoss.assetsPreviousYear.capAdjustments' stimmt nicht mit dem um den Wert für 'bs.ass.deficitNotCoveredByCapital.privateAccountSP.capAdjust' verminderten Summenwert für 'bs.eqLiab.equity.subscribed.privateAccountSP.capAdjust' und 'bs.eqLiab.equity.netIncome.taxBalanceGenerally.capAdjust' überein."},
        {.id = "mvk_KapAendRueck6bBilanzUngleichKapAendRueck6bBVVBeiEUMU",
         .folder = hgb,
         .code = "170405126",
         .when = withPrivateAccount &&
                 num(reserve6b) != num("gaap:bs.eqLiab.equity.subscribed.privateAccountSP.capAdjust6bRes") +
                                       num("gaap:bs.eqLiab.equity.netIncome.taxBalanceGenerally.EStGs6b") -
                                       num("gaap:bs.ass.deficitNotCoveredByCapital.privateAccountSP.capAdjust6bRes"),
         .at = reserve6b,
         .text =
             "Die Angabe zur Position 'BVV.profitLoss.EStG6b' stimmt nicht mit der um den Wert für 'bs.ass.deficitNotCoveredByCapital.privateAccountSP.capAdjust6bRes' verminderten Summe der Werte für 'bs.eqLiab.equity.subscribed.privateAccountSP.capAdjust6bRes' und 'bs.eqLiab.equity.netIncome.taxBalanceGenerally.EStGs6b' überein."},
        {.id = "mvk_EinlagenBilanzUngleichEinlagenBVVBeiEUMU",
         .folder = hgb,
         .code = "170405122",
         .when = withPrivateAccount && emptyOrZero(taxItemChange) && num(deposits) != privateDeposits(),
         .at = deposits,
         .text =
             "Die Angabe zur Position 'BVV.profitLoss.contribution' stimmt nicht mit der Differenz der Werte für 'bs.eqLiab.equity.subscribed.privateAccountSP.incomeUseDeposits' und 'bs.ass.deficitNotCoveredByCapital.privateAccountSP.incomeUseDeposits' überein."},
        {.id = "mvk_EntnahmenBilanzUngleichEntnahmenBVVBeiEUMU",
         .folder = hgb,
         .code = "170405120",
         .when = withPrivateAccount && emptyOrZero(taxItemChange) && num(withdrawals) != privateWithdrawals(),
         .at = withdrawals,
         .text =
             "Die Angabe zur Position 'BVV.profitLoss.withdrawalDistrib' stimmt nicht mit der Differenz der Werte für 'bs.eqLiab.equity.subscribed.privateAccountSP.incomeUseWithdrawals' und 'bs.ass.deficitNotCoveredByCapital.privateAccountSP.incomeUseWithdrawals' überein."},
        {.id = "mvk_EntnahmenEinlagenBilanzUngleichEntnahmenEinlagenBVVBeiEUMU",
         .folder = hgb,
         .code = "170175096",
         .when = generalScheme && compared && filled(legalStatus) && (filled(typeEU) || coEntrepreneur) &&
                 nonZero(taxItemChange) &&
                 privateDeposits() - privateWithdrawals() + num(taxItemChange) != num(deposits) - num(withdrawals),
         .at = deposits,
         .text =
             "Die Verrechnung der Angaben zu Unterpositionen von 'bs.eqLiab.equity.subscribed.privateAccountSP' und 'bs.ass.deficitNotCoveredByCapital.privateAccountSP' summiert mit dem Wert für 'bs.eqLiab.equity.netIncome.taxBalanceGenerally.changePresentYear' stimmt nicht mit der Differenz der Werte für 'BVV.profitLoss.contribution' und 'BVV.profitLoss.withdrawalDistrib' überein."},

        // For a partnership, they are the sums of the capital accounts.
        {.id = "mvk_BVEndeVorjBilanzUngleichBVEndeVorjBVVBeiPG",
         .folder = hgb,
         .code = "170405119",
         .when =
             differsFromCapitalAccounts(openingAssets, "gaap:table.kke.allKindsOfEquityAccounts_taxBal_begin.valueOf"),
         .at = openingAssets,
         .text =
             "Die Angabe zur Position 'BVV.profitLoss.assetsPreviousYear.assets' entspricht nicht der Summe der für 'table.kke.sumEquityAccounts.sumYearEnd.begin' berichteten Steuerbilanzwerte."},
        {.id = "mvk_KapAnpassBilanzUngleichKapAnpassBVVBeiPG",
         .folder = hgb,
         .code = "170405125",
         .when = differsFromCapitalAccounts(
             capitalAdjustments, "gaap:table.kke.allKindsOfEquityAccounts_taxBal_capitalAdjustmentOther.valueOf"),
         .at = capitalAdjustments,
         .text =
             "Die Angabe zur Position 'BVV.profitLoss.assetsPreviousYear.capAdjustments' entspricht nicht der Summe der für 'table.kke.sumEquityAccounts.sumYearEnd.capitalAdjustmentOther' berichteten Steuerbilanzwerte."},
        {.id = "mvk_KapAendRueck6bBilanzUngleichKapAendRueck6bBVVBeiPG",
         .folder = hgb,
         .code = "170405127",
         .when = differsFromCapitalAccounts(reserve6b,
                                            "gaap:table.kke.allKindsOfEquityAccounts_taxBal_capAdjust6bRes.valueOf"),
         .at = reserve6b,
         .text =
             "Die Angabe zur Position 'BVV.profitLoss.EStG6b' entspricht nicht der Summe der für 'table.kke.sumEquityAccounts.sumYearEnd.capAdjust6bRes' berichteten Steuerbilanzwerte."},
        {.id = "mvk_EinlagenBilanzUngleichEinlagenBVVBeiPG",
         .folder = hgb,
         .code = "170405123",
         .when =
             differsFromCapitalAccounts(deposits, "gaap:table.kke.allKindsOfEquityAccounts_taxBal_deposits.valueOf"),
         .at = deposits,
         .text =
             "Die Angabe zur Position 'BVV.profitLoss.contribution' entspricht nicht der Summe der für 'table.kke.sumEquityAccounts.sumYearEnd.deposits' berichteten Steuerbilanzwerte."},
        {.id = "mvk_EntnahmenBilanzUngleichEntnahmenBVVBeiPG",
         .folder = hgb,
         .code = "170405121",
         .when = differsFromCapitalAccounts(withdrawals,
                                            "gaap:table.kke.allKindsOfEquityAccounts_taxBal_withdrawals.valueOf"),
         .at = withdrawals,
         .text =
             "Die Angabe zur Position 'BVV.profitLoss.withdrawalDistrib' entspricht nicht der Summe der für 'table.kke.sumEquityAccounts.sumYearEnd.withdrawals' berichteten Steuerbilanzwerte."},
    };
}

} // namespace vexo_bilanz_13
