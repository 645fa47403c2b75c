/*
 * Builds the checks on single positions of the balance sheet and the tax reconciliation, all of
 * them for the hgb folder. The first groups refuse a position that does not fit an answer in the
 * master data, such as how the income statement ends, whether there is a foreign company behind
 * the branch, or whether corporate tax was chosen. The later ones compare amounts that must agree
 * between two parts of the report. In each entry .at is the position that is too much or differs,
 * and the counterpart appears only in the condition and the text.
 */
#include "rules/generated/frame/Gates.h"
#include "rules/generated/notallowed/NotAllowedRules.h"

namespace vexo_bilanz_13 {

namespace {

// Tests whether the position is there at all and does not look at its value, so whatever is
// reported there lifts the ban on endowment capital. Three entries share the gate, one for each
// layout of the balance sheet: generalScheme with the 'gaap:' position, bank with 'fi:' and
// paymentInstitution with 'pi:'. Each pairs the gate with its own layout, so a bank is judged by
// 'fi:bsBanks.eqLiab.equity.branch' and not by the general position. A further layout would need
// an entry of its own.
constexpr Gate noForeignCompany{[] { return empty("gcd:genInfo.company.id.domesticBranchOfForeignCompany"); }};

// The position above the three ways of spreading, and the place where the error is reported. In
// the condition it is asked for as filled or empty, which looks as if it always held but must not
// be dropped: it keeps the check back when the value can't be read as either. After that the count
// decides. With 'fullValueYearChange' and 'div2Years' both filled the condition holds; with
// 'div3Years' alone it does not. The three paths below it are written out in full, so a new path
// here does not change them.
constexpr Field transitionResult = "gaap:fpl.additionDeductsTpl";

// Used by the eight checks on the assessment, which pair opposite signs: an 'fplgm.add' position
// is held against one under 'fpl.deductions', and an 'fplgm.deduct' position against one under
// 'fpl.additions'. What was deducted before is added back, and the reverse. The order of the
// arguments matters, because the check works in one direction: an assessment without an adjustment
// is refused, but an adjustment without an assessment is not. Swapping them would turn that round.
// The first argument must also be the position given in .at.
Condition differsFromAdjustment(Field inAssessment, Field adjustment) {
    // With 500 in the assessment, an adjustment of 500 passes, while 400 or an empty one is
    // refused; with an empty assessment nothing is refused, even if the adjustment is 400. The
    // test for an empty adjustment stands on its own, so that case doesn't depend on which number
    // num() makes of a missing value. The brackets are needed because && binds more tightly than
    // ||: without them the amounts would be compared even if the assessment were empty. Zero gets
    // no exception here, unlike with nonZero.
    return filled(inAssessment) && (empty(adjustment) || num(inAssessment) != num(adjustment));
}

} // namespace

// The equity checks go by how the income statement ends. If it shows the net income, the two
// positions for a balance profit are refused; if it shows the balance profit, the net income, the
// retained earnings and the surplus of unspent funds are. Profit, income and retained earnings
// come in pairs, the second position being the one for partnerships, with 'HGBs264c' in its path.
// Both belong to the general scheme, and each has its own entry, so a report that fills both is
// told about both. A change to one of a pair usually concerns the other.
Rules forbiddenPositionRules() {
    // The uncovered deficit must be the same on both sides, but the check starts from the
    // liabilities: 1000 there against 900 among the assets is refused, while 0 there passes
    // whatever the assets say, because nonZero comes first. It applies to the general scheme only.
    // The five entries on corporate tax have no such gate and simply refuse the position if it is
    // filled, including the called capital of banks and payment institutions, where the prefix of
    // the path already names the layout.
    return {
        // Equity shows either the balance profit, or the net income and what is carried forward.
        {.id = "mvk_UnerlaubteAngabeEigenkapBilanzgewinnKST",
         .folder = hgb,
         .code = "170405081",
         .when = generalScheme && showsNetIncome && filled("gaap:bs.eqLiab.equity.profitLoss"),
         .at = "gaap:bs.eqLiab.equity.profitLoss",
         .text =
             "Es liegt eine werthaltige Angabe zu 'bs.eqLiab.equity.profitLoss' vor. Dies ist bei der gegebenen Belegung der Position 'genInfo.report.id.incomeStatementendswithBalProfit' nicht zulässig."},
        {.id = "mvk_UnerlaubteAngabeEigenkapBilanzgewinnPG",
         .folder = hgb,
         .code = "170405082",
         .when = generalScheme && showsNetIncome && filled("gaap:bs.eqLiab.equity.profitLossPartnershipsHGBs264c"),
         .at = "gaap:bs.eqLiab.equity.profitLossPartnershipsHGBs264c",
         .text =
             "Es liegt eine werthaltige Angabe zu 'bs.eqLiab.equity.profitLossPartnershipsHGBs264c' vor. Dies ist bei der gegebenen Belegung der Position 'genInfo.report.id.incomeStatementendswithBalProfit' nicht zulässig."},
        {.id = "mvk_UnerlaubteAngabeEigenkapJahresueberschussKST",
         .folder = hgb,
         .code = "170405084",
         .when = generalScheme && showsBalanceProfit && filled("gaap:bs.eqLiab.equity.netIncome"),
         .at = "gaap:bs.eqLiab.equity.netIncome",
         .text =
             "Es liegt eine werthaltige Angabe zu 'bs.eqLiab.equity.netIncome' vor. Dies ist bei der gegebenen Belegung der Position 'genInfo.report.id.incomeStatementendswithBalProfit' nicht zulässig."},
        {.id = "mvk_UnerlaubteAngabeEigenkapJahresueberschussPG",
         .folder = hgb,
         .code = "170405083",
         .when = generalScheme && showsBalanceProfit && filled("gaap:bs.eqLiab.equity.netIncomePartnershipsHGBs264c"),
         .at = "gaap:bs.eqLiab.equity.netIncomePartnershipsHGBs264c",
         .text =
             "Es liegt eine werthaltige Angabe zu 'bs.eqLiab.equity.netIncomePartnershipsHGBs264c' vor. Dies ist bei der gegebenen Belegung der Position 'genInfo.report.id.incomeStatementendswithBalProfit' nicht zulässig."},
        {.id = "mvk_UnerlaubteAngabeEigenkapGewinnvortragKST",
         .folder = hgb,
         .code = "170405086",
         .when = generalScheme && showsBalanceProfit && filled("gaap:bs.eqLiab.equity.retainedEarnings"),
         .at = "gaap:bs.eqLiab.equity.retainedEarnings",
         .text =
             "Es liegt eine werthaltige Angabe zu 'bs.eqLiab.equity.retainedEarnings' vor. Dies ist bei der gegebenen Belegung der Position 'genInfo.report.id.incomeStatementendswithBalProfit' nicht zulässig."},
        {.id = "mvk_UnerlaubteAngabeEigenkapGewinnvortragPG",
         .folder = hgb,
         .code = "170405085",
         .when = generalScheme && showsBalanceProfit &&
                 filled("gaap:bs.eqLiab.equity.retainedEarningsPartnershipsHGBs264c"),
         .at = "gaap:bs.eqLiab.equity.retainedEarningsPartnershipsHGBs264c",
         .text =
             "Es liegt eine werthaltige Angabe zu 'bs.eqLiab.equity.retainedEarningsPartnershipsHGBs264c' vor. Dies ist bei der gegebenen Belegung der Position 'genInfo.report.id.incomeStatementendswithBalProfit' nicht zulässig."},
        {.id = "mvk_UnerlaubteAngabeErgMittelVortragVerwUeberhang",
         .folder = hgb,
         .code = "170405098",
         .when = generalScheme && showsBalanceProfit && filled("gaap:bs.eqLiab.equity.SurplusOfUnspentFunds"),
         .at = "gaap:bs.eqLiab.equity.SurplusOfUnspentFunds",
         .text =
             "Es liegt eine werthaltige Angabe zu 'bs.eqLiab.equity.SurplusOfUnspentFunds' vor. Dies ist bei der gegebenen Belegung der Position 'genInfo.report.id.incomeStatementendswithBalProfit' nicht zulässig."},

        // Only the branch of a foreign company has endowment capital.
        {.id = "mvk_UnerlaubteAngabeDotationskapital",
         .folder = hgb,
         .code = "170405132",
         .when = generalScheme && filled("gaap:bs.eqLiab.equity.endowmentCapital") && noForeignCompany,
         .at = "gaap:bs.eqLiab.equity.endowmentCapital",
         .text =
             "Die Position 'bs.eqLiab.equity.endowmentCapital' wurde werthaltig berichtet. Dies ist bei der gegebenen Belegung der Position 'genInfo.company.id.domesticBranchOfForeignCompany' nicht zulässig."},
        {.id = "mvk_UnerlaubteAngabeDotationskapitalBanken",
         .folder = hgb,
         .code = "170405133",
         .when = bank && filled("fi:bsBanks.eqLiab.equity.branch") && noForeignCompany,
         .at = "fi:bsBanks.eqLiab.equity.branch",
         .text =
             "Die Position 'bsBanks.eqLiab.equity.branch' wurde werthaltig berichtet. Dies ist bei der gegebenen Belegung der Position 'genInfo.company.id.domesticBranchOfForeignCompany' nicht zulässig."},
        {.id = "mvk_UnerlaubteAngabeDotationskapitalZahlungsinstitute",
         .folder = hgb,
         .code = "170405134",
         .when = paymentInstitution && filled("pi:bsPi.eqLiab.equity.branch") && noForeignCompany,
         .at = "pi:bsPi.eqLiab.equity.branch",
         .text =
             "Die Position 'bsPi.eqLiab.equity.branch' wurde werthaltig berichtet. Dies ist bei der gegebenen Belegung der Position 'genInfo.company.id.domesticBranchOfForeignCompany' nicht zulässig."},

        // A partnership that opts for corporate tax has no nominal capital.
        {.id = "mvk_UnerlaubteAngabeKapitalanteileKoerperschaftsbesteuerung",
         .folder = hgb,
         .code = "170405171",
         .when = optsForCorporateTax && filled("gaap:bs.eqLiab.equity.subscribed"),
         .at = "gaap:bs.eqLiab.equity.subscribed",
         .text =
             "Die Position 'bs.eqLiab.equity.subscribed' wurde werthaltig angegeben. Dies ist bei der Belegung von 'genInfo.company.id.optionKStGs1a' mit 'true' nicht zulässig."},
        {.id = "mvk_UnerlaubteAngabeStiftungskapitalKoerperschaftsbesteuerung",
         .folder = hgb,
         .code = "170405170",
         .when = optsForCorporateTax && filled("gaap:bs.eqLiab.equity.foundation"),
         .at = "gaap:bs.eqLiab.equity.foundation",
         .text =
             "Die Position 'bs.eqLiab.equity.foundation' wurde werthaltig angegeben. Dies ist bei der Belegung von 'genInfo.company.id.optionKStGs1a' mit 'true' nicht zulässig."},
        {.id = "mvk_UnerlaubteAngabeVereinskapitalKoerperschaftsbesteuerung",
         .folder = hgb,
         .code = "170405169",
         .when = optsForCorporateTax && filled("gaap:bs.eqLiab.equity.association"),
         .at = "gaap:bs.eqLiab.equity.association",
         .text =
             "Die Position 'bs.eqLiab.equity.association' wurde werthaltig angegeben. Dies ist bei der Belegung von 'genInfo.company.id.optionKStGs1a' mit 'true' nicht zulässig."},
        {.id = "mvk_UnerlaubteAngabeEingefordKapKoerperschaftsbesteuerungBanken",
         .folder = hgb,
         .code = "170205103",
         .when = optsForCorporateTax && filled("fi:bsBanks.eqLiab.equity.calledCapital"),
         .at = "fi:bsBanks.eqLiab.equity.calledCapital",
         .text =
             "Die Position 'bsBanks.eqLiab.equity.calledCapital' ist werthaltig angegeben. Das ist bei der gegebenen Belegung von 'genInfo.company.id.optionKStGs1a' nicht zulässig."},
        {.id = "mvk_UnerlaubteAngabeEingefordKapKoerperschaftsbesteuerungZahlungsinstitute",
         .folder = hgb,
         .code = "170205111",
         .when = optsForCorporateTax && filled("pi:bsPi.eqLiab.equity.called"),
         .at = "pi:bsPi.eqLiab.equity.called",
         .text =
             "Die Position 'bsPi.eqLiab.equity.called' ist werthaltig angegeben. Das ist bei der gegebenen Belegung von 'genInfo.company.id.optionKStGs1a' nicht zulässig."},

        {.id = "mvk_UngedeckterFehlbetragAktivaUngleichPassiva",
         .folder = hgb,
         .code = "170405164",
         .when = generalScheme && nonZero(uncoveredDeficit) &&
                 num(uncoveredDeficit) != num("gaap:bs.ass.deficitNotCoveredByCapital"),
         .at = uncoveredDeficit,
         .text =
             "Für die Position 'bs.eqLiab.equity.deficitNotCoveredByCapital' ist ein von 0 verschiedener Wert angegeben, der nicht mit dem für die Position 'bs.ass.deficitNotCoveredByCapital' berichteten Wert übereinstimmt."},

        // A transition result is spread in one way only. The first test fails for a value that is formally wrong.
        {.id = "mvk_ZuvieleAngabenUnterpositionZurechNachWechselGewErm",
         .folder = hgb,
         .code = "170405108",
         .when = (filled(transitionResult) || empty(transitionResult)) &&
                 severalFilled({"gaap:fpl.additionDeductsTpl.fullValueYearChange",
                                "gaap:fpl.additionDeductsTpl.div2Years", "gaap:fpl.additionDeductsTpl.div3Years"}),
         .at = transitionResult,
         .text = "Es liegen werthaltige Angaben zu wenigstens zwei Unterpositionen von 'fpl.additionDeductsTpl' vor."},

        // The assessment of a partnership reverses no more and no less than was adjusted.
        {.id = "mvk_UnerlaubteAngabeFplgmAddInvStG",
         .folder = hgb,
         .code = "170405141",
         .when = differsFromAdjustment("gaap:fplgm.add.InvStG", "gaap:fpl.deductions.InvStG"),
         .at = "gaap:fplgm.add.InvStG",
         .text =
             "Der für die Position 'fplgm.add.InvStG' berichtete Wert stimmt nicht mit dem für die Position 'fpl.deductions.InvStG' berichteten Wert überein."},
        {.id = "mvk_UnerlaubteAngabeFplgmAddTaxExempt",
         .folder = hgb,
         .code = "170405135",
         .when = differsFromAdjustment("gaap:fplgm.add.taxExempt", "gaap:fpl.deductions.taxFreeProfitsEStG3_40"),
         .at = "gaap:fplgm.add.taxExempt",
         .text =
             "Der für die Position 'fplgm.add.taxExempt' berichtete Wert stimmt nicht mit dem für die Position 'fpl.deductions.taxFreeProfitsEStG3_40' berichteten Wert überein."},
        {.id = "mvk_UnerlaubteAngabeFplgmAddTaxFreeProfitsKStG8b",
         .folder = hgb,
         .code = "170405139",
         .when =
             differsFromAdjustment("gaap:fplgm.add.taxFreeProfitsKStG8b", "gaap:fpl.deductions.taxFreeProfitsKStG8b"),
         .at = "gaap:fplgm.add.taxFreeProfitsKStG8b",
         .text =
             "Der für die Position 'fplgm.add.taxFreeProfitsKStG8b' berichtete Wert stimmt nicht mit dem für die Position 'fpl.deductions.taxFreeProfitsKStG8b' berichteten Wert überein."},
        {.id = "mvk_UnerlaubteAngabeFplgmAddTaxFreeProfitsTakeoverUmwStG4_7sent2",
         .folder = hgb,
         .code = "170405137",
         .when = differsFromAdjustment("gaap:fplgm.add.taxFreeProfitsTakeoverUmwStG4_7sent2",
                                       "gaap:fpl.deductions.taxFreeProfitsTakeoverUmwStG4_7sent2"),
         .at = "gaap:fplgm.add.taxFreeProfitsTakeoverUmwStG4_7sent2",
         .text =
             "Der für die Position 'fplgm.add.taxFreeProfitsTakeoverUmwStG4_7sent2' berichtete Wert stimmt nicht mit dem für die Position 'fpl.deductions.taxFreeProfitsTakeoverUmwStG4_7sent2' berichteten Wert überein."},
        {.id = "mvk_UnerlaubteAngabeFplgmDeductEStGs3c",
         .folder = hgb,
         .code = "170405143",
         .when = differsFromAdjustment("gaap:fplgm.deduct.EStGs3c", "gaap:fpl.additions.nonDeductableDeductionsESTG3c"),
         .at = "gaap:fplgm.deduct.EStGs3c",
         .text =
             "Der für die Position 'fplgm.deduct.EStGs3c' berichtete Wert stimmt nicht mit dem für die Position 'fpl.additions.nonDeductableDeductionsESTG3c' berichteten Wert überein."},
        {.id = "mvk_UnerlaubteAngabeFplgmDeductInvStG",
         .folder = hgb,
         .code = "170405149",
         .when = differsFromAdjustment("gaap:fplgm.deduct.InvStG", "gaap:fpl.additions.InvStG"),
         .at = "gaap:fplgm.deduct.InvStG",
         .text =
             "Der für die Position 'fplgm.deduct.InvStG' berichtete Wert stimmt nicht mit dem für die Position 'fpl.additions.InvStG' berichteten Wert überein."},
        {.id = "mvk_UnerlaubteAngabeFplgmDeductKStG8b_3sent3etSeq",
         .folder = hgb,
         .code = "170405145",
         .when = differsFromAdjustment("gaap:fplgm.deduct.KStG8b_3sent3etSeq", "gaap:fpl.additions.KStG8b"),
         .at = "gaap:fplgm.deduct.KStG8b_3sent3etSeq",
         .text =
             "Der für die Position 'fplgm.deduct.KStG8b_3sent3etSeq' berichtete Wert stimmt nicht mit dem für die Position 'fpl.additions.KStG8b' berichteten Wert überein."},
        {.id = "mvk_UnerlaubteAngabeFplgmDeductUmwStGs4_6",
         .folder = hgb,
         .code = "170405147",
         .when = differsFromAdjustment("gaap:fplgm.deduct.UmwStGs4_6", "gaap:fpl.additions.UmwStG4_6"),
         .at = "gaap:fplgm.deduct.UmwStGs4_6",
         .text =
             "Der für die Position 'fplgm.deduct.UmwStGs4_6' berichtete Wert stimmt nicht mit dem für die Position 'fpl.additions.UmwStG4_6' berichteten Wert überein."},
    };
}

} // namespace vexo_bilanz_13
