/*
 * Builds the list of rules that report missing master data: company, report, period, tax
 * identification and, for banks, the kind of institution. An entry joins a condition, `when`, with
 * a field, `at`, and a German message. The conditions are put together from words such as empty
 * and filled, from shared constants and gates, and from the two gates and noKindOfBank defined
 * here. Building the list reads no filing; that happens when a condition is called with an
 * Evaluation.
 */
#include "rules/generated/frame/Gates.h"
#include "rules/generated/missing/MissingDataRules.h"

namespace vexo_bilanz_13 {

namespace {

/// A new business may have no tax number yet; its tax office will do.
constexpr Gate newBusiness{[] { return is(statementType, "statementType.EB"); }};
// Not the plain negation of newBusiness, since is and isNot both hold only for a filled cell. With
// "statementType.EB" newBusiness holds, with another reported value this gate does, and with an
// empty statementType neither does. The four rules on tax number and tax office that use one of
// these gates therefore stay silent when no statement type is reported. Both gates are constants
// that hold a function; a use in a condition calls it and builds a separate term, so rules that
// use the same gate share no state.
constexpr Gate runningBusiness{[] { return isNot(statementType, "statementType.EB"); }};

// Holds when all fourteen fields are empty; a single one that is not makes it false. The kinds are
// separate fields, not values of one field, so one call of oneOf could not ask this. A kind left
// out of the chain counts as not reported, and a bank that states just that kind would get the
// error. The condition does not tell whether the filer is a bank at all, so the rule that uses it
// has to ask `bank` as well.
Condition noKindOfBank() {
    // The overloaded && nests to the left: the first two terms become one, which is joined with
    // the third, and so on. Evaluation runs from top to bottom and stops at the first field that
    // is not empty, so with Bauspar reported the other thirteen are not looked up. The order does
    // not affect the result. The names have to be compile-time constants, because the Cell
    // constructor that takes them is consteval.
    return empty("gcd:genInfo.report.id.kindOfFinancialInstitution.Bauspar") &&
           empty("gcd:genInfo.report.id.kindOfFinancialInstitution.Finanzdienstl") &&
           empty("gcd:genInfo.report.id.kindOfFinancialInstitution.genossZentrB") &&
           empty("gcd:genInfo.report.id.kindOfFinancialInstitution.Girozentralen") &&
           empty("gcd:genInfo.report.id.kindOfFinancialInstitution.Kapitalanlagegesellschaften") &&
           empty("gcd:genInfo.report.id.kindOfFinancialInstitution.Kreditgenossensch") &&
           empty("gcd:genInfo.report.id.kindOfFinancialInstitution.KreditgenossenschWarengeschaeft") &&
           empty("gcd:genInfo.report.id.kindOfFinancialInstitution.PfandBG") &&
           empty("gcd:genInfo.report.id.kindOfFinancialInstitution.Pfandbriefbanken") &&
           empty("gcd:genInfo.report.id.kindOfFinancialInstitution.PfandbriefbankenOERA") &&
           empty("gcd:genInfo.report.id.kindOfFinancialInstitution.SchiffshypB") &&
           empty("gcd:genInfo.report.id.kindOfFinancialInstitution.Skontrofuehrer") &&
           empty("gcd:genInfo.report.id.kindOfFinancialInstitution.Sparkassen") &&
           empty("gcd:genInfo.report.id.kindOfFinancialInstitution.Universalinstitute");
}

} // namespace

// Builds a new list on each call; missingDataRules passes this function on to collect. The
// identification rules come in pairs split by statement type. A running business needs the tax
// number itself, and a filled tax office does not help. For a new business either will do: with an
// empty tax number and a filled tax office, the first rule fails at runningBusiness and the second
// at empty(taxOffice), so neither fires. The partnership pair works the same way on its own two
// fields, while name and year end of the partnership are required for both kinds of business.
Rules missingMasterDataRules() {
    // The initializers must name the members in the order in which Rule declares them, or the code
    // does not compile. Entries that spell out their field repeat it in `when`, in `at` and,
    // without its prefix, in the text, so the three have to be changed together. The three date
    // rules ask filled instead of empty because they look at the .NIL field: a date that is absent
    // without that field being filled is not reported by them. The last rule is placed at branch,
    // as its condition covers fourteen fields and singles out none.
    return {
        // What every filing must state.
        {.id = "mvk_FehlendeAngabeUnternehmensname",
         .folder = gcd,
         .code = "170205049",
         .when = empty("gcd:genInfo.company.id.name"),
         .at = "gcd:genInfo.company.id.name",
         .text = "Die Position 'genInfo.company.id.name' wurde nicht werthaltig berichtet."},
        {.id = "mvk_FehlendeAngabeFirmensitzStrasse",
         .folder = gcd,
         .code = "170205053",
         .when = empty("gcd:genInfo.company.id.location.street"),
         .at = "gcd:genInfo.company.id.location.street",
         .text = "Die Position 'genInfo.company.id.location.street' wurde nicht werthaltig berichtet."},
        {.id = "mvk_FehlendeAngabeFirmensitzPLZ",
         .folder = gcd,
         .code = "170205052",
         .when = empty("gcd:genInfo.company.id.location.zipCode"),
         .at = "gcd:genInfo.company.id.location.zipCode",
         .text = "Die Position 'genInfo.company.id.location.zipCode' wurde nicht werthaltig berichtet."},
        {.id = "mvk_FehlendeAngabeFirmensitzOrt",
         .folder = gcd,
         .code = "170205051",
         .when = empty("gcd:genInfo.company.id.location.city"),
         .at = "gcd:genInfo.company.id.location.city",
         .text = "Die Position 'genInfo.company.id.location.city' wurde nicht werthaltig berichtet."},
        {.id = "mvk_FehlendeAngabeEinkunftsart",
         .folder = gcd,
         .code = "170405036",
         .when = empty("gcd:genInfo.company.id.incomeClassification"),
         .at = "gcd:genInfo.company.id.incomeClassification",
         .text = "Die Position 'genInfo.company.id.incomeClassification' wurde nicht werthaltig berichtet."},
        {.id = "mvk_FehlendeAngabeBerichtsstatus",
         .folder = gcd,
         .code = "170205045",
         .when = empty("gcd:genInfo.report.id.revisionStatus"),
         .at = "gcd:genInfo.report.id.revisionStatus",
         .text = "Die Position 'genInfo.report.id.revisionStatus' wurde nicht werthaltig berichtet."},
        {.id = "mvk_FehlendeAngabeKonsolidierungsumfang",
         .folder = gcd,
         .code = "170205046",
         .when = empty("gcd:genInfo.report.id.consolidationRange"),
         .at = "gcd:genInfo.report.id.consolidationRange",
         .text = "Die Position 'genInfo.report.id.consolidationRange' wurde nicht werthaltig berichtet."},
        {.id = "mvk_FehlendeAngabeAusweisBilanzgewinn",
         .folder = gcd,
         .code = "170205047",
         .when = empty(endsWithBalanceProfit),
         .at = endsWithBalanceProfit,
         .text = "Die Position 'genInfo.report.id.incomeStatementendswithBalProfit' wurde nicht werthaltig berichtet."},

        // The dates must not be nil.
        {.id = "mvk_FehlendeAngabeBeginnWJ",
         .folder = gcd,
         .code = "170205070",
         .when = filled("gcd:genInfo.report.period.fiscalYearBegin.NIL"),
         .at = "gcd:genInfo.report.period.fiscalYearBegin.NIL",
         .text = "Die Position 'genInfo.report.period.fiscalYearBegin' wurde nicht werthaltig berichtet."},
        {.id = "mvk_FehlendeAngabeEndeWJ",
         .folder = gcd,
         .code = "170205071",
         .when = filled("gcd:genInfo.report.period.fiscalYearEnd.NIL"),
         .at = "gcd:genInfo.report.period.fiscalYearEnd.NIL",
         .text = "Die Position 'genInfo.report.period.fiscalYearEnd' wurde nicht werthaltig berichtet."},
        {.id = "mvk_FehlendeAngabeBilanzstichtag",
         .folder = gcd,
         .code = "170205048",
         .when = filled("gcd:genInfo.report.period.balSheetClosingDate.NIL"),
         .at = "gcd:genInfo.report.period.balSheetClosingDate.NIL",
         .text = "Die Position 'genInfo.report.period.balSheetClosingDate' wurde nicht werthaltig berichtet."},

        // A company files under its own number.
        {.id = "mvk_FehlendeAngabeSteuernummer",
         .folder = gcd,
         .code = "170205025",
         .when = runningBusiness && noPartnerStatement && empty(taxNumber),
         .at = taxNumber,
         .text =
             "Im Tupel 'genInfo.company.id.idNo' liegt keine werthaltige Angabe zur Position 'genInfo.company.id.idNo.type.companyId.ST13' vor. Dies ist bei der gegebenen Belegung der Position 'genInfo.report.id.statementType' nicht zulässig."},
        {.id = "mvk_FehlendeAngabeFANummer",
         .folder = gcd,
         .code = "170205026",
         .when = newBusiness && noPartnerStatement && empty(taxNumber) && empty(taxOffice),
         .at = taxOffice,
         .text =
             "Im Tupel 'genInfo.company.id.idNo' liegt weder zur Position 'genInfo.company.id.idNo.type.companyId.BF4' noch zur Position 'genInfo.company.id.idNo.type.companyId.ST13' eine werthaltige Angabe vor. Dies ist bei der gegebenen Belegung der Position 'genInfo.report.id.statementType' nicht zulässig."},

        // The statement of one partner names the partnership (Gesamthand) to which it belongs.
        {.id = "mvk_FehlendeAngabeSteuernummerGesamthand",
         .folder = gcd,
         .code = "170205016",
         .when = partnerStatement && runningBusiness && empty(partnershipTaxNumber),
         .at = partnershipTaxNumber,
         .text =
             "Im Tupel 'genInfo.report.id.accordingTo.idNo' liegt keine werthaltige Angabe zur Position 'genInfo.company.id.idNo.type.companyId.ST13' vor. Dies ist bei der gegebenen Belegung der Positionen 'genInfo.report.id.statementType' und 'genInfo.report.id.statementType.tax' nicht zulässig."},
        {.id = "mvk_FehlendeAngabeFANummerGesamthand",
         .folder = gcd,
         .code = "170205044",
         .when = partnerStatement && newBusiness && empty(partnershipTaxOffice) && empty(partnershipTaxNumber),
         .at = partnershipTaxOffice,
         .text =
             "Im Tupel 'genInfo.report.id.accordingTo.idNo' liegt  liegt weder zur Position 'genInfo.company.id.idNo.type.companyId.BF4' noch zur Position 'genInfo.company.id.idNo.type.companyId.ST13' eine werthaltige Angabe vor. Dies ist bei der gegebenen Belegung der Positionen 'genInfo.report.id.statementType' und 'genInfo.report.id.statementType.tax' nicht zulässig."},
        {.id = "mvk_FehlendeAngabeNameGesamthand",
         .folder = gcd,
         .code = "170205014",
         .when = partnerStatement && empty("gcd:genInfo.report.id.accordingTo.name"),
         .at = "gcd:genInfo.report.id.accordingTo.name",
         .text =
             "Die Position 'genInfo.report.id.accordingTo.name' wurde nicht werthaltig berichtet. Dies ist bei der vorliegenden Ausprägung von 'genInfo.report.id.statementType.tax' nicht zulässig."},
        {.id = "mvk_FehlendeAngabeAbschlussstichtagNameGesamthand",
         .folder = gcd,
         .code = "170205101",
         .when = partnerStatement && empty("gcd:genInfo.report.id.accordingTo.yearEnd"),
         .at = "gcd:genInfo.report.id.accordingTo.yearEnd",
         .text =
             "Die Position 'genInfo.report.id.accordingTo.yearEnd' wurde nicht werthaltig berichtet. Dies ist bei der vorliegenden Ausprägung von 'genInfo.report.id.statementType.tax' nicht zulässig."},

        {.id = "mvk_FehlendeAngabeInstitutsschluesselBankenBranche",
         .folder = gcd,
         .code = "170205067",
         .when = bank && noKindOfBank(),
         .at = branch,
         .text =
             "Die Position 'genInfo.report.id.kindOfFinancialInstitution' wurde nicht werthaltig berichtet. Dies ist bei der gegebenen Belegung von 'genInfo.report.id.specialAccountingStandard' unzulässig."},
    };
}

} // namespace vexo_bilanz_13
