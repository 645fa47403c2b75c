/*
 * Builds a table of rules that raise a finding when a filing leaves out a balance sheet total, the
 * net income or the balance profit. Every entry is plain data: the condition describes the faulty
 * case, and the finding is attached to a position and explained in a German text. A scheme gate
 * selects the entry whose position belongs to that scheme, a second gate says whether the figure
 * is due at all, and the last part tests that it is empty. The function takes no filing and keeps
 * no state; it only hands the finished list back to its caller.
 */
#include "rules/generated/frame/Gates.h"
#include "rules/generated/missing/MissingDataRules.h"

namespace vexo_bilanz_13 {

// The same question is put once for each scheme, because the general scheme, banks, insurers and
// payment institutions keep the figure under different paths. Take a filing for which bank and
// filesOwnStatements hold, with 'fi:bsBanks.ass' filled and 'fi:bsBanks.eqLiab' empty: 170205058
// is raised and 170205057 is not. The totals depend on filesOwnStatements, the net income on a
// filled element::GuV, and the balance profit on showsBalanceProfit. A new scheme therefore needs
// its own entry in each group that applies to it, with its own id and code.
Rules missingPositionRules() {
    // Designated initialisers must follow the order in which the struct declares its members, so
    // keep the order id, folder, code, when, at, text. The path stands in the condition, in .at
    // and, without its prefix, in the text; change all of them together. Payment institutions are
    // tested on the '.sum' position below each side. In the general scheme the balance profit may
    // stand in either of two equity positions, so both must be empty before 170405080 is raised,
    // and the finding is attached to endsWithBalanceProfit, the statement that makes the figure
    // necessary.
    return {
        // The totals of the balance sheet.
        {.id = "mvk_FehlendeAngabeSummeAktiva",
         .folder = hgb,
         .code = "170205011",
         .when = generalScheme && filesOwnStatements && empty("gaap:bs.ass"),
         .at = "gaap:bs.ass",
         .text = "Die Position 'bs.ass' wurde nicht werthaltig berichtet."},
        {.id = "mvk_FehlendeAngabeSummePassiva",
         .folder = hgb,
         .code = "170205012",
         .when = generalScheme && filesOwnStatements && empty("gaap:bs.eqLiab"),
         .at = "gaap:bs.eqLiab",
         .text = "Die Position 'bs.eqLiab' wurde nicht werthaltig berichtet."},
        {.id = "mvk_FehlendeAngabeSummeAktivaBanken",
         .folder = hgb,
         .code = "170205057",
         .when = bank && filesOwnStatements && empty("fi:bsBanks.ass"),
         .at = "fi:bsBanks.ass",
         .text = "Die Position 'bsBanks.ass' wurde nicht werthaltig berichtet."},
        {.id = "mvk_FehlendeAngabeSummePassivaBanken",
         .folder = hgb,
         .code = "170205058",
         .when = bank && filesOwnStatements && empty("fi:bsBanks.eqLiab"),
         .at = "fi:bsBanks.eqLiab",
         .text = "Die Position 'bsBanks.eqLiab' wurde nicht werthaltig berichtet."},
        {.id = "mvk_FehlendeAngabeSummeAktivaVersicherungen",
         .folder = hgb,
         .code = "170205059",
         .when = insurer && filesOwnStatements && empty("ins:bsIns.ass"),
         .at = "ins:bsIns.ass",
         .text = "Die Position 'bsIns.ass' wurde nicht werthaltig berichtet."},
        {.id = "mvk_FehlendeAngabeSummePassivaVersicherungen",
         .folder = hgb,
         .code = "170205060",
         .when = insurer && filesOwnStatements && empty("ins:bsIns.eqLiab"),
         .at = "ins:bsIns.eqLiab",
         .text = "Die Position 'bsIns.eqLiab' wurde nicht werthaltig berichtet."},
        {.id = "mvk_FehlendeAngabeSummeAktivaZahlungsinstitute",
         .folder = hgb,
         .code = "170205076",
         .when = paymentInstitution && filesOwnStatements && empty("pi:bsPi.ass.sum"),
         .at = "pi:bsPi.ass.sum",
         .text = "Die Position 'bsPi.ass.sum' wurde nicht werthaltig berichtet."},
        {.id = "mvk_FehlendeAngabeSummePassivaZahlungsinstitute",
         .folder = hgb,
         .code = "170205077",
         .when = paymentInstitution && filesOwnStatements && empty("pi:bsPi.eqLiab.sum"),
         .at = "pi:bsPi.eqLiab.sum",
         .text = "Die Position 'bsPi.eqLiab.sum' wurde nicht werthaltig berichtet."},

        // The net income.
        {.id = "mvk_FehlendeAngabeJahresueberschussGuVBanken",
         .folder = hgb,
         .code = "170405092",
         .when = bank && filled(element::GuV) && empty("fi:isBanks.netIncome"),
         .at = "fi:isBanks.netIncome",
         .text =
             "Zur Position 'isBanks.netIncome' liegt keine werthaltige Angabe vor. Dies ist unzulässig, wenn 'genInfo.report.id.reportElement.reportElements.GuV' werthaltig berichtet wird."},
        {.id = "mvk_FehlendeAngabeJahresueberschussGuVVersicherungen",
         .folder = hgb,
         .code = "170405093",
         .when = insurer && filled(element::GuV) && empty("ins:isIns.netIncome"),
         .at = "ins:isIns.netIncome",
         .text =
             "Zur Position 'isIns.netIncome' liegt keine werthaltige Angabe vor. Dies ist unzulässig, wenn 'genInfo.report.id.reportElement.reportElements.GuV' werthaltig berichtet wird."},
        {.id = "mvk_FehlendeAngabeJahresueberschussGuVZahlungsinstitute",
         .folder = hgb,
         .code = "170405094",
         .when = paymentInstitution && filled(element::GuV) && empty("pi:isPi.netIncome"),
         .at = "pi:isPi.netIncome",
         .text =
             "Zur Position 'isPi.netIncome' liegt keine werthaltige Angabe vor. Dies ist unzulässig, wenn 'genInfo.report.id.reportElement.reportElements.GuV' werthaltig berichtet wird."},

        // The balance profit, where the filing says that it shows one.
        {.id = "mvk_FehlendeAngabeEigenkapBilanzgewinn",
         .folder = hgb,
         .code = "170405080",
         .when = generalScheme && showsBalanceProfit && empty("gaap:bs.eqLiab.equity.profitLoss") &&
                 empty("gaap:bs.eqLiab.equity.profitLossPartnershipsHGBs264c"),
         .at = endsWithBalanceProfit,
         .text =
             "Es liegt keine werthaltige Angabe zu 'bs.eqLiab.equity.profitLoss' oder zu 'bs.eqLiab.equity.profitLossPartnershipsHGBs264c' vor. Dies ist bei der gegebenen Belegung der Position 'genInfo.report.id.incomeStatementendswithBalProfit' nicht zulässig."},
        {.id = "mvk_FehlendeAngabeBilanzgewinnBanken",
         .folder = hgb,
         .code = "170405018",
         .when = bank && showsBalanceProfit && empty("fi:isBanks.gainLoss"),
         .at = "fi:isBanks.gainLoss",
         .text =
             "Die Position 'isBanks.gainLoss' wurde nicht werthaltig berichtet. Dies ist bei der gegebenen Belegung der Position 'genInfo.report.id.incomeStatementendswithBalProfit' nicht zulässig."},
        {.id = "mvk_FehlendeAngabeBilanzgewinnVersicherungen",
         .folder = hgb,
         .code = "170405019",
         .when = insurer && showsBalanceProfit && empty("ins:isIns.gainLoss"),
         .at = "ins:isIns.gainLoss",
         .text =
             "Die Position 'isIns.gainLoss' wurde nicht werthaltig berichtet. Dies ist bei der gegebenen Belegung der Position 'genInfo.report.id.incomeStatementendswithBalProfit' nicht zulässig."},
        {.id = "mvk_FehlendeAngabeBilanzgewinnZahlungsinstitute",
         .folder = hgb,
         .code = "170405020",
         .when = paymentInstitution && showsBalanceProfit && empty("pi:isPi.gainLoss"),
         .at = "pi:isPi.gainLoss",
         .text =
             "Die Position 'isPi.gainLoss' wurde nicht werthaltig berichtet. Dies ist bei der gegebenen Belegung der Position 'genInfo.report.id.incomeStatementendswithBalProfit' nicht zulässig."},
    };
}

} // namespace vexo_bilanz_13
