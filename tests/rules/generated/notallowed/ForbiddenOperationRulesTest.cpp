/*
 * Tests which details about separate business operations fit the kind of taxable business, the
 * legal form and the transmission option. The base filings describe a body under public law, once
 * without and once with a named operation. Rows then change one of these conditions or add figures
 * that do not belong to it.
 */
#include "rules/generated/notallowed/NotAllowedRules.h"
#include "tests/rules/generated/support/Cases.h"

namespace vexo_bilanz_13::test {

TEST(ForbiddenOperationRules, OperationsSuitTheWayOfFiling) {
    const Filing body{{taxableBusiness, "entityWithTaxablePurposeBusiness.publicLaw"},
                      {transmissionOption, option::bodyAndTable}};
    // The first row expects no id for this filing as a corporation, so the operation key is
    // allowed here and becomes a finding only through what a row adds.
    const Filing table = body.with({{operationKey, "Kiosk"}});

    // In the row for 170405041 the key and the income statement share number 2. Blanking the key
    // at number 2 settles it although the key Kiosk is still there, so entries are judged by their
    // number and not across the filing. For 170405095 an income of 0.00 is enough to justify the
    // determination, because presence counts and not the amount.
    const std::vector<Case> cases = {
        {{}, table.with(filing::corporation)},
        {{"170205082"}, body.with(filing::partnership), {{legalStatus, "legalStatus.KGAA"}}},
        {{"170205084"},
         {{taxableBusiness, "entityWithTaxablePurposeBusiness.normal"}, {transmissionOption, option::adjustmentsOnly}},
         {{transmissionOption, option::tableOnly}}},
        {{"170205085"}, body.with({{transmissionOption, ""}}), {{transmissionOption, option::adjustmentsOnly}}},
        {{"170205097"}, table.with({{taxableBusiness, merchantVessels}}), {{operationKey, ""}}},
        {{"170205054"}, table.with({{microBilG, "1"}}), {{operationKey, ""}}},
        {{"170205098"}, table.with({{transmissionOption, option::bodyAndAdjustments}})},
        {{"170405041"},
         table.with(
             {{statementType, "statementType.EB"}, {operationKey, "Bad", 2}, {operationIncomeStatement, "1", 2}}),
         {{statementType, "statementType.E"}, {operationKey, "", 2}}},
        {{"170405043"}, body.with({{operationsIncome, "1.00"}}), {{transmissionOption, option::adjustmentsOnly}}},
        {{"170405044"}, {{operationsDetermination, "x"}}, {{transmissionOption, option::bodyAndAdjustments}}},
        {{"170405033"}, {{vesselsIncome, "1.00"}}, {{taxableBusiness, merchantVessels}}},
        {{"170405095"}, {{vesselsDetermination, "x"}}, {{vesselsIncome, "0.00"}}},
    };
    expectCases(forbiddenOperationRules(), cases);
}

} // namespace vexo_bilanz_13::test
