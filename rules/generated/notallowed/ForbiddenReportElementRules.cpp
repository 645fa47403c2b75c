/*
 * Builds the rules that refuse components of a report, together with the checks on the format of
 * the income statement. Each rule couples a condition in .when with the field in .at that it
 * points to and a fixed German message. The conditions combine shared gates and field tests with a
 * gate and a format helper that are private to this chapter. The table is returned by value, and
 * notAllowedRules() joins it with the other chapters. No rule refers to another, so several can
 * hold for one report.
 */
#include "rules/generated/frame/Gates.h"
#include "rules/generated/notallowed/NotAllowedRules.h"

namespace vexo_bilanz_13 {

namespace {

// The lambda captures nothing, which lets the gate be a constexpr object while oneOf runs only
// when the lambda is called. Three rules use it to refuse GuV, GuVMicroBilG and BVV when the
// statement type is in openingStatements. The rule for EB needs the opposite test and spells out
// noneOf over the same list, so a change to openingStatements moves both sides together.
constexpr Gate openingStatement{[] { return oneOf(statementType, openingStatements); }};

/// The income statement is by nature of expense (GKV) or by cost of sales (UKV).
constexpr Field incomeFormat = "gcd:genInfo.report.id.incomeStatementFormat";
// Stands in both lists given to formatIsNoneOf, so this value is accepted beside GuV and beside
// GuVMicroBilG. With GuV filled it also makes rule 170205064 refuse a filled operatingCOGS.
constexpr std::string_view byNature = "incomeStatementFormat.GKV";
// Accepted beside GuV but not beside GuVMicroBilG, whose rule lists byNature alone. With GuV
// filled it makes rule 170205065 refuse a filled operatingTC, the mirror image of the
// operatingCOGS rule.
constexpr std::string_view byCostOfSales = "incomeStatementFormat.UKV";

// The caller's list decides how strict the check is. With the value incomeStatementFormat.UKV and
// no NIL, the list {byNature, byCostOfSales} gives false and rule 170205020 does not hold, while
// {byNature} gives true and rule 170205029 holds if GuVMicroBilG is filled.
Condition formatIsNoneOf(const Literals& formats) {
    // NIL is tested by its own path because it is not among the values that the callers list. Once
    // that field is filled, the result is true whatever list was passed, so a format reported as
    // NIL fails both format rules.
    return filled("gcd:genInfo.report.id.incomeStatementFormat.NIL") || noneOf(incomeFormat, formats);
}

} // namespace

// One component can be refused on several grounds, and these do not exclude each other. GuV is
// refused in an opening statement (170205021), under microEntity (170205031) and for a
// transmission option in option::withoutBody (170205087). A filled GuV in an opening statement
// under microEntity thus meets both 170205021 and 170205031. The signature has to match the other
// chapter functions, because notAllowedRules() hands them to collect() uncalled, in one list.
Rules forbiddenReportElementRules() {
    // Designated initializers must follow the order in which Rule declares its members, so a new
    // entry keeps the order id, folder, code, when, at, text. The two format rules differ in .at:
    // 170205020 points to GuV, 170205029 to incomeFormat, though each is set off by a filled
    // component. BVV is refused for the options in option::all, B and GuV for those in
    // option::withoutBody. Rule 170405047 has no further gate: its one field being filled is
    // enough, and it is the one entry in the hgb folder.
    return {
        // By the kind of statement.
        {.id = "mvk_UnerlaubteAngabeBerichtsbestandteilEBBilanzart",
         .folder = gcd,
         .code = "170205028",
         .when = noneOf(statementType, openingStatements) && filled(element::EB),
         .at = element::EB,
         .text =
             "Bei der vorliegenden Belegung der Position 'genInfo.report.id.statementType' darf die Position 'genInfo.report.id.reportElement.reportElements.EB' nicht werthaltig berichtet werden."},
        {.id = "mvk_UnerlaubteAngabeBerichtsbestandteilGuVBilanzart",
         .folder = gcd,
         .code = "170205021",
         .when = openingStatement && filled(element::GuV),
         .at = element::GuV,
         .text =
             "Bei der vorliegenden Belegung der Position 'genInfo.report.id.statementType' darf die Position 'genInfo.report.id.reportElement.reportElements.GuV' nicht werthaltig berichtet werden."},
        {.id = "mvk_UnerlaubteAngabeBerichtsbestandteilGuVMicroBilGBilanzart",
         .folder = gcd,
         .code = "170205024",
         .when = openingStatement && microEntity && filled(element::GuVMicroBilG),
         .at = element::GuVMicroBilG,
         .text =
             "Bei der vorliegenden Belegung der Position 'genInfo.report.id.statementType' darf die Position 'genInfo.report.id.reportElement.reportElements.GuVMicroBilG' nicht werthaltig berichtet werden."},
        {.id = "mvk_UnerlaubteAngabeBerichtsbestandteilBVVBilanzart",
         .folder = gcd,
         .code = "170405101",
         .when = openingStatement && filled(element::BVV),
         .at = element::BVV,
         .text =
             "Bei der gegebenen Belegung der Position 'genInfo.report.id.statementType' darf die Position 'genInfo.report.id.reportElement.reportElements.BVV' nicht werthaltig berichtet werden."},
        {.id = "mvk_UnerlaubteAngabeBerichtsbestandteilSTUSteuerbilanz",
         .folder = gcd,
         .code = "170205095",
         .when =
             oneOf(accountingStandard, {"accountingStandard.AO", "accountingStandard.HAOE"}) && filled(element::STU),
         .at = element::STU,
         .text =
             "Die Position 'genInfo.report.id.reportElement.reportElements.STU' wurde werthaltig berichtet. Dies ist bei der gegebenen Belegung der Position 'genInfo.report.id.accountingStandard' nicht zulässig."},

        // By the taxonomy.
        {.id = "mvk_UnerlaubteAngabeBerichtsbestandteilGuVTaxonomie",
         .folder = gcd,
         .code = "170205031",
         .when = filled(element::GuV) && microEntity,
         .at = element::GuV,
         .text =
             "Bei der gewählten Kombination von Einstiegsschemata darf die Position 'genInfo.report.id.reportElement.reportElements.GuV' nicht werthaltig berichtet werden."},
        {.id = "mvk_UnerlaubteAngabeBerichtsbestandteilGuVMicroBilGTaxonomie",
         .folder = gcd,
         .code = "170205030",
         .when = filled(element::GuVMicroBilG) && noMicroEntity,
         .at = element::GuVMicroBilG,
         .text =
             "Bei der gewählten Kombination von Einstiegsschemata darf die Position 'genInfo.report.id.reportElement.reportElements.GuVMicroBilG' nicht werthaltig berichtet werden."},
        {.id = "mvk_UnerlaubteAngabeBerichtsbestandteilBALTaxonomie",
         .folder = gcd,
         .code = "170405017",
         .when = filled(element::BAL) && insurer,
         .at = element::BAL,
         .text =
             "Bei der gewählten Kombination von Einstiegsschemata darf die Position 'genInfo.report.id.reportElement.reportElements.BAL' nicht werthaltig berichtet werden."},
        {.id = "mvk_UnerlaubteAngabeBerichtsbestandteilEVTaxonomie",
         .folder = gcd,
         .code = "170405014",
         .when = filled(element::EV) && (bank || insurer || paymentInstitution),
         .at = element::EV,
         .text =
             "Bei der gewählten Kombination von Einstiegsschemata darf die Position 'genInfo.report.id.reportElement.reportElements.EV' nicht werthaltig berichtet werden."},
        {.id = "mvk_UnerlaubteAngabeTabelleAnlagenspiegelBruttoKurz",
         .folder = hgb,
         .code = "170405047",
         .when = filled("gaap:cube_.nt.ass.gross_short.reported"),
         .at = "gaap:cube_.nt.ass.gross_short.reported",
         .text = "Es wurde eine Position des Hypercubes 'cube_.nt.ass.gross_short' berichtet."},

        // By the way in which a body with taxable operations files.
        {.id = "mvk_UnerlaubteAngabeBerichtsbestandteilBUebermittlungsvarianteOhneBilanzUndGuV",
         .folder = gcd,
         .code = "170205086",
         .when = filled(element::B) && oneOf(transmissionOption, option::withoutBody),
         .at = element::B,
         .text =
             "Bei der gegebenen Belegung von 'genInfo.company.id.transmissionOptionofCorpWithSpecialCaseProfitDetermination' darf die Position 'genInfo.report.id.reportElement.reportElements.B' nicht werthaltig berichtet werden."},
        {.id = "mvk_UnerlaubteAngabeBerichtsbestandteilGuVUebermittlungsvarianteOhneBilanzUndGuV",
         .folder = gcd,
         .code = "170205087",
         .when = filled(element::GuV) && oneOf(transmissionOption, option::withoutBody),
         .at = element::GuV,
         .text =
             "Bei der gegebenen Belegung von 'genInfo.company.id.transmissionOptionofCorpWithSpecialCaseProfitDetermination' darf die Position 'genInfo.report.id.reportElement.reportElements.GuV' nicht werthaltig berichtet werden."},
        {.id = "mvk_UnerlaubteAngabeBerichtsbestandteilBVVUebermittlungsvariante",
         .folder = gcd,
         .code = "170405131",
         .when = filled(element::BVV) && oneOf(transmissionOption, option::all),
         .at = element::BVV,
         .text =
             "Bei der gegebenen Belegung von 'genInfo.company.id.transmissionOptionofCorpWithSpecialCaseProfitDetermination' darf die Position 'genInfo.report.id.reportElement.reportElements.BVV' nicht werthaltig berichtet werden."},
        {.id = "mvk_UnerlaubteAngabeBerichtsbestandteilSTUSteuerlicherGewinnGeschaeftsbetrieb",
         .folder = gcd,
         .code = "170205089",
         .when = filled(element::STU) && (filled(transmissionOption) || filled(operationsIncome)),
         .at = element::STU,
         .text =
             "Die Position 'genInfo.report.id.reportElement.reportElements.STU' wurde werthaltig berichtet. Dies ist bei der gegebenen Belegung der Position  'genInfo.company.id.transmissionOptionofCorpWithSpecialCaseProfitDetermination' bzw. der Position 'DeterminationOfTaxableIncomeSpec.forProfitOrganization.taxableIncome' nicht zulässig."},

        // An income statement has one format, and keeps to it.
        {.id = "mvk_UnerlaubteAngabeGuVFormat",
         .folder = gcd,
         .code = "170205020",
         .when = generalScheme && filled(element::GuV) && formatIsNoneOf({byNature, byCostOfSales}),
         .at = element::GuV,
         .text =
             "Die Position 'genInfo.report.id.incomeStatementFormat' wurde entweder nicht werthaltig oder mit einem ungültigen Wert berichtet."},
        {.id = "mvk_UnerlaubteAngabeGuVFormatBerichtsbestandteilGuVMicroBilG",
         .folder = gcd,
         .code = "170205029",
         .when = filled(element::GuVMicroBilG) && formatIsNoneOf({byNature}),
         .at = incomeFormat,
         .text =
             "Eine werthaltige Angabe der Position 'genInfo.report.id.reportElement.reportElements.GuVMicroBilG' erfordert eine werthaltige Angabe von 'genInfo.report.id.incomeStatementFormat.incomeStatementFormat.GKV'."},
        {.id = "mvk_UnerlaubteAngabeUmsatzkostenBeiGKV",
         .folder = gcd,
         .code = "170205064",
         .when =
             filled(element::GuV) && is(incomeFormat, byNature) && filled("gaap:is.netIncome.regular.operatingCOGS"),
         .at = "gaap:is.netIncome.regular.operatingCOGS",
         .text =
             "Die Position 'is.netIncome.regular.operatingCOGS' wurde werthaltig berichtet. Dies ist bei der gegebenen Belegung der Position 'genInfo.report.id.incomeStatementFormat' nicht zulässig."},
        {.id = "mvk_UnerlaubteAngabeBetriebsergebnisBeiUKV",
         .folder = gcd,
         .code = "170205065",
         .when =
             filled(element::GuV) && is(incomeFormat, byCostOfSales) && filled("gaap:is.netIncome.regular.operatingTC"),
         .at = "gaap:is.netIncome.regular.operatingTC",
         .text =
             "Die Position 'is.netIncome.regular.operatingTC' wurde werthaltig berichtet. Dies ist bei der gegebenen Belegung der Position 'genInfo.report.id.incomeStatementFormat' nicht zulässig."},
    };
}

} // namespace vexo_bilanz_13
