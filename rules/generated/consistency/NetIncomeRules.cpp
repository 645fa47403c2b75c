/*
 * Builds the rules that hold the net income of the income statement against the place where the
 * balance sheet or the use of the income shows the same result. The legal form decides that place:
 * the private account of an owner, the income shares of the partners, or the equity or income use
 * of a corporation. A helper joins the gates of one such case with its expected value, and the
 * list applies it to the ordinary and the micro income statement. Several checks have a second
 * form on the values before the reconciliation, which reads separate fields and needs
 * withReconciliation.
 */
#include "rules/generated/consistency/ConsistencyRules.h"
#include "rules/generated/frame/Gates.h"

namespace vexo_bilanz_13 {

namespace {

// Stands beside noMicroEntity in the rules that compare it, as its micro counterpart stands beside
// microEntity. The gate belongs to the rule and not to the helpers, which take the result field as
// a parameter.
constexpr Field netIncome = "gaap:is.netIncome";
// Lets the same helper serve micro entities: only the result comes from another field, while the
// expected value is read from the same positions.
constexpr Field microNetIncome = "gaap:ismi.netIncome";
// The part of the result that comes from differing tax values and stands apart from the commercial
// result in equity. It is added to the expected value for private accounts, equity and income use.
// A net income of 1000 may thus face 900 in equity and 100 here. The partners' shares are compared
// without it.
constexpr Field taxDifference = "gaap:bs.eqLiab.equity.netIncome.taxBalanceGenerally.transferDiffTaxAccounts";

/// The same as the commercial statements give them, before the reconciliation to the tax values.
constexpr Field netIncomeBefore = "gaap:is.netIncome.beforeTransfer";
// Used by the corporate rules alone; private accounts and partners' shares have no micro check on
// the values before the reconciliation.
constexpr Field microNetIncomeBefore = "gaap:ismi.netIncome.beforeTransfer";
// Belongs with the other beforeTransfer fields. A sum that mixed it with values after the
// reconciliation would compare two different states of the report.
constexpr Field taxDifferenceBefore =
    "gaap:bs.eqLiab.equity.netIncome.taxBalanceGenerally.transferDiffTaxAccounts.beforeTransfer";

/// A branch of a foreign company has endowment capital in place of an equity that shows its result.
constexpr Gate ownEquity{[] { return generalScheme && empty("gaap:bs.eqLiab.equity.endowmentCapital"); }};

/// Pays corporate tax on all of its income. A KGaA does, although it is a partnership too.
constexpr Gate corporateTaxpayer{[] {
    // A corporation passes with typeKSt filled and typeEU and typePG empty. A KGaA passes with
    // typePG filled too, because its legal status satisfies the second half of the bracket;
    // another partnership fails there. The brackets are needed since && binds tighter than ||:
    // without them a KGaA would pass without the tests that stand before. Through ownEquity the
    // gate includes the general scheme, so it cannot serve the rules for banks and payment
    // institutions, which use corporation and their own scheme gate.
    return ownEquity && emptyOrNoneOf(taxableBusiness, bodiesWithOperations) && empty(typeEU) &&
           (empty(typePG) || is(legalStatus, "legalStatus.KGAA")) && filled(typeKSt);
}};

/// A result that is not reported is left to the missing-data rules.
Condition differs(Field result, Number expected) {
    // Only the reported side is tested for being filled. An empty result stays silent whatever is
    // expected, while a result given as 0 against an expected 500 is reported. The parts of the
    // expected value are not tested, so a caller that depends on one of them must ask for it
    // itself. The expected value is the function's own copy and can be moved into the comparison.
    return filled(result) && num(result) != std::move(expected);
}

// A profit stands on the equity side and a loss under the assets, each in its own position, so the
// second is subtracted. A profit of 800 with a tax difference of 50 gives 850; a loss of 300 under
// the assets, with the other two at 0, gives -300. The rules for sole owners and for
// co-entrepreneurs expect this same value and differ in their gates.
Number privateAccountResult() {
    return num("gaap:bs.eqLiab.equity.subscribed.privateAccountSP.netIncome") + num(taxDifference) -
           num("gaap:bs.ass.deficitNotCoveredByCapital.privateAccountSP.netIncome");
}

// Repeats the formula above on the three fields before the reconciliation, so a term added to one
// belongs in the other. Only the rule for sole owners uses it; there is no such check for
// co-entrepreneurs.
Number privateAccountResultBefore() {
    return num("gaap:bs.eqLiab.equity.subscribed.privateAccountSP.netIncome.beforeTransfer") +
           num(taxDifferenceBefore) -
           num("gaap:bs.ass.deficitNotCoveredByCapital.privateAccountSP.netIncome.beforeTransfer");
}

// The shares of all partners must add up to the result: 600 and 400 agree with 1000. The reported
// total of the capital accounts has to be filled first, so that a report without these accounts is
// not measured against shares it does not give. That total is only a condition here and takes no
// part in the comparison.
Condition differsFromPartnersShares(Field result) {
    return ownEquity && partnership && filled("gaap:table.kke.sumEquityAccounts.sumYearEnd.valueReported") &&
           differs(result, sum(rows("gaap:table.kke.allKindsOfEquityAccounts_taxBal_incomeShare.valueOf")));
}

// For a corporation whose equity shows the net income itself. With 900 in equity and a tax
// difference of 100 the result must be 1000. Where the balance profit is shown instead,
// differsFromIncomeUse takes the expected value from the use of the income.
Condition differsFromEquity(Field result) {
    return corporateTaxpayer && showsNetIncome &&
           differs(result, num("gaap:bs.eqLiab.equity.netIncome") + num(taxDifference));
}

// Compares only where there is a reconciliation, since the fields before it have a meaning of
// their own only then. The caller must pass a beforeTransfer result, as the expected value is
// built from such fields alone.
Condition differsFromEquityBefore(Field result) {
    return corporateTaxpayer && showsNetIncome && withReconciliation &&
           differs(result, num("gaap:bs.eqLiab.equity.netIncome.beforeTransfer") + num(taxDifferenceBefore));
}

// Here the net income is looked for in the first line of the use of the income, because the equity
// shows only what is left after that use. The tax difference still comes from the balance sheet
// and is added as in differsFromEquity.
Condition differsFromIncomeUse(Field result) {
    return corporateTaxpayer && showsBalanceProfit &&
           differs(result, num("gaap:incomeUse.gainLoss.netIncome") + num(taxDifference));
}

// Combines the conditions of the two cases: the balance profit is shown and a reconciliation
// exists. It expects a beforeTransfer result from its caller.
Condition differsFromIncomeUseBefore(Field result) {
    return corporateTaxpayer && showsBalanceProfit && withReconciliation &&
           differs(result, num("gaap:incomeUse.gainLoss.netIncome.beforeTransfer") + num(taxDifferenceBefore));
}

// The message stands at this field, as the distribution is the amount found too small.
constexpr Field distribution = "gaap:incomeUse.distributionInLineWithLegalRequirements";
// Sets the lower bound for the distribution: 100 against an advance of 150 is reported, while
// equal amounts pass. Both fields must be filled, so a missing one is not compared.
constexpr Field advanceDistribution = "gaap:incomeUse.gainLoss.dividensPlanned";

} // namespace

// The messages spell out the expected value term by term, with placeholders for the fields, so a
// change to a helper's formula must be repeated in each message that uses it. For a shown balance
// profit two checks form a chain: the net income must match the opening of the income use, and the
// end of that use must match the profit in equity. The second needs one of the two net incomes to
// be filled but compares neither. Banks and payment institutions compare their balance profit
// directly, adding their own tax position, and only where no branch equity is given.
Rules netIncomeRules() {
    return {
        // The result of a single owner goes to the private account.
        {.id = "mvk_JUebGuvUngleichBilanzgewEU",
         .folder = hgb,
         .code = "170405052",
         .when = noMicroEntity && ownEquity && onlyTypeEU && differs(netIncome, privateAccountResult()),
         .at = netIncome,
         .text =
             "Die Angabe zu 'is.netIncome' ($gaap:is.netIncome@-2@1@1.Wert$) entspricht nicht dem aufgrund der Angaben im Bereich 'Bilanz' erwarteten Wert (($gaap:bs.eqLiab.equity.subscribed.privateAccountSP.netIncome@-2@1@1.Wert$) + ($gaap:bs.eqLiab.equity.netIncome.taxBalanceGenerally.transferDiffTaxAccounts@-2@1@1.Wert$) - ($gaap:bs.ass.deficitNotCoveredByCapital.privateAccountSP.netIncome@-2@1@1.Wert$))."},
        {.id = "mvk_JUebGuvUngleichBilanzgewEUVorUeR",
         .folder = hgb,
         .code = "170405053",
         .when = noMicroEntity && ownEquity && onlyTypeEU && withReconciliation &&
                 differs(netIncomeBefore, privateAccountResultBefore()),
         .at = netIncomeBefore,
         .text =
             "Die Angabe zu 'is.netIncome' ($gaap:is.netIncome.beforeTransfer@-2@1@1.Wert$) entspricht nicht dem aufgrund der Angaben im Bereich 'Bilanz' erwarteten Wert (($gaap:bs.eqLiab.equity.subscribed.privateAccountSP.netIncome.beforeTransfer@-2@1@1.Wert$) + ($gaap:bs.eqLiab.equity.netIncome.taxBalanceGenerally.transferDiffTaxAccounts.beforeTransfer@-2@1@1.Wert$) - ($gaap:bs.ass.deficitNotCoveredByCapital.privateAccountSP.netIncome.beforeTransfer@-2@1@1.Wert$)). Der Fehler wurde vor Ausführung der Überleitungsrechnung festgestellt."},
        {.id = "mvk_JUebGuvUngleichBilanzgewMU",
         .folder = hgb,
         .code = "170405068",
         .when = noMicroEntity && ownEquity && coEntrepreneur && differs(netIncome, privateAccountResult()),
         .at = netIncome,
         .text =
             "Die Angabe zu 'is.netIncome' ($gaap:is.netIncome@-2@1@1.Wert$) entspricht nicht dem aufgrund der Angaben im Bereich 'Bilanz' erwarteten Wert (($gaap:bs.eqLiab.equity.subscribed.privateAccountSP.netIncome@-2@1@1.Wert$) + ($gaap:bs.eqLiab.equity.netIncome.taxBalanceGenerally.transferDiffTaxAccounts@-2@1@1.Wert$) - ($gaap:bs.ass.deficitNotCoveredByCapital.privateAccountSP.netIncome@-2@1@1.Wert$))."},
        {.id = "mvk_JUebGuvUngleichBilanzgewMUMicro",
         .folder = hgb,
         .code = "170405069",
         .when = microEntity && ownEquity && coEntrepreneur && differs(microNetIncome, privateAccountResult()),
         .at = microNetIncome,
         .text =
             "Die Angabe zu 'ismi.netIncome' ($gaap:ismi.netIncome@-2@1@1.Wert$) entspricht nicht dem aufgrund der Angaben im Bereich 'Bilanz' erwarteten Wert (($gaap:bs.eqLiab.equity.subscribed.privateAccountSP.netIncome@-2@1@1.Wert$) + ($gaap:bs.eqLiab.equity.netIncome.taxBalanceGenerally.transferDiffTaxAccounts@-2@1@1.Wert$) - ($gaap:bs.ass.deficitNotCoveredByCapital.privateAccountSP.netIncome@-2@1@1.Wert$))."},

        // That of a partnership is shared out among the partners.
        {.id = "mvk_JUebGuvUngleichSummeKKEErgebnisanteil",
         .folder = hgb,
         .code = "170405064",
         .when = noMicroEntity && differsFromPartnersShares(netIncome),
         .at = netIncome,
         .text =
             "Die Angabe zu 'is.netIncome' ($gaap:is.netIncome@-2@1@1.Wert$) entspricht nicht der Summe der für 'table.kke.sumEquityAccounts.sumYearEnd.incomeShare' berichteten Steuerbilanzwerte."},
        {.id = "mvk_JUebGuvUngleichSummeKKEErgebnisanteilMicro",
         .folder = hgb,
         .code = "170405066",
         .when = microEntity && differsFromPartnersShares(microNetIncome),
         .at = microNetIncome,
         .text =
             "Die Angabe zu 'ismi.netIncome' ($gaap:ismi.netIncome@-2@1@1.Wert$) entspricht nicht der Summe der für 'table.kke.sumEquityAccounts.sumYearEnd.incomeShare' berichteten Steuerbilanzwerte."},

        // That of a corporation stands in its equity ...
        {.id = "mvk_JUebGuvUngleichBilanzgewOhneAusweisKST",
         .folder = hgb,
         .code = "170405070",
         .when = noMicroEntity && differsFromEquity(netIncome),
         .at = netIncome,
         .text =
             "Die Angabe zu 'is.netIncome' ($gaap:is.netIncome@-2@1@1.Wert$) entspricht nicht dem aufgrund der Angaben im Bereich 'Bilanz' erwarteten Wert (($gaap:bs.eqLiab.equity.netIncome@-2@1@1.Wert$) + ($gaap:bs.eqLiab.equity.netIncome.taxBalanceGenerally.transferDiffTaxAccounts@-2@1@1.Wert$))."},
        {.id = "mvk_JUebGuvUngleichBilanzgewOhneAusweisKSTMicro",
         .folder = hgb,
         .code = "170405072",
         .when = microEntity && differsFromEquity(microNetIncome),
         .at = microNetIncome,
         .text =
             "Die Angabe zu 'ismi.netIncome' ($gaap:ismi.netIncome@-2@1@1.Wert$) entspricht nicht dem aufgrund der Angaben im Bereich 'Bilanz' erwarteten Wert (($gaap:bs.eqLiab.equity.netIncome@-2@1@1.Wert$) + ($gaap:bs.eqLiab.equity.netIncome.taxBalanceGenerally.transferDiffTaxAccounts@-2@1@1.Wert$))."},
        {.id = "mvk_JUebGuvUngleichBilanzgewOhneAusweisKSTVorUeR",
         .folder = hgb,
         .code = "170405071",
         .when = noMicroEntity && differsFromEquityBefore(netIncomeBefore),
         .at = netIncomeBefore,
         .text =
             "Die Angabe zu 'is.netIncome' ($gaap:is.netIncome.beforeTransfer@-2@1@1.Wert$) entspricht nicht dem aufgrund der Angaben im Bereich 'Bilanz' erwarteten Wert (($gaap:bs.eqLiab.equity.netIncome.beforeTransfer@-2@1@1.Wert$) + ($gaap:bs.eqLiab.equity.netIncome.taxBalanceGenerally.transferDiffTaxAccounts.beforeTransfer@-2@1@1.Wert$)). Der Fehler wurde vor Ausführung der Überleitungsrechnung festgestellt."},
        {.id = "mvk_JUebGuvUngleichBilanzgewOhneAusweisKSTVorUeRMicro",
         .folder = hgb,
         .code = "170405073",
         .when = microEntity && differsFromEquityBefore(microNetIncomeBefore),
         .at = microNetIncomeBefore,
         .text =
             "Die Angabe zu 'ismi.netIncome' ($gaap:ismi.netIncome.beforeTransfer@-2@1@1.Wert$) entspricht nicht dem aufgrund der Angaben im Bereich 'Bilanz' erwarteten Wert (($gaap:bs.eqLiab.equity.netIncome.beforeTransfer@-2@1@1.Wert$) + ($gaap:bs.eqLiab.equity.netIncome.taxBalanceGenerally.transferDiffTaxAccounts.beforeTransfer@-2@1@1.Wert$)). Der Fehler wurde vor Ausführung der Überleitungsrechnung festgestellt."},

        // ... or opens the statement of its use ...
        {.id = "mvk_JUebGuvUngleichBilanzgewMitAusweisKST",
         .folder = hgb,
         .code = "170405074",
         .when = noMicroEntity && differsFromIncomeUse(netIncome),
         .at = netIncome,
         .text =
             "Die Angabe zu 'is.netIncome' ($gaap:is.netIncome@-2@1@1.Wert$) entspricht nicht dem aufgrund der Angaben im Bereich 'Bilanz' erwarteten Wert (($gaap:incomeUse.gainLoss.netIncome@-2@1@1.Wert$) + ($gaap:bs.eqLiab.equity.netIncome.taxBalanceGenerally.transferDiffTaxAccounts@-2@1@1.Wert$))."},
        {.id = "mvk_JUebGuvUngleichBilanzgewMitAusweisKSTMicro",
         .folder = hgb,
         .code = "170405076",
         .when = microEntity && differsFromIncomeUse(microNetIncome),
         .at = microNetIncome,
         .text =
             "Die Angabe zu 'ismi.netIncome' ($gaap:ismi.netIncome@-2@1@1.Wert$) entspricht nicht dem aufgrund der Angaben im Bereich 'Bilanz' erwarteten Wert (($gaap:incomeUse.gainLoss.netIncome@-2@1@1.Wert$) + ($gaap:bs.eqLiab.equity.netIncome.taxBalanceGenerally.transferDiffTaxAccounts@-2@1@1.Wert$))."},
        {.id = "mvk_JUebGuvUngleichBilanzgewMitAusweisKSTVorUeR",
         .folder = hgb,
         .code = "170405075",
         .when = noMicroEntity && differsFromIncomeUseBefore(netIncomeBefore),
         .at = netIncomeBefore,
         .text =
             "Die Angabe zu 'is.netIncome' ($gaap:is.netIncome.beforeTransfer@-2@1@1.Wert$) entspricht nicht dem aufgrund der Angaben im Bereich 'Bilanz' erwarteten Wert (($gaap:incomeUse.gainLoss.netIncome.beforeTransfer@-2@1@1.Wert$) + ($gaap:bs.eqLiab.equity.netIncome.taxBalanceGenerally.transferDiffTaxAccounts.beforeTransfer@-2@1@1.Wert$)). Der Fehler wurde vor Ausführung der Überleitungsrechnung festgestellt."},
        {.id = "mvk_JUebGuvUngleichBilanzgewMitAusweisKSTVorUeRMicro",
         .folder = hgb,
         .code = "170405077",
         .when = microEntity && differsFromIncomeUseBefore(microNetIncomeBefore),
         .at = microNetIncomeBefore,
         .text =
             "Die Angabe zu 'ismi.netIncome' ($gaap:ismi.netIncome.beforeTransfer@-2@1@1.Wert$) entspricht nicht dem aufgrund der Angaben im Bereich 'Bilanz' erwarteten Wert (($gaap:incomeUse.gainLoss.netIncome.beforeTransfer@-2@1@1.Wert$) + ($gaap:bs.eqLiab.equity.netIncome.taxBalanceGenerally.transferDiffTaxAccounts.beforeTransfer@-2@1@1.Wert$)). Der Fehler wurde vor Ausführung der Überleitungsrechnung festgestellt."},

        // ... which ends with the balance profit that the equity shows.
        {.id = "mvk_BilanzgewEVUngleichBilanzgewMitAusweisKST",
         .folder = hgb,
         .code = "170405078",
         .when = corporateTaxpayer && showsBalanceProfit && (filled(netIncome) || filled(microNetIncome)) &&
                 num("gaap:incomeUse.gainLoss") != num("gaap:bs.eqLiab.equity.profitLoss"),
         .at = "gaap:incomeUse.gainLoss",
         .text =
             "Die Angabe zu 'incomeUse.gainLoss' ($gaap:incomeUse.gainLoss@-2@1@1.Wert$) weicht von dem für 'bs.eqLiab.equity.profitLoss' berichteten Wert ($gaap:bs.eqLiab.equity.profitLoss@-2@1@1.Wert$) ab."},
        {.id = "mvk_BilanzgewEVUngleichBilanzgewMitAusweisKSTVorUeR",
         .folder = hgb,
         .code = "170405079",
         .when =
             corporateTaxpayer && showsBalanceProfit && withReconciliation &&
             (filled(netIncomeBefore) || filled(microNetIncomeBefore)) &&
             num("gaap:incomeUse.gainLoss.beforeTransfer") != num("gaap:bs.eqLiab.equity.profitLoss.beforeTransfer"),
         .at = "gaap:incomeUse.gainLoss.beforeTransfer",
         .text =
             "Die Angabe zu 'incomeUse.gainLoss' ($gaap:incomeUse.gainLoss.beforeTransfer@-2@1@1.Wert$) weicht von dem für 'bs.eqLiab.equity.profitLoss' berichteten Wert ($gaap:bs.eqLiab.equity.profitLoss.beforeTransfer@-2@1@1.Wert$) ab. Der Fehler wurde vor Ausführung der Überleitungsrechnung festgestellt."},
        {.id = "mvk_BilanzgewinnGuVUngleichBilanzgewinnBilanzBanken",
         .folder = hgb,
         .code = "170405128",
         .when = showsBalanceProfit && empty("fi:bsBanks.eqLiab.equity.branch") && corporation && bank &&
                 differs("fi:isBanks.gainLoss", num("fi:bsBanks.eqLiab.equity.profitLoss") +
                                                    num("fi:bsBanks.eqLiab.equity.taxbalanceGenerally")),
         .at = "fi:isBanks.gainLoss",
         .text =
             "Die Angabe zur Position 'isBanks.gainLoss' weicht von der Summe der für 'bsBanks.eqLiab.equity.profitLoss' und 'bsBanks.eqLiab.equity.taxbalanceGenerally' angegebenen Werte ab."},
        {.id = "mvk_BilanzgewinnGuVUngleichBilanzgewinnBilanzZahlungsinstitute",
         .folder = hgb,
         .code = "170405129",
         .when = showsBalanceProfit && empty("pi:bsPi.eqLiab.equity.branch") && corporation && paymentInstitution &&
                 differs("pi:isPi.gainLoss",
                         num("pi:bsPi.eqLiab.equity.profitLoss") + num("pi:bsPi.eqLiab.equity.TaxAdjustmentItem")),
         .at = "pi:isPi.gainLoss",
         .text =
             "Die Angabe zur Position 'isPi.gainLoss' weicht von der Summe der für 'bsPi.eqLiab.equity.profitLoss' und 'bsPi.eqLiab.equity.TaxAdjustmentItem' angegebenen Werte ab."},

        {.id = "mvk_GewinnausschuettKleinerVorabausschuett",
         .folder = hgb,
         .code = "170405100",
         .when = generalScheme && filled(distribution) && filled(advanceDistribution) &&
                 num(distribution) < num(advanceDistribution),
         .at = distribution,
         .text =
             "Der für 'incomeUse.distributionInLineWithLegalRequirements' angegebene Wert ist kleiner als der für 'incomeUse.gainLoss.dividensPlanned' angegebene Wert."},
    };
}

} // namespace vexo_bilanz_13
