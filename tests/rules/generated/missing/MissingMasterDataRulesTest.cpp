/*
 * Checks that missingMasterDataRules() asks for each piece of master data a filing lacks. Two
 * complete filings must produce no finding at all, and most other rows start from one of them and
 * blank or mark a single field, so the expected code can be traced to that field. The remaining
 * rows deal with tax numbers, whose necessity depends on the kind of statement, and with the kind
 * of bank.
 */
#include "rules/generated/missing/MissingDataRules.h"
#include "tests/rules/generated/support/Cases.h"

namespace vexo_bilanz_13::test {

TEST(MissingMasterDataRules, AskWhoFiles) {
    const Filing& named = filing::mandatoryFields;
    // This statement type also requires the name and year end of the partnership. With another
    // type, or with none, those two may be absent.
    const Filing ofPartner = named.with({{taxStatementType, "statementTypeTax.SB"},
                                         {"gcd:genInfo.report.id.accordingTo.name", "Muster KG"},
                                         {"gcd:genInfo.report.id.accordingTo.yearEnd", "2022-12-31"}});
    const std::string_view number = "9181081508155";

    // Dates are made missing by setting their NIL marker to 1 instead of clearing the value. With
    // statementType.E a tax number is demanded even though the tax office is known, whereas for
    // statementType.EB either of the two is enough; the partnership's number and office follow the
    // same pattern. For a bank, any one of the listed kinds of institution settles 170205067.
    const std::vector<Case> cases = {
        {{}, named},
        {{}, ofPartner},
        {{"170205049"}, named.with({{"gcd:genInfo.company.id.name", ""}})},
        {{"170205053"}, named.with({{"gcd:genInfo.company.id.location.street", ""}})},
        {{"170205052"}, named.with({{"gcd:genInfo.company.id.location.zipCode", ""}})},
        {{"170205051"}, named.with({{"gcd:genInfo.company.id.location.city", ""}})},
        {{"170405036"}, named.with({{"gcd:genInfo.company.id.incomeClassification", ""}})},
        {{"170205045"}, named.with({{"gcd:genInfo.report.id.revisionStatus", ""}})},
        {{"170205046"}, named.with({{"gcd:genInfo.report.id.consolidationRange", ""}})},
        {{"170205047"}, named.with({{endsWithBalanceProfit, ""}})},
        {{"170205070"}, named.with({{"gcd:genInfo.report.period.fiscalYearBegin.NIL", "1"}})},
        {{"170205071"}, named.with({{"gcd:genInfo.report.period.fiscalYearEnd.NIL", "1"}})},
        {{"170205048"}, named.with({{"gcd:genInfo.report.period.balSheetClosingDate.NIL", "1"}})},
        {{"170205025"},
         named.with({{statementType, "statementType.E"}, {taxOffice, "9181"}}),
         {{taxNumber, number}, {taxStatementType, "statementTypeTax.EB"}, {statementType, ""}}},
        {{"170205026"},
         named.with({{statementType, "statementType.EB"}, {taxStatementType, "statementTypeTax.GHB"}}),
         {{taxNumber, number}, {taxOffice, "9181"}}},
        {{"170205016"}, ofPartner.with({{statementType, "statementType.E"}}), {{partnershipTaxNumber, number}}},
        {{"170205044"},
         ofPartner.with({{statementType, "statementType.EB"}}),
         {{partnershipTaxNumber, number}, {partnershipTaxOffice, "9181"}}},
        {{"170205014"},
         ofPartner.with({{"gcd:genInfo.report.id.accordingTo.name", ""}}),
         {{taxStatementType, "statementTypeTax.GHB"}}},
        {{"170205101"}, ofPartner.with({{"gcd:genInfo.report.id.accordingTo.yearEnd", ""}}), {{taxStatementType, ""}}},
        {{"170205067"},
         named.with(filing::bank),
         {{"gcd:genInfo.report.id.kindOfFinancialInstitution.Bauspar", "1"},
          {"gcd:genInfo.report.id.kindOfFinancialInstitution.Universalinstitute", "1"},
          {branch, "Zahlungsinstitute"}}},
    };
    expectCases(missingMasterDataRules(), cases);
}

} // namespace vexo_bilanz_13::test
