/*
 * Tests combinations of master data that exclude one another, such as a statement type with a
 * legal form or an accounting standard. A row sets up one conflict and then lists the values that
 * dissolve it from either side. The filing that opts for corporate tax is correct as it stands,
 * and its rows spoil one condition at a time.
 */
#include "rules/generated/notallowed/NotAllowedRules.h"
#include "tests/rules/generated/support/Cases.h"

namespace vexo_bilanz_13::test {

TEST(ForbiddenMasterDataRules, StatementsGoTogether) {
    constexpr Field nameNil = "gcd:genInfo.report.id.accordingTo.name.NIL";
    // This tax statement type conflicts with different things in turn: a balance profit, a
    // partnership as legal form, and an accounting standard other than the accepted one.
    const Filing ofPartner{{taxStatementType, "statementTypeTax.EB"}};
    // The option needs a legal form and an accounting standard that go with it, and both are given
    // here. The last row expects no id for this filing, so the findings for 170405166 to 170405168
    // come from what their rows change.
    const Filing opting =
        filing::partnership.with({{corporateTaxOption, "true"}, {accountingStandard, "accountingStandard.AO"}});

    // The id 170405038 has three rows because a balance profit is refused for three separate
    // reasons: the sole proprietor, the opening statement type and the partner's tax statement.
    // The STWID and WID rows need no other data, so a filled number is enough for a finding, also
    // for a shareholder at number 3. The NIL marker for the same number is accepted, as the last
    // row shows.
    const std::vector<Case> cases = {
        {{"170205015"}, {{"ndh:Empfaenger_id", "L"}}, {{"ndh:Empfaenger_id", "F"}}},
        {{"170405011"},
         {{"gcd:genInfo.report.id.reportStatus", "reportStatus.E"}},
         {{"gcd:genInfo.report.id.reportType", "reportType.JA"},
          {"gcd:genInfo.report.id.reportType", "reportType.S"},
          {"gcd:genInfo.report.id.reportStatus", "reportStatus.V"}}},
        {{"170405038"},
         filing::soleProprietor.with({{endsWithBalanceProfit, "true"}}),
         {{endsWithBalanceProfit, "false"}, {typeKSt, "1"}}},
        {{"170405038"},
         {{statementType, "statementType.EB"}, {endsWithBalanceProfit, "true"}},
         {{statementType, "statementType.LAB"}}},
        {{"170405038"}, ofPartner.with({{endsWithBalanceProfit, "true"}})},
        {{"170405037"},
         filing::corporation.with(
             {{"gcd:genInfo.company.id.incomeClassification", "incomeClassification.selfEmployment"}}),
         {{"gcd:genInfo.company.id.incomeClassification", "incomeClassification.trade"},
          {legalStatus, "legalStatus.KG"}}},
        {{"170205063"},
         filing::corporation.with({{taxStatementType, "statementTypeTax.GHB"}, {nameNil, "1"}}),
         {{nameNil, ""}, {typePG, "1"}}},
        {{"170205027"},
         filing::partnership.with({{"gcd:genInfo.report.id.statementType.tax.NIL", "1"}, {nameNil, "1"}}),
         {{nameNil, ""}, {legalStatus, "legalStatus.KGAA"}}},
        {{"170205043"}, ofPartner.with(filing::partnership), {{legalStatus, "legalStatus.MU"}, {legalStatus, ""}}},
        {{"170405029"},
         ofPartner.with({{accountingStandard, "accountingStandard.HGBM"}}),
         {{accountingStandard, "accountingStandard.AO"}, {accountingStandard, ""}}},
        {{"170405166"}, opting.with({{legalStatus, ""}}), {{legalStatus, "Other.MUN"}, {corporateTaxOption, "false"}}},
        {{"170405167"}, opting.with({{accountingStandard, ""}}), {{corporateTaxOption, ""}}},
        {{"170405168"},
         opting.with({{"gcd:genInfo.report.id.specialAccountingStandard.EBV", "x"}}),
         {{corporateTaxOption, "false"}}},
        {{"170205004"}, {{"gcd:genInfo.company.id.idNo.type.companyId.STWID", "DE123456789"}}},
        {{"170205055"}, {{"gcd:genInfo.company.id.parent.idNo.type.companyId.STWID", "DE123456789"}}},
        {{"170205056"}, {{"gcd:accordingTo_genInfo.company.id.idNo.type.companyId.STWID", "DE123456789"}}},
        {{"170205003"}, {{"gcd:genInfo.company.id.shareholder.WID", "DE123456789", 3}}},
        {{}, opting.with({{"gcd:genInfo.company.id.idNo.type.companyId.STWID.NIL", "1"}})},
    };
    expectCases(forbiddenMasterDataRules(), cases);
}

} // namespace vexo_bilanz_13::test
