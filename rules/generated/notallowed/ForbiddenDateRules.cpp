/*
 * Builds the list of checks on the dates of a report: the fiscal year, its closing date and the
 * same three dates of the previous year. An entry's .when describes the forbidden state, so a
 * condition that holds means the report breaks the rule, and .at names the date to be complained
 * about. The statement type decides which limits apply, through the lists of types below and
 * openingStatements. The entries don't build on one another, so one wrong date can meet several
 * conditions at once.
 */
#include "rules/generated/frame/Gates.h"
#include "rules/generated/notallowed/NotAllowedRules.h"

namespace vexo_bilanz_13 {

namespace {

// Compared with the two end limits, the closing date and the calendar year of the beginning. The
// German texts quote the path without the 'gcd:' prefix, so a changed path has to be changed there
// as well.
constexpr Field fiscalYearEnd = "gcd:genInfo.report.period.fiscalYearEnd";
// Lower bound for the previous closing date. It must itself lie before the current fiscal year
// begins.
constexpr Field previousYearBegin = "gcd:genInfo.report.period.fiscalPreviousYearBegin";
// Upper bound for the previous closing date. It may equal previousYearBegin, as only an earlier
// end is refused.
constexpr Field previousYearEnd = "gcd:genInfo.report.period.fiscalPreviousYearEnd";
// Checked twice: against the previous year's own bounds, and against the beginning of the current
// year.
constexpr Field previousClosingDate = "gcd:genInfo.report.period.balSheetClosingDatePreviousYear";

/// The statements for which the taxonomy may be used a year longer.
constexpr std::string_view earlyStatements[] = {"statementType.EB", "statementType.LAB", "statementType.UB",
                                                "statementType.UJ", "statementType.ZW"};

/// Those that are drawn up at the end of the fiscal year.
constexpr std::string_view closingStatements[] = {"statementType.AB", "statementType.E", "statementType.LSB",
                                                  "statementType.UBandE"};

// Both bounds belong to the period: for 1 January to 31 December 2023, a closing date of 31
// December 2023 is inside and 1 January 2024 is outside. If begin lies after end, no day can
// satisfy both comparisons, so a reversed previous year with all its dates given meets this
// condition besides the one for the order of its bounds.
Condition liesOutside(Field day, Field begin, Field end) {
    // The two halves need the or: a day can't be before the beginning and after the end of an
    // ordered period.
    return date(day) < date(begin) || date(day) > date(end);
}

} // namespace

// The closing date is checked by exactly one of three routes. Opening statements need it equal to
// the beginning, closingStatements need it equal to the end, and the remaining types, or an empty
// type, need it within the year. A type added to closingStatements therefore leaves the range
// check and must match the last day exactly.
Rules forbiddenDateRules() {
    // The limits themselves are allowed: a standard year may end on 30 December 2024 but not on 31
    // December 2024, while earlyStatements move that limit to 30 December 2025. For the
    // self-employed only the year numbers count, so 1 July 2023 to 30 June 2024 is refused and 1
    // April to 31 December 2023 is not. The previous year must end before the current one begins,
    // as the comparison includes equality, but a gap between them is not refused here.
    return {
        // The time for which this version of the taxonomy may be used. It does end on 30 December.
        {.id = "mvk_UnerlaubteAngabeBeginnWJNichtLiquid",
         .folder = gcd,
         .code = "170205007",
         .when =
             noneOf(statementType, {"statementType.LSB", "statementType.LZB"}) && date(fiscalYearBegin) < 2022y / 1 / 1,
         .at = fiscalYearBegin,
         .text =
             "Das unter 'genInfo.report.period.fiscalYearBegin' angegebene Datum fällt nicht in den für die gewählte Bilanzart festgelegten Anwendungszeitraum der Taxonomieversion."},
        {.id = "mvk_UnerlaubteAngabeEndeWJBilanzartStandard",
         .folder = gcd,
         .code = "170205018",
         .when = noneOf(statementType, earlyStatements) && date(fiscalYearEnd) > 2024y / 12 / 30,
         .at = fiscalYearEnd,
         .text =
             "Das unter 'genInfo.report.period.fiscalYearEnd' angegebene Datum fällt nicht in den für die gewählte Bilanzart festgelegten Anwendungszeitraum der Taxonomieversion."},
        {.id = "mvk_UnerlaubteAngabeEndeWJBilanzartNichtStandard",
         .folder = gcd,
         .code = "170205017",
         .when = oneOf(statementType, earlyStatements) && date(fiscalYearEnd) > 2025y / 12 / 30,
         .at = fiscalYearEnd,
         .text =
             "Das unter 'genInfo.report.period.fiscalYearEnd' angegebene Datum fällt nicht in den für die gewählte Bilanzart festgelegten Anwendungszeitraum der Taxonomieversion."},

        // The self-employed go by the calendar year.
        {.id = "mvk_UnerlaubteAngabeBeginnEndeWJEinkunftsart",
         .folder = gcd,
         .code = "170405097",
         .when = is("gcd:genInfo.company.id.incomeClassification", "incomeClassification.selfEmployment") &&
                 filled(fiscalYearBegin) && filled(fiscalYearEnd) &&
                 year(date(fiscalYearBegin)) != year(date(fiscalYearEnd)),
         .at = fiscalYearEnd,
         .text =
             "Die Jahresangabe unter 'genInfo.report.period.fiscalYearEnd' stimmt nicht mit der Jahresangabe unter 'genInfo.report.period.fiscalYearBegin' überein. Dies ist bei der gegebenen Belegung von 'genInfo.company.id.incomeClassification' nicht zulässig."},

        // The closing date is the first day of the fiscal year, its last day, or one of those between.
        {.id = "mvk_UnerlaubteAngabeBeginnWJUngleichBilanzstichtagEroeffLiquid",
         .folder = gcd,
         .code = "170205081",
         .when = oneOf(statementType, openingStatements) && date(fiscalYearBegin) != date(closingDate),
         .at = fiscalYearBegin,
         .text =
             "Der Wert der Position 'genInfo.report.period.fiscalYearBegin' weicht vom Wert der Position 'genInfo.report.period.balSheetClosingDate' ab. Dies ist bei der gegebenen Belegung der Positionen 'genInfo.report.id.statementType' und 'genInfo.report.id.reportStatus' nicht zulässig."},
        {.id = "mvk_UnerlaubteAngabeEndeWJUngleichBilanzstichtagAbschlussAufgabe",
         .folder = gcd,
         .code = "170205072",
         .when = oneOf(statementType, closingStatements) && date(fiscalYearEnd) != date(closingDate),
         .at = fiscalYearEnd,
         .text =
             "Der Wert der Position 'genInfo.report.period.fiscalYearEnd' weicht vom Wert der Position 'genInfo.report.period.balSheetClosingDate' ab. Dies ist bei der gegebenen Belegung der Position 'genInfo.report.id.statementType' nicht zulässig."},
        {.id = "mvk_UnerlaubteAngabeBilanzstichtagAusserhalbBeginnWJEndeWJ",
         .folder = gcd,
         .code = "170205088",
         .when = emptyOrNoneOf(statementType, openingStatements) && emptyOrNoneOf(statementType, closingStatements) &&
                 liesOutside(closingDate, fiscalYearBegin, fiscalYearEnd),
         .at = closingDate,
         .text =
             "Das unter 'genInfo.report.period.balSheetClosingDate' angegebene Datum liegt entweder vor dem unter 'genInfo.report.period.fiscalYearBegin' oder nach dem unter 'genInfo.report.period.fiscalYearEnd' angegebenen Datum."},

        // The previous year is in order, and over.
        {.id = "mvk_UnerlaubteAngabeBeginnVorjahrNachEndeVorjahr",
         .folder = gcd,
         .code = "170405009",
         .when = date(previousYearEnd) < date(previousYearBegin),
         .at = previousYearBegin,
         .text =
             "Das unter 'genInfo.report.period.fiscalPreviousYearEnd' angegebene Datum geht dem unter 'genInfo.report.period.fiscalPreviousYearBegin' angegebenen Datum voraus."},
        {.id = "mvk_UnerlaubteAngabeBilanzstichtagVorjahrAusserhalbBeginnVorjahrEndeVorjahr",
         .folder = gcd,
         .code = "170405010",
         .when = liesOutside(previousClosingDate, previousYearBegin, previousYearEnd),
         .at = previousClosingDate,
         .text =
             "Das unter 'genInfo.report.period.balSheetClosingDatePreviousYear' angegebene Datum liegt entweder vor dem unter 'genInfo.report.period.fiscalPreviousYearBegin' oder nach dem unter 'genInfo.report.period.fiscalPreviousYearEnd' angegebenen Datum."},
        {.id = "mvk_UnerlaubteAngabeBeginnVorjahrNichtVorBeginnWJ",
         .folder = gcd,
         .code = "170405007",
         .when = date(previousYearBegin) >= date(fiscalYearBegin),
         .at = previousYearBegin,
         .text =
             "Das unter 'genInfo.report.period.fiscalPreviousYearBegin' angegebene Datum liegt nicht vor dem unter 'genInfo.report.period.fiscalYearBegin' angegebenen Datum."},
        {.id = "mvk_UnerlaubteAngabeEndeVorjahrNichtVorBeginnWJ",
         .folder = gcd,
         .code = "170405006",
         .when = date(previousYearEnd) >= date(fiscalYearBegin),
         .at = previousYearEnd,
         .text =
             "Das unter 'genInfo.report.period.fiscalPreviousYearEnd' angegebene Datum liegt nicht vor dem unter 'genInfo.report.period.fiscalYearBegin' angegebenen Datum."},
        {.id = "mvk_UnerlaubteAngabeBilanzstichtagVorjahrNichtVorBeginnWJ",
         .folder = gcd,
         .code = "170405008",
         .when = date(previousClosingDate) >= date(fiscalYearBegin),
         .at = previousClosingDate,
         .text =
             "Das unter 'genInfo.report.period.balSheetClosingDatePreviousYear' angegebene Datum liegt nicht vor dem unter 'genInfo.report.period.fiscalYearBegin' angegebenen Datum."},
    };
}

} // namespace vexo_bilanz_13
