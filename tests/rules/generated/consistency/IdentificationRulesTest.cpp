/*
 * Checks that identificationRules() reports master data that contradicts the transmission header
 * or itself: closing dates, receiving tax office, tax numbers, profit shares and shareholder keys.
 * The kind of tax statement decides whether the filer's own number or the partnership's is
 * compared with the recipient.
 */
#include "rules/generated/consistency/ConsistencyRules.h"
#include "tests/rules/generated/support/Cases.h"

namespace vexo_bilanz_13::test {

TEST(IdentificationRules, AFilingAgreesWithItsHeader) {
    constexpr Field recipient = "ndh:Empfaenger";
    // This statement type moves the recipient check to the partnership's tax office and number.
    // Changing it to statementTypeTax.GHB silences 170205008, and removing it silences 170205005.
    const Filing ofPartner{{taxStatementType, "statementTypeTax.SB"}};
    // The first four digits name the tax office, so this number fits recipient 9181 and
    // contradicts 9198.
    const std::string_view number = "9181081508155";
    // Differs from the first number so that 170405087, which fires on equal numbers, falls silent.
    const std::string_view otherNumber = "9198081508152";

    // Dates match despite their different notation: 2022-12-30 agrees with 20221230. A code listed
    // twice means one finding for each of the two clashing shareholders. Their keys are compared
    // as text, so 1 and 01 differ, as do A and a, and the clash is found even between occurrences
    // 1 and 3.
    const std::vector<Case> cases = {
        {{"170205022"},
         {{"gcd:genInfo.report.period.balSheetClosingDate", "2022-12-30"}, {"ndh:stichtag", "20221231"}},
         {{"ndh:stichtag", "20221230"}, {"ndh:stichtag", ""}}},
        {{"170205002"},
         {{taxStatementType, "statementTypeTax.GHB"}, {taxOffice, "9181"}, {recipient, "9198"}},
         {{recipient, "9181"}, {recipient, ""}, {taxStatementType, ""}, {taxStatementType, "statementTypeTax.EB"}}},
        {{"170205008"},
         ofPartner.with({{partnershipTaxOffice, "9181"}, {recipient, "9198"}}),
         {{recipient, "9181"}, {taxStatementType, "statementTypeTax.GHB"}}},
        {{"170205001"},
         {{taxNumber, number}, {recipient, "9198"}},
         {{recipient, "9181"}, {taxNumber, ""}, {taxStatementType, "statementTypeTax.EB"}}},
        {{"170205005"},
         ofPartner.with({{partnershipTaxNumber, number}, {recipient, "9198"}}),
         {{recipient, "9181"}, {taxStatementType, ""}}},
        {{"170405087"},
         ofPartner.with({{partnershipTaxNumber, number}, {taxNumber, number}}),
         {{taxNumber, otherNumber}}},
        {{"170405087"},
         ofPartner.with({{partnershipTaxNumber, number}, {"gcd:genInfo.company.id.shareholder.taxnumber", number}}),
         {{partnershipTaxNumber, otherNumber}}},
        {{"170205006"},
         filing::partnership.with({{"gcd:genInfo.company.id.shareholder.ShareDivideKey.Sum", "1/2"},
                                   {"gcd:genInfo.company.id.shareholder.ShareDivideKey.Sum.isLessThanOne", "1"}}),
         {{"gcd:genInfo.company.id.shareholder.ShareDivideKey.Sum.isLessThanOne", ""},
          {legalStatus, "legalStatus.MU"},
          {taxStatementType, "statementTypeTax.SB"}}},
        {{"170405103", "170405103"},
         filing::partnership.with({{"gcd:genInfo.company.id.shareholder.currentnumber", "1", 1},
                                   {"gcd:genInfo.company.id.shareholder.currentnumber", "1", 2}}),
         {{"gcd:genInfo.company.id.shareholder.currentnumber", "01", 2}}},
        {{"170205041", "170205041"},
         filing::partnership.with({{shareholderId, "A", 1}, {shareholderId, "A", 3}}),
         {{shareholderId, "a", 3}, {legalStatus, "legalStatus.KGAA"}, {typePG, ""}}},
    };
    expectCases(identificationRules(), cases);
}

} // namespace vexo_bilanz_13::test
