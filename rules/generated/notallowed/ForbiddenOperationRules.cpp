/*
 * Builds the checks on corporations and public bodies with special ways of determining profit, and
 * on what they may then report. The kind of business limits the transmission option, and the two
 * together decide whether the table of operations, or the taxable income without a table, may
 * appear. Checks on the choices themselves and on the presence of the table go to the gcd folder;
 * those on reported amounts go to hgb. The table checks share hasTable and report at operationKey,
 * so one misplaced table can be reported for several reasons.
 */
#include "rules/generated/frame/Gates.h"
#include "rules/generated/notallowed/NotAllowedRules.h"

namespace vexo_bilanz_13 {

namespace {

/// The table of operations has a first row.
constexpr Gate hasTable{[] { return filled(operationKey); }};

// Counterpart of the test that forbids the table. With an option from option::withAdjustments the
// table is refused and the two positions for operations are allowed; with another option it is the
// reverse. An empty option counts as filing no adjustments, so taxable income reported without
// choosing an option is refused as well. The gate holds a lambda and is named in conditions
// without a call, just like hasTable.
constexpr Gate filesNoAdjustments{[] { return emptyOrNoneOf(transmissionOption, option::withAdjustments); }};

} // namespace

// Which transmission options are accepted depends on the business. For
// 'entityWithTaxablePurposeBusiness.normal' the option must come from option::withTable; for
// 'taxPrivileged' and 'publicLaw' one from option::all is enough. Both tests use emptyOrNoneOf, so
// a missing option is refused too. The two entries have the same German text and differ by .id and
// .code. Where a text has a path between dollar signs, that part is a placeholder and not wording,
// so it must survive a change of the sentence unaltered.
Rules forbiddenOperationRules() {
    // The table is refused as a whole in three entries, but for opening statements just its income
    // statement is. That entry runs for each row, and needs the row's key as well as its income
    // statement to be filled, so a row with balance sheet values alone passes. For merchant
    // vessels the two entries cover different gaps. An income is refused if the business is empty
    // or something other than merchantVessels. A determination is refused if the income is empty,
    // whatever the business: with both filled and the right business, neither condition holds.
    return {
        // Who may file in which way.
        {.id = "mvk_UnerlaubteAngabeGeschaeftsbetriebNichtKapitalgesellschaft",
         .folder = gcd,
         .code = "170205082",
         .when = taxedThroughItsOwners && oneOf(taxableBusiness, bodiesWithOperations),
         .at = taxableBusiness,
         .text =
             "Die Position 'genInfo.company.id.entityWithTaxablePurposeBusiness' ist werthaltig mit '$gcd:genInfo.company.id.entityWithTaxablePurposeBusiness@-2@1@1.Wert$' angegeben. Dies ist bei der vorliegenden Ausprägung von 'genInfo.company.id.legalStatus' nicht zulässig."},
        {.id = "mvk_UnerlaubteAngabeUebemittlungsvarianteNichtSteuerbeguenstigt",
         .folder = gcd,
         .code = "170205084",
         .when = is(taxableBusiness, "entityWithTaxablePurposeBusiness.normal") &&
                 emptyOrNoneOf(transmissionOption, option::withTable),
         .at = transmissionOption,
         .text =
             "Die Angabe zur Position 'genInfo.company.id.transmissionOptionofCorpWithSpecialCaseProfitDetermination' ist nicht mit dem vorliegenden Wert von 'genInfo.company.id.entityWithTaxablePurposeBusiness' verträglich."},
        {.id = "mvk_UnerlaubteAngabeUebemittlungsvarianteSteuerbeguenstigt",
         .folder = gcd,
         .code = "170205085",
         .when = oneOf(taxableBusiness, {"entityWithTaxablePurposeBusiness.taxPrivileged",
                                         "entityWithTaxablePurposeBusiness.publicLaw"}) &&
                 emptyOrNoneOf(transmissionOption, option::all),
         .at = transmissionOption,
         .text =
             "Die Angabe zur Position 'genInfo.company.id.transmissionOptionofCorpWithSpecialCaseProfitDetermination' ist nicht mit dem vorliegenden Wert von 'genInfo.company.id.entityWithTaxablePurposeBusiness' verträglich."},

        // The table.
        {.id = "mvk_UnerlaubteAngabeTabelleBilanzGuVGeschaeftsbetrieb",
         .folder = gcd,
         .code = "170205097",
         .when = hasTable && emptyOrNoneOf(taxableBusiness, bodiesWithOperations),
         .at = operationKey,
         .text =
             "Es existiert mindestens ein Kontext mit Fakten vom Typ 'DeterminationOfTaxableIncomeSpec.forProfitOrganisationsAndUtilities.balanceSheet.valueOfItem' oder vom Typ 'DeterminationOfTaxableIncomeSpec.forProfitOrganisationsAndUtilities.IncomeStatement.valueOfItem'. Dies ist bei der gegebenen Belegung von 'genInfo.company.id.entityWithTaxablePurposeBusiness' nicht zulässig."},
        {.id = "mvk_UnerlaubteAngabeTabelleBilanzGuVTaxonomie",
         .folder = gcd,
         .code = "170205054",
         .when = hasTable && microEntity,
         .at = operationKey,
         .text =
             "Es existiert mindestens ein Kontext mit Fakten vom Typ 'DeterminationOfTaxableIncomeSpec.forProfitOrganisationsAndUtilities.balanceSheet.valueOfItem' oder vom Typ 'DeterminationOfTaxableIncomeSpec.forProfitOrganisationsAndUtilities.IncomeStatement.valueOfItem'. Dies ist bei der gewählten Kombination von Einstiegsschemata nicht zulässig."},
        {.id = "mvk_UnerlaubteAngabeTabelleBilanzGuVUebermittlungsvariante",
         .folder = gcd,
         .code = "170205098",
         .when = hasTable && oneOf(transmissionOption, option::withAdjustments),
         .at = operationKey,
         .text =
             "Es existiert mindestens ein Kontext mit Fakten vom Typ 'DeterminationOfTaxableIncomeSpec.forProfitOrganisationsAndUtilities.balanceSheet.valueOfItem' oder vom Typ 'DeterminationOfTaxableIncomeSpec.forProfitOrganisationsAndUtilities.IncomeStatement.valueOfItem'. Dies ist bei der gegebenen Belegung von 'genInfo.company.id.transmissionOptionofCorpWithSpecialCaseProfitDetermination' nicht zulässig."},
        {.id = "mvk_UnerlaubteAngabeTabelleGuVEroeffLiquid",
         .folder = hgb,
         .code = "170405041",
         .runs = eachRow,
         .when = filled(row(operationKey)) && oneOf(statementType, openingStatements) &&
                 filled(row(operationIncomeStatement)),
         .at = operationIncomeStatement,
         .text =
             "Für den Geschäftsbetrieb '$gcd:genInfo.company.id.entityWithTaxablePurposeBusiness.bgAKey@-2@1@e.Wert$' liegt eine werthaltige Angabe zur Position 'DeterminationOfTaxableIncomeSpec.forProfitOrganisationsAndUtilities.IncomeStatement.valueOfItem' vor. Dies ist bei der gegebenen Belegung von 'genInfo.report.id.statementType' nicht zulässig."},

        // The taxable income without a table.
        {.id = "mvk_UnerlaubteAngabeSteuerlicherGewinnUebermittlungsvariante",
         .folder = hgb,
         .code = "170405043",
         .when = filled(operationsIncome) && filesNoAdjustments,
         .at = operationsIncome,
         .text =
             "Die Position 'DeterminationOfTaxableIncomeSpec.forProfitOrganization.taxableIncome' wurde werthaltig berichtet. Dies ist bei der gegebenen Belegung der Position 'genInfo.company.id.transmissionOptionofCorpWithSpecialCaseProfitDetermination' nicht zulässig."},
        {.id = "mvk_UnerlaubteAngabeSteuerlicheGewinnermittlungUebermittlungsvariante",
         .folder = hgb,
         .code = "170405044",
         .when = filled(operationsDetermination) && filesNoAdjustments,
         .at = operationsDetermination,
         .text =
             "Die Position 'DeterminationOfTaxableIncomeSpec.forProfitOrganization.determinationOfTaxableIncome' wurde werthaltig berichtet. Dies ist bei der gegebenen Belegung der Position 'genInfo.company.id.transmissionOptionofCorpWithSpecialCaseProfitDetermination' nicht zulässig."},
        {.id = "mvk_UnerlaubteAngabeSteuerlicherGewinnHandelsschiffe",
         .folder = hgb,
         .code = "170405033",
         .when = filled(vesselsIncome) && emptyOrNoneOf(taxableBusiness, {merchantVessels}),
         .at = vesselsIncome,
         .text =
             "Die Position 'DeterminationOfTaxableIncomeSpec.merchantVessels.taxableIncome' wurde werthaltig berichtet. Dies ist bei der gegebenen Belegung der Position 'genInfo.company.id.entityWithTaxablePurposeBusiness' nicht zulässig."},
        {.id = "mvk_UnerlaubteAngabeSteuerlicheGewinnermittlungHandelsschiffe",
         .folder = hgb,
         .code = "170405095",
         .when = filled(vesselsDetermination) && empty(vesselsIncome),
         .at = vesselsDetermination,
         .text =
             "Es wurden Angaben zur steuerlichen Gewinnermittlung gemacht (Position 'DeterminationOfTaxableIncomeSpec.merchantVessels.determinationOfTaxableIncome'), ohne einen Gewinn auszuweisen (Position 'DeterminationOfTaxableIncomeSpec.merchantVessels.taxableIncome')."},
    };
}

} // namespace vexo_bilanz_13
