/*
 * Builds the rules on shareholders: whether their entries are complete, whether someone is fully
 * liable, and whether capital accounts and partners match. Rules about one shareholder set .runs
 * to eachRow and read their fields through row(), so that all fields of a condition speak of the
 * same entry. Rules about the filing as a whole leave .runs out and gather their values with
 * rows(). The two styles must not be mixed, since a condition on row() needs a current row to
 * refer to. The small helpers build the conditions, and the table supplies the positions and the
 * texts.
 */
#include "rules/generated/frame/Gates.h"
#include "rules/generated/missing/MissingDataRules.h"

namespace vexo_bilanz_13 {

namespace {

/// The statement of one partner must say who that is.
constexpr Gate namesShareholders{[] { return partnerStatement || listsItsPartners; }};

// The shareholderListed gate comes first, because an empty field alone would also be found in a
// row that holds no shareholder. Use the result only in rules that run for each row. The rule for
// the share key joins it with a second empty() test, so it is raised only if numerator and
// denominator are both left out. The rule for the name does not come through here: it looks for a
// filled shareholderNameNil instead of an empty name.
Condition entryLacks(Field field) {
    return shareholderListed && empty(row(field));
}

// The begin of the fiscal year decides, not its end, and the comparison is strict. A year that
// begins on 1 January 2015 is covered; one that runs from 1 July 2014 to 30 June 2015 is not,
// although it ends later. The gate serves both directions of the match between partners and
// accounts, so moving the date shifts 170405162, 170405163 and 170405003 together.
constexpr Gate capitalAccountsAreDue{[] { return date(fiscalYearBegin) > 2014y / 12 / 31; }};

// Raised for a partner whose key is filled, whose group is one of those given and whose row has no
// value in the given accounts. The groups and the accounts must belong together: only the position
// passed in is read, so a limited partner with values solely under 'unlimitedPartners' is still
// reported by 170405163. A row without a key is passed over here, as the text quotes the key and
// there would be nothing to match the accounts with; the gap itself is the subject of 170205036.
// The opposite case, accounts without a shareholder, is covered by 170405003.
Condition lacksAccounts(const Literals& groups, Field accountsReported) {
    return capitalAccountsAreDue && partnership && filled(row(shareholderId)) && oneOf(row(shareholderGroup), groups) &&
           empty(row(accountsReported));
}

/// The deficit on the assets side has a part that none of these accounts explains.
Condition isInNoAccount(Field partOfDeficit, const Rows& accounts) {
    // Maximum and minimum must both be 0 for the balances to count as all zero. With 0 and -300
    // the maximum is 0 but the minimum is -300, so an account does explain the part and nothing is
    // raised; the maximum alone would overlook it. A sum would not do either, since 500 and -500
    // cancel out. The case without any balance is named separately because there is then no
    // largest or smallest value to compare. Amounts are not matched: one balance of 1 is enough
    // for a part of 10000.
    return generalScheme && withCapitalAccounts && nonZero(uncoveredDeficit) && nonZero(partOfDeficit) &&
           (empty(accounts) || (max(accounts) == 0 && min(accounts) == 0));
}

} // namespace

// The first three rules use namesShareholders and so apply to the statement of a single partner as
// well; group, extension, special balance and share key are asked only under listsItsPartners.
// 170405102 looks over all rows at once, because one shareholder in generalPartners is enough.
// 170405003 admits 'legalStatus.ASG' besides partnerships, unlike lacksAccounts. The reserves rule
// hands over the closing balances of general and limited partners as one set, so a balance in
// either group settles it. The parts of the texts between dollar signs stand for values of the
// row, so they belong in rules that run for each row.
Rules missingShareholderRules() {
    return {
        // The entry of each shareholder is complete.
        {.id = "mvk_FehlendeAngabeGesellschafterName",
         .folder = gcd,
         .code = "170205035",
         .runs = eachRow,
         .when = namesShareholders && filled(row(shareholderNameNil)),
         .at = shareholderNameNil,
         .text =
             "Für einen der Gesellschafter wurde die Position 'genInfo.company.id.shareholder.name' nicht werthaltig angegeben."},
        {.id = "mvk_FehlendeAngabeGesellschafterschluessel",
         .folder = gcd,
         .code = "170205036",
         .runs = eachRow,
         .when = namesShareholders && entryLacks(shareholderId),
         .at = shareholderId,
         .text =
             "Für einen der Gesellschafter wurde die Position 'genInfo.company.id.shareholder.id' nicht oder nicht werthaltig angegeben. Dies ist bei der vorliegenden Ausprägung von 'genInfo.company.id.legalStatus' bzw. 'genInfo.report.id.statementType.tax' nicht zulässig."},
        {.id = "mvk_FehlendeAngabeNummerDesBeteiligten",
         .folder = gcd,
         .code = "170205013",
         .runs = eachRow,
         .when = namesShareholders && entryLacks("gcd:genInfo.company.id.shareholder.currentnumber"),
         .at = "gcd:genInfo.company.id.shareholder.currentnumber",
         .text =
             "Für einen der Gesellschafter wurde die Position 'genInfo.company.id.shareholder.currentnumber' nicht werthaltig berichtet. Dies ist bei der vorliegenden Ausprägung von 'genInfo.company.id.legalStatus' bzw. 'genInfo.report.id.statementType.tax' nicht zulässig."},
        {.id = "mvk_FehlendeAngabeGesellschaftergruppe",
         .folder = gcd,
         .code = "170205037",
         .runs = eachRow,
         .when = listsItsPartners && entryLacks(shareholderGroup),
         .at = shareholderGroup,
         .text =
             "Für einen der Gesellschafter wurde die Position 'genInfo.company.id.shareholder.group' nicht werthaltig angegeben. Dies ist bei der vorliegenden Ausprägung von 'genInfo.company.id.legalStatus' nicht zulässig."},
        {.id = "mvk_FehlendeAngabeGesellschafterBenoetigtErgaenzungsbilanz",
         .folder = gcd,
         .code = "170205038",
         .runs = eachRow,
         .when = listsItsPartners && entryLacks("gcd:genInfo.company.id.shareholder.extensionRequired"),
         .at = "gcd:genInfo.company.id.shareholder.extensionRequired",
         .text =
             "Für einen der Gesellschafter wurde die Position 'genInfo.company.id.shareholder.extensionRequired' nicht werthaltig berichtet. Dies ist bei der vorliegenden Ausprägung von 'genInfo.company.id.legalStatus' nicht zulässig."},
        {.id = "mvk_FehlendeAngabeGesellschafterBenoetigtSonderbilanz",
         .folder = gcd,
         .code = "170205039",
         .runs = eachRow,
         .when = listsItsPartners && entryLacks("gcd:genInfo.company.id.shareholder.SpecialBalanceRequired"),
         .at = "gcd:genInfo.company.id.shareholder.SpecialBalanceRequired",
         .text =
             "Für einen der Gesellschafter wurde die Position 'genInfo.company.id.shareholder.SpecialBalanceRequired' nicht werthaltig berichtet. Dies ist bei der vorliegenden Ausprägung von 'genInfo.company.id.legalStatus' nicht zulässig."},
        {.id = "mvk_FehlendeAngabeGesellschafterBeteiligungsschluessel",
         .folder = gcd,
         .code = "170405028",
         .runs = eachRow,
         .when = listsItsPartners && entryLacks("gcd:genInfo.company.id.shareholder.ShareDivideKey.denominator") &&
                 empty(row("gcd:genInfo.company.id.shareholder.ShareDivideKey.numerator")),
         .at = shareholderName,
         .text =
             "Für einen Gesellschafter wurde weder 'genInfo.company.id.shareholder.ShareDivideKey.numerator' noch 'genInfo.company.id.shareholder.ShareDivideKey.denominator' werthaltig berichtet. Dies ist bei der vorliegenden Ausprägung von 'genInfo.company.id.legalStatus' nicht zulässig."},

        // Someone is fully liable.
        {.id = "mvk_FehlendeZeileGesellschaftergruppeVollhafter",
         .folder = gcd,
         .code = "170405102",
         .when = listsItsPartners && noRowIn(rows(shareholderGroup), generalPartners),
         .at = shareholderGroup,
         .text =
             "Für keinen Gesellschafter ist 'genInfo.company.id.shareholder.group' in einer Ausprägung der Kategorie 'Vollhafter' angegeben. Dies ist bei der gegebenen Belegung von 'genInfo.company.id.legalStatus' nicht zulässig."},

        // Each partner has capital accounts, and each account a partner.
        {.id = "mvk_FehlendeAngabeTabelleEigenkapitalkontenVollhafter",
         .folder = gcd,
         .code = "170405162",
         .runs = eachRow,
         .when = lacksAccounts(
             generalPartners,
             "gaap:table.kke.allKindsOfEquityAccounts.unlimitedPartners.subPos_cube.equityAccounts.valueReported"),
         .at = shareholderId,
         .text =
             "Für den Gesellschafter mit dem Schlüsselwert '$gcd:genInfo.company.id.shareholder.id@-2@1@e.Wert$' liegt im Tabellenbereich der Kapitalkontenentwicklung keine werthaltige Angabe zu einer Ausprägung der Dimension 'dim_kindsOfEquityAccounts' unterhalb von 'table.kke.allKindsOfEquityAccounts.unlimitedPartners' vor. Dies ist aufgrund der Zuordnung des Gesellschafters zur Gruppe '$gcd:genInfo.company.id.shareholder.group@-2@1@e.Wert$' nicht zulässig."},
        {.id = "mvk_FehlendeAngabeTabelleEigenkapitalkontenTeilhafter", .folder = gcd, .code = "170405163", .runs = eachRow, .when = lacksAccounts(limitedPartners, "gaap:table.kke.allKindsOfEquityAccounts.limitedPartners.subPos_cube.equityAccounts.valueReported"), .at = shareholderId, .text = "Für den Gesellschafter mit dem Schlüsselwert '$gcd:genInfo.company.id.shareholder.id@-2@1@e.Wert$' liegt im Tabellenbereich der Kapitalkontenentwicklung keine werthaltige Angabe zu einer Ausprägung der Dimension 'dim_kindsOfEquityAccounts' unterhalb von 'table.kke.allKindsOfEquityAccounts.limitedPartners' vor. Dies ist aufgrund der Zuordnung des Gesellschafters zur Gruppe '$gcd:genInfo.company.id.shareholder.group@-2@1@e.Wert$' nicht zulässig."},
        {.id = "mvk_FehlendeAngabeGesellschafterschluesselTabelleEigenkapitalkonten",
         .folder = gcd,
         .code = "170405003",
         .runs = eachRow,
         .when = capitalAccountsAreDue && (is(legalStatus, "legalStatus.ASG") || partnership) &&
                 filled(row("gaap:table.kke.sumEquityAccounts.sumYearEnd.reported")) &&
                 filled(row("gaap:table.kke.partnerKey")) && empty(row(shareholderId)),
         .at = "gaap:table.kke.sumEquityAccounts.sumYearEnd.reported",
         .text =
             "Für den Gesellschafterschlüsselwert '$gaap:table.kke.partnerKey@-2@1@e.Wert$' wurden Positionen des Hypercubes 'cube.equityAccounts' berichtet (z. B. '$gaap:table.kke.sumEquityAccounts.sumYearEnd.reported@-2@1@e.Wert$'), es existiert aber kein Gesellschaftereintrag mit entsprechender Angabe zur Position 'genInfo.company.id.shareholder.id'."},

        // The accounts explain an uncovered deficit.
        {.id = "mvk_FehlendeAngabeKKAusstEinlageVollhaftUngedFehlbetrJa",
         .folder = hgb,
         .code = "170405174",
         .when = isInNoAccount("gaap:bs.ass.deficitNotCoveredByCapital.unpaidContributionUnlimitedLiablelPartner",
                               rows(closing::unpaidByGeneralPartners)),
         .at = uncoveredDeficit,
         .text =
             "Keiner der für ausstehende Einlagen (Vollhafter) angegebenen Kapitalkonten-Endbestände ist von 0 verschieden. Dies ist bei der gegebenen Belegung von 'bs.eqLiab.equity.deficitNotCoveredByCapital' und 'bs.ass.deficitNotCoveredByCapital.unpaidContributionUnlimitedLiablelPartner' nicht zulässig."},
        {.id = "mvk_FehlendeAngabeKKAusstEinlageTeilhaftUngedFehlbetrJa",
         .folder = hgb,
         .code = "170405177",
         .when = isInNoAccount("gaap:bs.ass.deficitNotCoveredByCapital.unpaidContributionLimitedLiablelPartner",
                               rows(closing::unpaidByLimitedPartners)),
         .at = uncoveredDeficit,
         .text =
             "Keiner der für ausstehende Einlagen (Teilhafter) angegebenen Kapitalkonten-Endbestände ist von 0 verschieden. Dies ist bei der gegebenen Belegung von 'bs.eqLiab.equity.deficitNotCoveredByCapital' und 'bs.ass.deficitNotCoveredByCapital.unpaidContributionLimitedLiablelPartner' nicht zulässig."},
        {.id = "mvk_FehlendeAngabeKKRuecklagGeshaendGebUngedFehlbetrJa",
         .folder = hgb,
         .code = "170405180",
         .when = isInNoAccount("gaap:bs.ass.deficitNotCoveredByCapital.reservesPartnership",
                               rows({closing::reservesOfGeneralPartners, closing::reservesOfLimitedPartners})),
         .at = uncoveredDeficit,
         .text =
             "Keiner der für ausstehende Einlagen (Voll- und Teilhafter) angegebenen Kapitalkonten-Endbestände ist von 0 verschieden. Dies ist bei der gegebenen Belegung von 'bs.ass.deficitNotCoveredByCapital.reservesPartnership' nicht zulässig."},
    };
}

} // namespace vexo_bilanz_13
