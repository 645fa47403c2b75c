/*
 * Builds the rules on partners: how many may be listed, how a share is given, which group suits
 * the legal form, and who may have special balance sheets or capital accounts. Apart from the
 * check on the number of partners, the rules run for each row and read the partner's fields
 * through row(), so that the values compared belong together. Two private helpers carry the shared
 * conditions. They exclude each other: outsider holds for the groups in outsiders, and
 * groupIsForeignTo lets exactly those groups off.
 */
#include "rules/generated/frame/Gates.h"
#include "rules/generated/notallowed/NotAllowedRules.h"

namespace vexo_bilanz_13 {

namespace {

// The two share rules mirror each other, and each points to the half that is there. A row with a
// numerator of 1 and no denominator meets 170405026 and is reported at this field, while a row
// with both halves or with neither meets no share rule.
constexpr Field numerator = "gcd:genInfo.company.id.shareholder.ShareDivideKey.numerator";
// A row that has this half alone meets 170405027 and is reported here.
constexpr Field denominator = "gcd:genInfo.company.id.shareholder.ShareDivideKey.denominator";

/// Those who take part indirectly or no longer, and so hold no capital.
constexpr std::string_view outsiders[] = {"group.indirectPartner", "group.resignedPartnerAndSuccessorOrAssign"};

// Reads the group of the current row, so a rule that uses this gate also needs .runs = eachRow, as
// the three below have. A group added to outsiders is let off the check against the legal form and
// falls under these three rules instead.
constexpr Gate outsider{[] { return oneOf(row(shareholderGroup), outsiders); }};

/// Every partnership may have outsiders beside the groups of its form.
Condition groupIsForeignTo(const Literals& forms, const Literals& groups) {
    // All the tests must hold together. An empty corporateTaxOption counts like "false", while
    // "true" switches the check off. For legalStatus.KG with no option,
    // group.genPartnerPersLiableOHG is in neither the KG list nor outsiders, so the rule holds.
    // With group.limPartner it does not, and with group.indirectPartner the last test prevents it.
    return oneOf(legalStatus, forms) && (empty(corporateTaxOption) || is(corporateTaxOption, "false")) &&
           noneOf(row(shareholderGroup), groups) && noneOf(row(shareholderGroup), outsiders);
}

} // namespace

// The codes 170405042 and 170205042 differ only in their fourth digit but belong to different
// checks. The first goes by the partner's group and tests sumYearEnd.reported, the second goes by
// the legal form and tests sumYearEnd.valueReported.
Rules forbiddenShareholderRules() {
    // Where .runs is left out, the default of Rule applies; where it is set, it must stand between
    // .code and .when to match the order of the members. The first rule compares with > 1, so one
    // partner is accepted and two are refused. For outsiders the two balance sheet flags are held
    // to opposite values: SpecialBalanceRequired "true" and extensionRequired "false" pass, the
    // reverse is refused. Some messages name their field again between dollar signs, so a changed
    // path has to be changed there as well.
    return {
        {.id = "mvk_ZuvieleZeilenGesellschafterSonderBzwErgaenzungsbilanz",
         .folder = gcd,
         .code = "170405030",
         .when = partnerStatement && count(rows({shareholderName, shareholderNameNil})) > 1,
         .at = taxStatementType,
         .text =
             "Der Datensatz enthält mehr als einen Eintrag vom Typ 'genInfo.company.id.shareholder'. Dies ist bei der bei der vorliegenden Ausprägung von 'genInfo.report.id.statementType.tax' nicht zulässig."},

        // A share is a fraction.
        {.id = "mvk_UnerlaubteAngabeGesellschafterBeteiligungsschluesselNurZaehler",
         .folder = gcd,
         .code = "170405026",
         .runs = eachRow,
         .when = filled(row(numerator)) && empty(row(denominator)),
         .at = numerator,
         .text =
             "In einem Tupel vom Typ 'genInfo.company.id.shareholder.ShareDivideKey' liegt eine werthaltige Angabe zu 'genInfo.company.id.shareholder.ShareDivideKey.numerator' vor, nicht jedoch zu 'genInfo.company.id.shareholder.ShareDivideKey.denominator'."},
        {.id = "mvk_UnerlaubteAngabeGesellschafterBeteiligungsschluesselNurNenner",
         .folder = gcd,
         .code = "170405027",
         .runs = eachRow,
         .when = filled(row(denominator)) && empty(row(numerator)),
         .at = denominator,
         .text =
             "In einem Tupel vom Typ 'genInfo.company.id.shareholder.ShareDivideKey' liegt eine werthaltige Angabe zu 'genInfo.company.id.shareholder.ShareDivideKey.denominator' vor, nicht jedoch zu 'genInfo.company.id.shareholder.ShareDivideKey.numerator'."},

        // The group of a partner suits the legal form.
        {.id = "mvk_UnerlaubteAngabeGesellschaftergruppeRechtsformKG",
         .folder = gcd,
         .code = "170405105",
         .runs = eachRow,
         .when = groupIsForeignTo({"legalStatus.KG", "legalStatus.AGKG", "legalStatus.GKG"},
                                  {"group.genPartnerFullyLiable", "group.genPartnerTrustee", "group.limPartner",
                                   "group.limPartnerOther", "group.limPartnerTrustee", "group.trusteeForLimPartner"}),
         .at = shareholderGroup,
         .text =
             "Für einen Gesellschafter wird 'genInfo.company.id.shareholder.group' mit '$gcd:genInfo.company.id.shareholder.group@-2@1@e.Wert$' berichtet. Dies ist bei der gegebenen Belegung von 'genInfo.company.id.legalStatus' nicht zulässig."},
        {.id = "mvk_UnerlaubteAngabeGesellschaftergruppeRechtsformOHG",
         .folder = gcd,
         .code = "170405104",
         .runs = eachRow,
         .when = groupIsForeignTo({"legalStatus.OHG", "legalStatus.AGOHG", "legalStatus.GOHG"},
                                  {"group.genPartnerPersLiableOHG", "group.genPartnerTrustee"}),
         .at = shareholderGroup,
         .text =
             "Für einen Gesellschafter wird 'genInfo.company.id.shareholder.group' mit '$gcd:genInfo.company.id.shareholder.group@-2@1@e.Wert$' berichtet. Dies ist bei der gegebenen Belegung von 'genInfo.company.id.legalStatus' nicht zulässig."},

        // An outsider has a special balance sheet, but no supplementary one and no capital account.
        {.id = "mvk_UnerlaubteAngabeGesellschafterBenoetigtSonderbilanz",
         .folder = gcd,
         .code = "170405035",
         .runs = eachRow,
         .when = listsItsPartners && outsider &&
                 isNot(row("gcd:genInfo.company.id.shareholder.SpecialBalanceRequired"), "true"),
         .at = "gcd:genInfo.company.id.shareholder.SpecialBalanceRequired",
         .text =
             "Für einen der Gruppe '$gcd:genInfo.company.id.shareholder.group@-2@1@e.Wert$' zugeordneten Gesellschafter wurde die Position 'genInfo.company.id.shareholder.SpecialBalanceRequired' mit dem Wert '$gcd:genInfo.company.id.shareholder.SpecialBalanceRequired@-2@1@e.Wert$' berichtet."},
        {.id = "mvk_UnerlaubteAngabeGesellschafterBenoetigtErgaenzungsbilanz",
         .folder = gcd,
         .code = "170405034",
         .runs = eachRow,
         .when = listsItsPartners && outsider &&
                 isNot(row("gcd:genInfo.company.id.shareholder.extensionRequired"), "false"),
         .at = "gcd:genInfo.company.id.shareholder.extensionRequired",
         .text =
             "Für einen der Gruppe '$gcd:genInfo.company.id.shareholder.group@-2@1@e.Wert$' zugeordneten Gesellschafter wurde die Position 'genInfo.company.id.shareholder.extensionRequired' mit dem Wert '$gcd:genInfo.company.id.shareholder.extensionRequired@-2@1@e.Wert$' berichtet."},
        {.id = "mvk_UnerlaubteAngabeTabelleEigenkapitalkontenGesellschaftergruppe",
         .folder = gcd,
         .code = "170405042",
         .runs = eachRow,
         .when = outsider && filled(row(shareholderId)) &&
                 filled(row("gaap:table.kke.sumEquityAccounts.sumYearEnd.reported")),
         .at = "gaap:table.kke.sumEquityAccounts.sumYearEnd.reported",
         .text =
             "Für den Gesellschafter mit dem Schlüsselwert '$gcd:genInfo.company.id.shareholder.id@-2@1@e.Wert$' wurde die Position '$gaap:table.kke.sumEquityAccounts.sumYearEnd.reported@-2@1@e.Wert$' berichtet. Dies ist aufgrund der Zuordnung des Gesellschafters zur Gruppe '$gcd:genInfo.company.id.shareholder.group@-2@1@e.Wert$' nicht zulässig."},

        // Only partnerships have capital accounts.
        {.id = "mvk_UnerlaubteAngabeTabelleEigenkapitalkontenRechtsform",
         .folder = gcd,
         .code = "170205042",
         .runs = eachRow,
         .when = filled(legalStatus) && (filled(typeEU) || filled(typeKSt)) &&
                 filled(row("gaap:table.kke.sumEquityAccounts.sumYearEnd.valueReported")),
         .at = "gaap:table.kke.sumEquityAccounts.sumYearEnd.valueReported",
         .text =
             "Die Position '$gaap:table.kke.sumEquityAccounts.sumYearEnd.valueReported@-2@1@e.Wert$' wurde werthaltig berichtet. Dies ist bei der vorliegenden Ausprägung von 'genInfo.company.id.legalStatus' nicht zulässig."},
    };
}

} // namespace vexo_bilanz_13
