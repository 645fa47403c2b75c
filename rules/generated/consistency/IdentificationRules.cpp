/*
 * Builds the rules that check who and what a report is about: its closing date and tax office
 * against the values given outside the master data, its tax numbers against that office, and its
 * list of partners against itself. The checks on office and number come in two forms, one for the
 * statement of a single partner and one for other statements. The form decides whether the
 * identifiers of the company or those of the partnership are read.
 */
#include "rules/generated/consistency/ConsistencyRules.h"
#include "rules/generated/frame/Gates.h"

namespace vexo_bilanz_13 {

namespace {

// The tax office the filing is addressed to. It is the common yardstick of four rules: two compare
// a stated office with it, and two the beginning of a tax number.
constexpr Field recipient = "ndh:Empfaenger";
// Must be unique among the partners, as must shareholderId. Each has a rule of its own, so a
// repeated number is reported even where the keys differ.
constexpr Field shareholderNumber = "gcd:genInfo.company.id.shareholder.currentnumber";

/// A tax number begins with the number of its tax office.
Text officeOf(Field number) {
    // Only these leading digits are compared with the recipient, so a number such as 1234056789012
    // fits the office 1234 whatever follows. The rest of the number is not checked by this
    // comparison.
    constexpr std::int32_t officeDigits = 4;
    return prefix(number, officeDigits);
}

/// The extraction adds up the partners' shares, and marks a sum below 1.
constexpr Field sumOfShares = "gcd:genInfo.company.id.shareholder.ShareDivideKey.Sum";
// The rule asks only whether this mark is filled and does not compare the sum with 1 itself.
// Shares of 1/2 and 1/4 add up to 0.75 and carry the mark; two halves do not.
constexpr Field sharesFallShort = "gcd:genInfo.company.id.shareholder.ShareDivideKey.Sum.isLessThanOne";

} // namespace

// A partner's statement names two parties, so the partnership's tax number must differ from the
// company's and from the number listed for a shareholder; a match with either one is enough to
// report. The uniqueness rules run for each row because their messages quote the value of the
// partner concerned. The closing date has no gate and is compared as a date.
Rules identificationRules() {
    return {
        {.id = "mvk_InkonsistenteAngabenBilanzstichtag",
         .folder = gcd,
         .code = "170205022",
         .when = date(closingDate) != date("ndh:stichtag"),
         .at = closingDate,
         .text =
             "Die Angabe zur Position 'genInfo.report.period.balSheetClosingDate' entspricht nicht dem Inhalt des 'stichtag'-Elements."},

        // A filing goes to the tax office of the company; the statement of one partner to that of the partnership.
        {.id = "mvk_InkonsistenteAngabenFANummerNichtSondErgBilanz",
         .folder = gcd,
         .code = "170205002",
         .when = noneOf(taxStatementType, partnerStatements) && text(taxOffice) != text(recipient),
         .at = taxOffice,
         .text =
             "Die unter 'genInfo.company.id.idNo.type.companyId.BF4' für das Unternehmen angegebene Bundesfinanzamtsnummer stimmt nicht mit der unter 'Empfaenger' angegebenen überein."},
        {.id = "mvk_InkonsistenteAngabenFANummerSondErgBilanz",
         .folder = gcd,
         .code = "170205008",
         .when = partnerStatement && text(partnershipTaxOffice) != text(recipient),
         .at = partnershipTaxOffice,
         .text =
             "Die unter 'genInfo.company.id.idNo.type.companyId.BF4' für die Gesamthand angegebene Bundesfinanzamtsnummer stimmt nicht mit der unter 'Empfaenger' angegebenen überein."},
        {.id = "mvk_SteuernummerPasstNichtZurFANummerNichtSondErgBilanz",
         .folder = gcd,
         .code = "170205001",
         .when = noPartnerStatement && officeOf(taxNumber) != text(recipient),
         .at = taxNumber,
         .text =
             "Die unter 'genInfo.company.id.idNo.type.companyId.ST13' für das Unternehmen angegebene Steuernummer passt nicht zur unter 'Empfaenger' angegebenen Bundesfinanzamtsnummer."},
        {.id = "mvk_SteuernummerPasstNichtZurFANummerSondErgBilanz",
         .folder = gcd,
         .code = "170205005",
         .when = partnerStatement && officeOf(partnershipTaxNumber) != text(recipient),
         .at = partnershipTaxNumber,
         .text =
             "Die unter 'genInfo.company.id.idNo.type.companyId.ST13' für die Gesamthand angegebene Steuernummer passt nicht zur unter 'Empfaenger' angegebenen Bundesfinanzamtsnummer."},

        {.id = "mvk_SteuernummerUneindeutigSondErgBilanz",
         .folder = gcd,
         .code = "170405087",
         .when =
             partnerStatement && (text(partnershipTaxNumber) == text(taxNumber) ||
                                  text(partnershipTaxNumber) == text("gcd:genInfo.company.id.shareholder.taxnumber")),
         .at = partnershipTaxNumber,
         .text =
             "Der im Tupel 'genInfo.report.id.accordingTo.idNo' unter 'genInfo.company.id.idNo.type.companyId.ST13' angegebene Wert stimmt mit der entsprechenden Angabe im Tupel 'genInfo.company.id.idNo' oder mit dem unter 'genInfo.company.id.shareholder.taxnumber' angegebenen Wert überein."},

        // The partners.
        {.id = "mvk_SummeBeteiligungsschluesselGesellschafterKleinerEins",
         .folder = gcd,
         .code = "170205006",
         .when = listsItsPartners && noPartnerStatement && filled(sumOfShares) && filled(sharesFallShort),
         .at = sumOfShares,
         .text =
             "Die Summe der aus den Gesellschafter-bezogenen Zahlangaben für 'genInfo.company.id.shareholder.ShareDivideKey.numerator' und 'genInfo.company.id.shareholder.ShareDivideKey.denominator' gebildeten Quotienten unterschreitet den Wert 1."},
        {.id = "mvk_UneindeutigeAngabeBeteiligtennummer",
         .folder = gcd,
         .code = "170405103",
         .runs = eachRow,
         .when = listsItsPartners && duplicated(shareholderNumber),
         .at = shareholderNumber,
         .text =
             "Der für einen Gesellschafter bei 'genInfo.company.id.shareholder.currentnumber' angegebene Wert '$gcd:genInfo.company.id.shareholder.currentnumber@-2@1@e.Wert$' ist nicht eindeutig. Dies ist bei der vorliegenden Ausprägung von 'genInfo.company.id.legalStatus' nicht zulässig."},
        {.id = "mvk_UneindeutigeAngabeGesellschafterschluessel",
         .folder = gcd,
         .code = "170205041",
         .runs = eachRow,
         .when = listsItsPartners && duplicated(shareholderId),
         .at = shareholderId,
         .text =
             "Der für einen Gesellschafter bei 'genInfo.company.id.shareholder.id' angegebene Wert '$gcd:genInfo.company.id.shareholder.id@-2@1@e.Wert$' ist nicht eindeutig. Dies ist bei der vorliegenden Ausprägung von 'genInfo.company.id.legalStatus' nicht zulässig."},
    };
}

} // namespace vexo_bilanz_13
