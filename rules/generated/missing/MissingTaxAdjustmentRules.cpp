/*
 * Builds the rules that follow an amount from one place of the filing to the place where the tax
 * computation must take it up again. The first group goes from expenses in the income statement or
 * the asset table to the additions to profit, the second looks at the result of a change of
 * method, and the third goes from those adjustments to the assessment of a partnership. The
 * helpers build the recurring two-sided conditions, and rules with more than two positions spell
 * theirs out. The checks ask whether the other side is present and do not compare amounts.
 */
#include "rules/generated/frame/Gates.h"
#include "rules/generated/missing/MissingDataRules.h"

namespace vexo_bilanz_13 {

namespace {

// The parentheses matter: generalScheme is required in both cases, while the legal form may
// qualify in either of two ways. A filled typeEU is enough whatever else is filled, whereas the
// other branch asks for onlyTypePG and not merely for a filled typePG. The rule on the change of
// method draws its line the other way round, with a filled typePG or onlyTypeEU, so the two
// conditions cannot be exchanged. Besides isNotAddedBack, the rules 170405099 and 170405165 use
// this gate directly.
constexpr Gate addsBackExpenses{[] { return generalScheme && (filled(typeEU) || onlyTypePG); }};

// The two sides treat zero alike: an expense of 0 asks for nothing, and an addition of 0 counts as
// not given. An expense of 100 with an addition of 0 is raised, while the same expense with an
// addition of 1 is not. The sign plays no part, so an expense of -100 also calls for an addition.
// Both parameters are of type Field, so swapping them would compile and reverse the check; the
// expense comes first.
Condition isNotAddedBack(Field expense, Field addition) {
    return addsBackExpenses && nonZero(expense) && emptyOrZero(addition);
}

// Entertainment and gifts are both added back in this one position, so a single amount there
// settles both rules. With entertainment at 300, gifts at 200 and an addition of 300, neither
// 170405090 nor 170405089 is raised; with the addition empty, both are.
constexpr Field nonDeductibleExpenses = "gaap:fpl.additions.nonDeductableExpEStG4_5EStG4_7";
// Two rules expect an amount here, 170405091 because of the expense in the income statement and
// 170405099 because of the depreciation in the gross asset table. If both sources are filled and
// this position is empty or 0, both findings can appear for the one gap. The second is also
// attached to this position, while the first points to the expense.
constexpr Field investmentDeduction = "gaap:fpl.additions.releaseInvestmentDeductionEStG7g_2";

/// The additions and deductions after a change of the method by which the profit is determined.
constexpr Field transitionResult = "gaap:fpl.additionDeductsTpl";
// A filled value here has the same effect in 170405106 as an empty transitionResult: the result
// counts as not given. Both have to be tested, since either one alone is enough for the finding,
// which is attached to this position. 170405107 does without it, because that rule starts from a
// transitionResult that is filled.
constexpr Field transitionResultNil = "gaap:fpl.additionDeductsTpl.NIL";

// This tests filled and empty where isNotAddedBack tests for zero, so an adjustment reported as 0
// still needs its counterpart, and a counterpart reported as 0 is enough. The only gate is a
// filled element::SGEP; neither the scheme nor the legal form is asked. The order of the arguments
// counts: first the position under 'fpl', then the one under 'fplgm'. Swapped, the rule would look
// for assessments without an adjustment.
Condition lacksCounterpart(Field adjustment, Field inAssessment) {
    return filled(adjustment) && filled(element::SGEP) && empty(inAssessment);
}

} // namespace

// In 170405165 one tax position other than 0 is enough to start the check, but both additions must
// be empty or 0 for it to be raised; the finding stays at 'gaap:is.netIncome.tax' even if one of
// the 'bra' positions caused it. 170405106 leaves out 'statementType.EB' yet still applies when no
// type is given. 170405107 is content with any one of its three parts. In the last group the
// direction turns: what 'fpl.deductions' took off is expected under 'fplgm.add', and what
// 'fpl.additions' added under 'fplgm.deduct', while the correction positions keep their side.
Rules missingTaxAdjustmentRules() {
    return {
        // An expense that is not deductible is added back. The amounts are not compared.
        {.id = "mvk_FehlendeAngabeZurechnungenBetriebsausgabenBewirtung",
         .folder = hgb,
         .code = "170405090",
         .when = isNotAddedBack(
             "gaap:is.netIncome.regular.operatingTC.otherCost.limitedDeductible.entertainment.nonDeductible",
             nonDeductibleExpenses),
         .at = "gaap:is.netIncome.regular.operatingTC.otherCost.limitedDeductible.entertainment.nonDeductible",
         .text =
             "Für die Position 'is.netIncome.regular.operatingTC.otherCost.limitedDeductible.entertainment.nonDeductible' ist ein von 0 verschiedener Wert angegeben, nicht jedoch für die Position 'fpl.additions.nonDeductableExpEStG4_5EStG4_7'."},
        {.id = "mvk_FehlendeAngabeZurechnungenBetriebsausgabenGeschenke",
         .folder = hgb,
         .code = "170405089",
         .when = isNotAddedBack("gaap:is.netIncome.regular.operatingTC.otherCost.limitedDeductible.gifts.nondeductible",
                                nonDeductibleExpenses),
         .at = "gaap:is.netIncome.regular.operatingTC.otherCost.limitedDeductible.gifts.nondeductible",
         .text =
             "Für die Position 'is.netIncome.regular.operatingTC.otherCost.limitedDeductible.gifts.nondeductible' ist ein von 0 verschiedener Wert angegeben, nicht jedoch für die Position 'fpl.additions.nonDeductableExpEStG4_5EStG4_7'."},
        {.id = "mvk_FehlendeAngabeZurechnungenInvestitionsabzugsbetrag",
         .folder = hgb,
         .code = "170405091",
         .when =
             isNotAddedBack("gaap:is.netIncome.regular.operatingTC.otherCost.deductValueEStG7g_2", investmentDeduction),
         .at = "gaap:is.netIncome.regular.operatingTC.otherCost.deductValueEStG7g_2",
         .text =
             "Für die Position 'is.netIncome.regular.operatingTC.otherCost.deductValueEStG7g_2' ist ein von 0 verschiedener Wert angegeben, nicht jedoch für die Position 'fpl.additions.releaseInvestmentDeductionEStG7g_2'."},
        {.id = "mvk_FehlendeAngabeHinzurechInvestabzAnlagenspiegelAbschr",
         .folder = hgb,
         .code = "170405099",
         .when = addsBackExpenses && filled(legalStatus) && filled("gaap:cube_.nt.ass.gross.reported") &&
                 (nonZero("gaap:comBal_gaap:bs.ass.fixAss_gaap:accDepr.DeprPeriod.EStG7gAbs2.valueOf") ||
                  nonZero("gaap:taxBal_gaap:bs.ass.fixAss_gaap:accDepr.DeprPeriod.EStG7gAbs2.valueOf")) &&
                 emptyOrZero(investmentDeduction),
         .at = investmentDeduction,
         .text =
             "Für die Position 'fpl.additions.releaseInvestmentDeductionEStG7g_2' ist kein Wert oder ein Wert von 0 angegeben. Dies ist bei der gegebenen Belegung von 'genInfo.company.id.legalStatus' nicht zulässig, wenn im Brutto-Anlagenspiegel für 'bs.ass.fixAss' ein von 0 verschiedener Steuer- oder Handelsbilanzwert zu 'accDepr.DeprPeriod.EStG7g_2' berichtet wird."},
        {.id = "mvk_FehlendeAngabeZurechnungenGewStPersSt",
         .folder = hgb,
         .code = "170405165",
         .when = addsBackExpenses &&
                 (nonZero("gaap:is.netIncome.tax") || nonZero("bra:is.netIncome.incomeTaxes") ||
                  nonZero("bra:is.netIncome.regular.operatingTC.grossTradingProfit.taxes.tax.incomeTaxes")) &&
                 emptyOrZero("gaap:fpl.additions.tradeTaxEStG4_5b") &&
                 emptyOrZero("gaap:fpl.additions.otherPersonalTax"),
         .at = "gaap:is.netIncome.tax",
         .text =
             "Für wenigstens eine der Positionen 'is.netIncome.tax', 'is.netIncome.regular.operatingTC.grossTradingProfit.taxes.tax.incomeTaxes' oder 'is.netIncome.incomeTaxes' ist ein von 0 verschiedener Wert angegeben, während selbiges weder für die Position 'fpl.additions.tradeTaxEStG4_5b' noch für die Position 'fpl.additions.otherPersonalTax' gilt."},

        // A change of method has a result, and says over how many years it is spread.
        {.id = "mvk_FehlendeAngabeZurechNachWechselGewErmBGWGRechtsformEUPG",
         .folder = hgb,
         .code = "170405106",
         .when = filled(legalStatus) && (filled(typePG) || onlyTypeEU) && filled(element::BGWG) &&
                 emptyOrNoneOf(statementType, {"statementType.EB"}) &&
                 (filled(transitionResultNil) || empty(transitionResult)),
         .at = transitionResultNil,
         .text =
             "Die Position 'fpl.additionDeductsTpl' ist nicht werthaltig angegeben. Dies ist bei der gegebenen Belegung von 'genInfo.company.id.legalStatus', 'genInfo.report.id.reportElement.reportElements.BGWG' und 'genInfo.report.id.statementType' nicht zulässig."},
        {.id = "mvk_FehlendeAngabeUnterpositionZurechNachWechselGewErm",
         .folder = hgb,
         .code = "170405107",
         .when = filled(transitionResult) && empty("gaap:fpl.additionDeductsTpl.fullValueYearChange") &&
                 empty("gaap:fpl.additionDeductsTpl.div2Years") && empty("gaap:fpl.additionDeductsTpl.div3Years"),
         .at = transitionResult,
         .text = "Die Position 'fpl.additionDeductsTpl' ist werthaltig angegeben, jedoch keine ihrer Unterpositionen."},

        // The assessment of a partnership reverses these adjustments.
        {.id = "mvk_FehlendeAngabeFplgmAddInvStG",
         .folder = hgb,
         .code = "170405142",
         .when = lacksCounterpart("gaap:fpl.deductions.InvStG", "gaap:fplgm.add.InvStG"),
         .at = "gaap:fpl.deductions.InvStG",
         .text =
             "Es liegt eine werthaltige Angabe zur Position 'fpl.deductions.InvStG' vor und zugleich keine werthaltige Angabe zur Position 'fplgm.add.InvStG'. Dies ist unzulässig, wenn die Position 'genInfo.report.id.reportElement.reportElements.SGEP' werthaltig berichtet wird."},
        {.id = "mvk_FehlendeAngabeFplgmAddTaxExempt",
         .folder = hgb,
         .code = "170405136",
         .when = lacksCounterpart("gaap:fpl.deductions.taxFreeProfitsEStG3_40", "gaap:fplgm.add.taxExempt"),
         .at = "gaap:fpl.deductions.taxFreeProfitsEStG3_40",
         .text =
             "Es liegt eine werthaltige Angabe zur Position 'fpl.deductions.taxFreeProfitsEStG3_40' vor und zugleich keine werthaltige Angabe zur Position 'fplgm.add.taxExempt'. Dies ist unzulässig, wenn die Position 'genInfo.report.id.reportElement.reportElements.SGEP' werthaltig berichtet wird."},
        {.id = "mvk_FehlendeAngabeFplgmAddTaxFreeProfitsKStG8b",
         .folder = hgb,
         .code = "170405140",
         .when = lacksCounterpart("gaap:fpl.deductions.taxFreeProfitsKStG8b", "gaap:fplgm.add.taxFreeProfitsKStG8b"),
         .at = "gaap:fpl.deductions.taxFreeProfitsKStG8b",
         .text =
             "Es liegt eine werthaltige Angabe zur Position 'fpl.deductions.taxFreeProfitsKStG8b' vor und zugleich keine werthaltige Angabe zur Position 'fplgm.add.taxFreeProfitsKStG8b'. Dies ist unzulässig, wenn die Position 'genInfo.report.id.reportElement.reportElements.SGEP' werthaltig berichtet wird."},
        {.id = "mvk_FehlendeAngabeFplgmAddTaxFreeProfitsTakeoverUmwStG4_7sent2",
         .folder = hgb,
         .code = "170405138",
         .when = lacksCounterpart("gaap:fpl.deductions.taxFreeProfitsTakeoverUmwStG4_7sent2",
                                  "gaap:fplgm.add.taxFreeProfitsTakeoverUmwStG4_7sent2"),
         .at = "gaap:fpl.deductions.taxFreeProfitsTakeoverUmwStG4_7sent2",
         .text =
             "Es liegt eine werthaltige Angabe zur Position 'fpl.deductions.taxFreeProfitsTakeoverUmwStG4_7sent2' vor und zugleich keine werthaltige Angabe zur Position 'fplgm.add.taxFreeProfitsTakeoverUmwStG4_7sent2'. Dies ist unzulässig, wenn die Position 'genInfo.report.id.reportElement.reportElements.SGEP' werthaltig berichtet wird."},
        {.id = "mvk_FehlendeAngabeFplgmDeductEStGs3c",
         .folder = hgb,
         .code = "170405144",
         .when = lacksCounterpart("gaap:fpl.additions.nonDeductableDeductionsESTG3c", "gaap:fplgm.deduct.EStGs3c"),
         .at = "gaap:fpl.additions.nonDeductableDeductionsESTG3c",
         .text =
             "Es liegt eine werthaltige Angabe zur Position 'fpl.additions.nonDeductableDeductionsESTG3c' vor und zugleich keine werthaltige Angabe zur Position 'fplgm.deduct.EStGs3c'. Dies ist unzulässig, wenn die Position 'genInfo.report.id.reportElement.reportElements.SGEP' werthaltig berichtet wird."},
        {.id = "mvk_FehlendeAngabeFplgmDeductInvStG",
         .folder = hgb,
         .code = "170405150",
         .when = lacksCounterpart("gaap:fpl.additions.InvStG", "gaap:fplgm.deduct.InvStG"),
         .at = "gaap:fpl.additions.InvStG",
         .text =
             "Es liegt eine werthaltige Angabe zur Position 'fpl.additions.InvStG' vor und zugleich keine werthaltige Angabe zur Position 'fplgm.deduct.InvStG'. Dies ist unzulässig, wenn die Position 'genInfo.report.id.reportElement.reportElements.SGEP' werthaltig berichtet wird."},
        {.id = "mvk_FehlendeAngabeFplgmDeductKStG8b_3sent3etSeq",
         .folder = hgb,
         .code = "170405146",
         .when = lacksCounterpart("gaap:fpl.additions.KStG8b", "gaap:fplgm.deduct.KStG8b_3sent3etSeq"),
         .at = "gaap:fpl.additions.KStG8b",
         .text =
             "Es liegt eine werthaltige Angabe zur Position 'fpl.additions.KStG8b' vor und zugleich keine werthaltige Angabe zur Position 'fplgm.deduct.KStG8b_3sent3etSeq'. Dies ist unzulässig, wenn die Position 'genInfo.report.id.reportElement.reportElements.SGEP' werthaltig berichtet wird."},
        {.id = "mvk_FehlendeAngabeFplgmDeductUmwStGs4_6",
         .folder = hgb,
         .code = "170405148",
         .when = lacksCounterpart("gaap:fpl.additions.UmwStG4_6", "gaap:fplgm.deduct.UmwStGs4_6"),
         .at = "gaap:fpl.additions.UmwStG4_6",
         .text =
             "Es liegt eine werthaltige Angabe zur Position 'fpl.additions.UmwStG4_6' vor und zugleich keine werthaltige Angabe zur Position 'fplgm.deduct.UmwStGs4_6'. Dies ist unzulässig, wenn die Position 'genInfo.report.id.reportElement.reportElements.SGEP' werthaltig berichtet wird."},
        {.id = "mvk_FehlendeAngabeFplgmCorrectionsEStG3_40EStG3c_2KStG8b",
         .folder = hgb,
         .code = "170405152",
         .when = lacksCounterpart("gaap:fpl.fiscalCorrectionsPartPartnerships.EStG3_40EStG3c_2KStG8b",
                                  "gaap:fplgm.correctionsEStG3_40EStG3c_2KStG8b"),
         .at = "gaap:fpl.fiscalCorrectionsPartPartnerships.EStG3_40EStG3c_2KStG8b",
         .text =
             "Es liegt eine werthaltige Angabe zur Position 'fpl.fiscalCorrectionsPartPartnerships.EStG3_40EStG3c_2KStG8b' vor und zugleich keine werthaltige Angabe zur Position 'fplgm.correctionsEStG3_40EStG3c_2KStG8b'. Dies ist unzulässig, wenn die Position 'genInfo.report.id.reportElement.reportElements.SGEP' werthaltig berichtet wird."},
        {.id = "mvk_FehlendeAngabeFplgmInvStG",
         .folder = hgb,
         .code = "170405154",
         .when = lacksCounterpart("gaap:fpl.fiscalCorrectonsPartPartnerships.InvStG", "gaap:fplgm.InvStG"),
         .at = "gaap:fpl.fiscalCorrectonsPartPartnerships.InvStG",
         .text =
             "Es liegt eine werthaltige Angabe zur Position 'fpl.fiscalCorrectonsPartPartnerships.InvStG' vor und zugleich keine werthaltige Angabe zur Position 'fplgm.InvStG'. Dies ist unzulässig, wenn die Position 'genInfo.report.id.reportElement.reportElements.SGEP' werthaltig berichtet wird."},
    };
}

} // namespace vexo_bilanz_13
