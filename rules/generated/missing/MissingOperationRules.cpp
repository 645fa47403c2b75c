/*
 * Builds the rules on taxable business operations and on merchant vessels. They check that the
 * transmission option fits the body, that the operations table has a first row where one is
 * needed, and that rows naming an operation are complete. Rules with `.runs = eachRow` look at the
 * current row through row(); the others look at single cells. The two gates decide by statement
 * type whether balance sheets or income statements are asked for. The remaining rules tie a
 * taxable income to its determination.
 */
#include "rules/generated/frame/Gates.h"
#include "rules/generated/missing/MissingDataRules.h"

namespace vexo_bilanz_13 {

namespace {

// Needs a reported statement type, because oneOf fails for an empty cell. Without one, the rules
// built on this gate ask for no balance sheet.
constexpr Gate tableNeedsBalanceSheets{[] { return filesOperationsTable && oneOf(statementType, openingStatements); }};
// Covers the other statement types and, through emptyOrNoneOf, the empty one, so at most one of
// the two gates holds. A type that has failed the formal check satisfies neither, and the rules
// built on the gates then stay silent.
constexpr Gate tableNeedsIncomeStatements{
    [] { return filesOperationsTable && emptyOrNoneOf(statementType, openingStatements); }};

// Meant for rules that run for eachRow, since row() takes its index from the state. A row without
// a balance sheet does not fire here; where balance sheets are required, the rule with code
// 170405040 reports it.
Condition balanceSheetLacks(Field total) {
    // All three cells share one row number. If row 2 has a key and a balance sheet but no total,
    // the condition holds at row 2, even when the total is filled in row 1.
    return filled(row(operationKey)) && filled(row(operationBalanceSheet)) && empty(row(total));
}

} // namespace

// The first-row rules use bare fields and thus see row 1 only. They need an empty key there, while
// the per-row rules need a filled one, so at row 1 the two kinds exclude each other. If row 1 has
// a key but no balance sheet, just the per-row rule can fire. The per-row rule for income
// statements also requires generalScheme, which its first-row counterpart does not.
Rules missingOperationRules() {
    // The first entry reports a value that should not be there: the option is filled although
    // taxableBusiness is empty or not one of bodiesWithOperations. The income rules at the end
    // work in two steps, one needing an empty income and the next a filled one. If income and
    // determination are both missing, just the income is reported; once it is filled, the missing
    // determination is.
    return {
        {.id = "mvk_FehlendeAngabeGeschaeftsbetriebUebemittlungsvariante",
         .folder = gcd,
         .code = "170205083",
         .when = filled(transmissionOption) && emptyOrNoneOf(taxableBusiness, bodiesWithOperations),
         .at = transmissionOption,
         .text =
             "Es liegt eine werthaltige Angabe zur Position 'genInfo.company.id.transmissionOptionofCorpWithSpecialCaseProfitDetermination' vor, obwohl die Position 'genInfo.company.id.entityWithTaxablePurposeBusiness' nicht mit einem entsprechenden Wert berichtet wird."},

        // The table has a first row ...
        {.id = "mvk_FehlendeZeileTabelleBilanzUebermittlungsvarianteEroeffLiquid",
         .folder = gcd,
         .code = "170405039",
         .when = tableNeedsBalanceSheets && empty(operationKey) && empty(operationBalanceSheet),
         .at = transmissionOption,
         .text =
             "Es liegt keine werthaltige Angabe zur Position 'DeterminationOfTaxableIncomeSpec.forProfitOrganisationsAndUtilities.balanceSheet.valueOfItem' vor. Dies ist bei der gegebenen Belegung von 'genInfo.report.id.statementType' und 'genInfo.company.id.transmissionOptionofCorpWithSpecialCaseProfitDetermination' nicht zulässig."},
        {.id = "mvk_FehlendeZeileTabelleGuVUebermittlungsvariante",
         .folder = gcd,
         .code = "170205009",
         .when = tableNeedsIncomeStatements && empty(operationKey) && empty(operationIncomeStatement),
         .at = transmissionOption,
         .text =
             "Es liegt keine werthaltige Angabe zur Position 'DeterminationOfTaxableIncomeSpec.forProfitOrganisationsAndUtilities.IncomeStatement.valueOfItem' vor. Dies ist bei der gegebenen Belegung von 'genInfo.report.id.statementType' und 'genInfo.company.id.transmissionOptionofCorpWithSpecialCaseProfitDetermination' nicht zulässig."},

        // ... and each of its operations is complete.
        {.id = "mvk_FehlendeAngabeTabelleBilanzUebermittlungsvarianteEroeffLiquid",
         .folder = gcd,
         .code = "170405040",
         .runs = eachRow,
         .when = filled(row(operationKey)) && tableNeedsBalanceSheets && empty(row(operationBalanceSheet)),
         .at = operationKey,
         .text =
             "Für den Geschäftsbetrieb '$gcd:genInfo.company.id.entityWithTaxablePurposeBusiness.bgAKey@-2@1@e.Wert$' liegt keine werthaltige Angabe zur Position 'DeterminationOfTaxableIncomeSpec.forProfitOrganisationsAndUtilities.balanceSheet.valueOfItem' vor. Dies ist bei der gegebenen Belegung von 'genInfo.report.id.statementType' und 'genInfo.company.id.transmissionOptionofCorpWithSpecialCaseProfitDetermination' nicht zulässig."},
        {.id = "mvk_FehlendeAngabeTabelleGuVUebermittlungsvariante",
         .folder = gcd,
         .code = "170205099",
         .runs = eachRow,
         .when = generalScheme && filled(row(operationKey)) && tableNeedsIncomeStatements &&
                 empty(row(operationIncomeStatement)),
         .at = operationKey,
         .text =
             "Für den Geschäftsbetrieb '$gcd:genInfo.company.id.entityWithTaxablePurposeBusiness.bgAKey@-2@1@e.Wert$' liegt keine werthaltige Angabe zur Position 'DeterminationOfTaxableIncomeSpec.forProfitOrganisationsAndUtilities.IncomeStatement.valueOfItem' vor. Dies ist bei der gegebenen Belegung von 'genInfo.report.id.statementType' und 'genInfo.company.id.transmissionOptionofCorpWithSpecialCaseProfitDetermination' nicht zulässig."},
        {.id = "mvk_FehlendeAngabeSummeAktivaGeschaeftsbetrieb",
         .folder = hgb,
         .code = "170205033",
         .runs = eachRow,
         .when = balanceSheetLacks("gaap:taxPurpBus.bs.ass"),
         .at = operationBalanceSheet,
         .text =
             "Für den Geschäftsbetrieb '$gcd:genInfo.company.id.entityWithTaxablePurposeBusiness.bgAKey@-2@1@e.Wert$' liegen werthaltige Angaben im Bereich 'Bilanz' vor, nicht jedoch zur Position 'bs.ass'."},
        {.id = "mvk_FehlendeAngabeSummePassivaGeschaeftsbetrieb",
         .folder = hgb,
         .code = "170205034",
         .runs = eachRow,
         .when = balanceSheetLacks("gaap:taxPurpBus.bs.eqLiab"),
         .at = operationBalanceSheet,
         .text =
             "Für den Geschäftsbetrieb '$gcd:genInfo.company.id.entityWithTaxablePurposeBusiness.bgAKey@-2@1@e.Wert$' liegen werthaltige Angaben im Bereich 'Bilanz' vor, nicht jedoch zur Position 'bs.eqLiab'."},

        // Without the table, the taxable income is stated together with its determination.
        {.id = "mvk_FehlendeAngabeSteuerlicherGewinnUebermittlungsvarianteFormlos",
         .folder = hgb,
         .code = "170205096",
         .when = oneOf(transmissionOption, option::withAdjustments) && empty(operationsIncome),
         .at = operationsIncome,
         .text =
             "Die Position 'DeterminationOfTaxableIncomeSpec.forProfitOrganization.taxableIncome' wurde nicht werthaltig angegeben. Dies ist bei der gegebenen Belegung von 'genInfo.company.id.transmissionOptionofCorpWithSpecialCaseProfitDetermination' nicht zulässig."},
        {.id = "mvk_FehlendeAngabeSteuerlicheGewinnermittlungGeschaeftsbetriebe",
         .folder = hgb,
         .code = "170205068",
         .when = filled(operationsIncome) && empty(operationsDetermination),
         .at = operationsIncome,
         .text =
             "Es wurde ein steuerlicher Gewinn ausgewiesen (Position 'DeterminationOfTaxableIncomeSpec.forProfitOrganization.taxableIncome'), ohne Angaben zur Gewinnermittlung zu machen (Position 'DeterminationOfTaxableIncomeSpec.forProfitOrganization.determinationOfTaxableIncome')."},

        // So is that from merchant vessels.
        {.id = "mvk_FehlendeAngabeSteuerlicherGewinnHandelsschiffe",
         .folder = hgb,
         .code = "170405032",
         .when = is(taxableBusiness, merchantVessels) && empty(vesselsIncome),
         .at = taxableBusiness,
         .text =
             "Die Position 'DeterminationOfTaxableIncomeSpec.merchantVessels.taxableIncome' wurde nicht werthaltig berichtet. Dies ist bei der gegebenen Belegung der Position 'genInfo.company.id.entityWithTaxablePurposeBusiness' nicht zulässig."},
        {.id = "mvk_FehlendeAngabeSteuerlicheGewinnermittlungHandelsschiffe",
         .folder = hgb,
         .code = "170405012",
         .when = filled(vesselsIncome) && empty(vesselsDetermination),
         .at = vesselsIncome,
         .text =
             "Es wurde ein steuerlicher Gewinn ausgewiesen (Position 'DeterminationOfTaxableIncomeSpec.merchantVessels.taxableIncome'), ohne Angaben zur Gewinnermittlung zu machen (Position 'DeterminationOfTaxableIncomeSpec.merchantVessels.determinationOfTaxableIncome')."},
    };
}

} // namespace vexo_bilanz_13
