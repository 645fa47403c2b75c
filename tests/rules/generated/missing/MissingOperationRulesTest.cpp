/*
 * Checks that missingOperationRules() asks for the taxable operations, their statements and their
 * income when the chosen transmission option or kind of business calls for them. Rules about a
 * single operation look at one occurrence at a time, so data in another occurrence does not help.
 */
#include "rules/generated/missing/MissingDataRules.h"
#include "tests/rules/generated/support/Cases.h"

namespace vexo_bilanz_13::test {

TEST(MissingOperationRules, AskForEachTaxableOperation) {
    const Filing table = filing::general.with(
        {{taxableBusiness, "entityWithTaxablePurposeBusiness.normal"}, {transmissionOption, option::tableOnly}});
    // For an opening balance the rules ask for an operation's balance sheet, and otherwise for its
    // income statement.
    const Filing opening = table.with({{statementType, "statementType.EB"}});
    // Occurrence 2 is used on purpose: assets entered in occurrence 1 do not complete this
    // operation's balance sheet.
    const Filing balanceSheet{{operationKey, "Kiosk", 2}, {operationBalanceSheet, "1", 2}};

    // An income of 0.00 is a valid answer and settles 170205096 and 170405032. An income of 1.00
    // in turn calls for an explanation, where any text such as x will do. The first row expects
    // two codes, since the body and table option lacks both at once.
    const std::vector<Case> cases = {
        {{"170205083", "170205009"}, {{transmissionOption, option::bodyAndTable}}, {{transmissionOption, ""}}},
        {{"170205009"},
         table,
         {{operationKey, "Kiosk"}, {operationIncomeStatement, "1"}, {statementType, "statementType.LAB"}}},
        {{"170405039"}, opening, {{operationKey, "Kiosk"}, {operationBalanceSheet, "1"}}},
        {{"170405040"},
         opening.with({{operationKey, "Kiosk"}}),
         {{operationBalanceSheet, "1"}, {statementType, "statementType.E"}}},
        {{"170205099"},
         table.with({{operationKey, "Kiosk"}, {operationIncomeStatement, "1"}, {operationKey, "Bad", 2}}),
         {{operationIncomeStatement, "1", 2}, {branch, "Banken"}}},
        {{"170205033"},
         balanceSheet.with({{"gaap:taxPurpBus.bs.eqLiab", "1.00", 2}, {"gaap:taxPurpBus.bs.ass", "1.00", 1}}),
         {{"gaap:taxPurpBus.bs.ass", "1.00", 2}, {operationKey, "", 2}}},
        {{"170205034"}, balanceSheet.with({{"gaap:taxPurpBus.bs.ass", "1.00", 2}}), {{operationBalanceSheet, "", 2}}},
        {{"170205096"}, table.with({{transmissionOption, option::bodyAndAdjustments}}), {{operationsIncome, "0.00"}}},
        {{"170205068"},
         {{operationsIncome, "1.00"}},
         {{"gaap:DeterminationOfTaxableIncomeSpec.forProfitOrganization.determinationOfTaxableIncome", "x"}}},
        {{"170405032"},
         {{taxableBusiness, "entityWithTaxablePurposeBusiness.merchantVesselsInInternationalTraffic"}},
         {{vesselsIncome, "0.00"}}},
        {{"170405012"},
         {{vesselsIncome, "1.00"}},
         {{"gaap:DeterminationOfTaxableIncomeSpec.merchantVessels.determinationOfTaxableIncome", "x"}}},
    };
    expectCases(missingOperationRules(), cases);
}

} // namespace vexo_bilanz_13::test
