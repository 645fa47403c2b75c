/*
 * Builds the checks on a report's master data, where one answer rules out another: legal form
 * against kind of income, tax statement, accounting standard and the option for corporate tax.
 * Most conditions join a gate or a test of one position with a test of a second, and .at points to
 * the position whose answer is refused. The first entry reads the header of the user data and goes
 * to the ndh folder, the others belong to gcd. The last ones refuse a position outright as soon as
 * it is filled.
 */
#include "rules/generated/frame/Gates.h"
#include "rules/generated/notallowed/NotAllowedRules.h"

namespace vexo_bilanz_13 {

namespace {

/// The legal forms whose income is trade income by law.
constexpr std::string_view tradersByLaw[] = {"legalStatus.AG",  "legalStatus.EG",   "legalStatus.GMBH",
                                             "legalStatus.KOG", "legalStatus.REIT", "legalStatus.SCE",
                                             "legalStatus.SE",  "legalStatus.KGAA"};

// The legal forms for which the option for corporate tax may be 'true'. The check uses
// emptyOrNoneOf, so the option is also refused when no legal form is given: 'legalStatus.KG'
// passes, 'legalStatus.GMBH' and an empty position do not. Entries are whole values, which is why
// 'Other.MUN' stands here without the usual 'legalStatus.' in front. The list shares no entry with
// tradersByLaw, so a form is held to trade income or may opt, but not both.
constexpr std::string_view formsThatMayOpt[] = {"legalStatus.AGKG", "legalStatus.AGOHG", "legalStatus.EWI",
                                                "legalStatus.GKG",  "legalStatus.GOHG",  "legalStatus.KG",
                                                "legalStatus.OHG",  "Other.MUN",         "legalStatus.PG"};

// The one accounting standard accepted in two situations: for the statement of a single partner,
// and for a company that opts for corporate tax. The second check goes through emptyOrNoneOf with
// a list of one, so that a missing standard is refused there too. Both report at
// accountingStandard, under different codes.
constexpr std::string_view taxBalanceSheet = "accountingStandard.AO";

// This is the position that marks the name as reported without a value, so filled() on it means
// that there is no name. Two rules rely on that reversal, and replacing it by empty() on the name
// itself would be a different test. Their texts call this state 'nicht werthaltig berichtet'.
constexpr Field partnershipNameNil = "gcd:genInfo.report.id.accordingTo.name.NIL";

} // namespace

// The two rules on the kind of tax statement exclude each other through typePG. With typePG empty
// and typeEU or typeKSt filled, giving a kind of tax statement without a partnership name is
// refused. With typePG filled it is the other way round: leaving both the kind and the name
// without a value is refused, except for 'legalStatus.KGAA'. A partner's own statement is then
// held to the legal form 'legalStatus.MU' and to taxBalanceSheet by two separate entries, so both
// can be reported for the same report.
Rules forbiddenMasterDataRules() {
    // The initializers must keep the order in which the members are declared, so .runs has to
    // stand between .code and .when. It is set only for the shareholders, of whom there can be
    // several: the condition reads its position through row(), while .at takes the plain path. The
    // identification number of the company and that of the partnership named in 'accordingTo_'
    // have the same German text, as the prefix is left out of it; .id, .code and .at tell the two
    // apart.
    return {
        {.id = "mvk_UnerlaubterEmpfaengerTyp",
         .folder = ndh,
         .code = "170205015",
         .when = isNot("ndh:Empfaenger_id", "F"),
         .at = "ndh:Empfaenger_id",
         .text =
             "Das 'id'-Attribut des 'Empfaenger'-Elements im Nutzdaten-Header wurde mit einem unzulässigen Wert belegt. Der einzige zulässige Wert ist 'F'."},
        {.id = "mvk_UnerlaubteAngabeFertigstellungsstatusBerichtsart",
         .folder = gcd,
         .code = "170405011",
         .when = is("gcd:genInfo.report.id.reportStatus", "reportStatus.E") &&
                 emptyOrNoneOf("gcd:genInfo.report.id.reportType", {"reportType.JA", "reportType.S"}),
         .at = "gcd:genInfo.report.id.reportStatus",
         .text =
             "Die Position 'genInfo.report.id.reportStatus.reportStatus.E' wurde werthaltig berichtet, obwohl weder 'genInfo.report.id.reportType.reportType.JA' noch 'genInfo.report.id.reportType.reportType.S' werthaltig angegeben ist."},
        {.id = "mvk_UnerlaubteAngabeAusweisBilanzgewinn",
         .folder = gcd,
         .code = "170405038",
         .when = (is(statementType, "statementType.EB") || partnerStatement || soleProprietor) &&
                 isNot(endsWithBalanceProfit, "false"),
         .at = endsWithBalanceProfit,
         .text =
             "Die Position 'genInfo.report.id.incomeStatementendswithBalProfit' wurde mit einem anderen Wert als 'false' berichtet. Dies ist bei der gegebenen Belegung von 'genInfo.report.id.statementType' bzw. 'genInfo.report.id.statementType.tax' bzw. 'genInfo.company.id.legalStatus' nicht zulässig."},
        {.id = "mvk_UnerlaubteAngabeEinkunftsartRechtsform",
         .folder = gcd,
         .code = "170405037",
         .when = oneOf(legalStatus, tradersByLaw) &&
                 isNot("gcd:genInfo.company.id.incomeClassification", "incomeClassification.trade"),
         .at = "gcd:genInfo.company.id.incomeClassification",
         .text =
             "Die Position 'genInfo.company.id.incomeClassification' wurde mit einem anderen Wert als 'genInfo.company.id.incomeClassification.trade' berichtet. Dies ist bei der gegebenen Belegung von 'genInfo.company.id.legalStatus' nicht zulässig."},

        // The kind of tax statement is for partnerships. That of one partner is a co-entrepreneur's tax balance sheet.
        {.id = "mvk_UnerlaubteAngabeBilanzartSteuerlichNichtPersonengesellschaft",
         .folder = gcd,
         .code = "170205063",
         .when = filled(legalStatus) && empty(typePG) && (filled(typeEU) || filled(typeKSt)) &&
                 filled(taxStatementType) && filled(partnershipNameNil),
         .at = taxStatementType,
         .text =
             "Die Position 'genInfo.report.id.statementType.tax' wurde werthaltig, die Position 'genInfo.report.id.accordingTo.name' nicht werthaltig berichtet. Dies ist bei der vorliegenden Ausprägung von 'genInfo.company.id.legalStatus' nicht zulässig."},
        {.id = "mvk_UnerlaubterLeerwertBilanzartSteuerlichPersonengesellschaft",
         .folder = gcd,
         .code = "170205027",
         .when = filled(typePG) && isNot(legalStatus, "legalStatus.KGAA") &&
                 filled("gcd:genInfo.report.id.statementType.tax.NIL") && filled(partnershipNameNil),
         .at = "gcd:genInfo.report.id.statementType.tax.NIL",
         .text =
             "Die Positionen 'genInfo.report.id.statementType.tax' und 'genInfo.report.id.accordingTo.name' wurden beide nicht werthaltig berichtet. Dies ist bei der vorliegenden Ausprägung von 'genInfo.company.id.legalStatus' nicht zulässig."},
        {.id = "mvk_UnerlaubteAngabeRechtsformSonderBzwErgaenzungsbilanz",
         .folder = gcd,
         .code = "170205043",
         .when = partnerStatement && isNot(legalStatus, "legalStatus.MU"),
         .at = legalStatus,
         .text =
             "Die Angabe zur Position 'genInfo.company.id.legalStatus' ist bei der vorliegenden Ausprägung von 'genInfo.report.id.statementType.tax' nicht zulässig."},
        {.id = "mvk_UnerlaubteAngabeBilanzierungsstandardSonderBzwErgaenzungsbilanz",
         .folder = gcd,
         .code = "170405029",
         .when = partnerStatement && isNot(accountingStandard, taxBalanceSheet),
         .at = accountingStandard,
         .text =
             "Die Angabe zur Position 'genInfo.report.id.accountingStandard' ist bei der vorliegenden Ausprägung von 'genInfo.report.id.statementType.tax' nicht zulässig."},

        // The option for corporate tax.
        {.id = "mvk_UnerlaubteAngabeKoerperschaftsbesteuerungRechtsform",
         .folder = gcd,
         .code = "170405166",
         .when = optsForCorporateTax && emptyOrNoneOf(legalStatus, formsThatMayOpt),
         .at = corporateTaxOption,
         .text =
             "Die Position 'genInfo.company.id.optionKStGs1a' wurde mit 'true' angegeben. Dies ist bei der gegebenen Belegung von 'genInfo.company.id.legalStatus' nicht zulässig."},
        {.id = "mvk_UnerlaubteAngabeBilanzierungsstandardKoerperschaftsbesteuerung",
         .folder = gcd,
         .code = "170405167",
         .when = optsForCorporateTax && emptyOrNoneOf(accountingStandard, {taxBalanceSheet}),
         .at = accountingStandard,
         .text =
             "Die Position 'genInfo.report.id.accountingStandard' wurde nicht mit 'genInfo.report.id.accountingStandard.accountingStandard.AO' angegeben. Dies ist bei der Belegung von 'genInfo.company.id.optionKStGs1a' mit 'true' nicht zulässig."},
        {.id = "mvk_UnerlaubteAngabeBrancheEBVKoerperschaftsbesteuerung",
         .folder = gcd,
         .code = "170405168",
         .when = optsForCorporateTax && filled("gcd:genInfo.report.id.specialAccountingStandard.EBV"),
         .at = "gcd:genInfo.report.id.specialAccountingStandard.EBV",
         .text =
             "Die Position 'genInfo.report.id.specialAccountingStandard.EBV' wurde werthaltig angegeben. Dies ist bei der Belegung von 'genInfo.company.id.optionKStGs1a' mit 'true' nicht zulässig."},

        // No economic identification number is accepted.
        {.id = "mvk_UnerlaubteAngabeWIDUnternehmen",
         .folder = gcd,
         .code = "170205004",
         .when = filled("gcd:genInfo.company.id.idNo.type.companyId.STWID"),
         .at = "gcd:genInfo.company.id.idNo.type.companyId.STWID",
         .text = "Angaben zur Positon 'genInfo.company.id.idNo.type.companyId.STWID' sind nicht zulässig."},
        {.id = "mvk_UnerlaubteAngabeWIDMutterunternehmen",
         .folder = gcd,
         .code = "170205055",
         .when = filled("gcd:genInfo.company.id.parent.idNo.type.companyId.STWID"),
         .at = "gcd:genInfo.company.id.parent.idNo.type.companyId.STWID",
         .text = "Angaben zur Positon 'genInfo.company.id.parent.idNo.type.companyId.STWID' sind nicht zulässig."},
        {.id = "mvk_UnerlaubteAngabeWIDGesamthand",
         .folder = gcd,
         .code = "170205056",
         .when = filled("gcd:accordingTo_genInfo.company.id.idNo.type.companyId.STWID"),
         .at = "gcd:accordingTo_genInfo.company.id.idNo.type.companyId.STWID",
         .text = "Angaben zur Positon 'genInfo.company.id.idNo.type.companyId.STWID' sind nicht zulässig."},
        {.id = "mvk_UnerlaubteAngabeWIDGesellschafter",
         .folder = gcd,
         .code = "170205003",
         .runs = eachRow,
         .when = filled(row("gcd:genInfo.company.id.shareholder.WID")),
         .at = "gcd:genInfo.company.id.shareholder.WID",
         .text = "Angaben zur Positon 'genInfo.company.id.shareholder.WID' sind nicht zulässig."},
    };
}

} // namespace vexo_bilanz_13
