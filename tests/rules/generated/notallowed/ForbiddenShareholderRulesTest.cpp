/*
 * Tests details about shareholders that do not suit the legal form, the tax statement or the
 * partner's own group. The base filing is a partnership whose second entry is an indirect partner,
 * and rows give that partner data which only some partners may have. Other rows change the first
 * entry or need no partnership at all.
 */
#include "rules/generated/notallowed/NotAllowedRules.h"
#include "tests/rules/generated/support/Cases.h"

namespace vexo_bilanz_13::test {

TEST(ForbiddenShareholderRules, PartnersSuitTheirPartnership) {
    // The partner sits at number 2, so a row can set a group without a number for another partner
    // and leave this one as it is. Values about this partner must carry the same number, or they
    // would describe someone else.
    const Filing outsider =
        filing::partnership.with({{shareholderGroup, "group.indirectPartner", 2}, {shareholderId, "B", 2}});
    // Replaces the group at number 2, which turns the indirect partner into a limited one. It
    // settles 170405035 and 170405042, so those findings depend on the group and not on the
    // figures alone.
    const Value insider{shareholderGroup, "group.limPartner", 2};

    // The two flags are refused in opposite directions: for an indirect partner
    // SpecialBalanceRequired may not be false, and extensionRequired may not be true. Numerator
    // and denominator must both be present under the same number, which is why 170405026 and
    // 170405027 mirror each other. The general partner groups depend on the legal form, and for
    // 170405105 the corporate tax option lifts the restriction.
    const std::vector<Case> cases = {
        {{"170405030"},
         {{taxStatementType, "statementTypeTax.SB"}, {shareholderName, "Anna"}, {shareholderNameNil, "1", 5}},
         {{shareholderName, ""}, {taxStatementType, "statementTypeTax.GHB"}}},
        {{"170405026"},
         {{"gcd:genInfo.company.id.shareholder.ShareDivideKey.numerator", "1", 2}},
         {{"gcd:genInfo.company.id.shareholder.ShareDivideKey.denominator", "2", 2}}},
        {{"170405027"},
         {{"gcd:genInfo.company.id.shareholder.ShareDivideKey.denominator", "2", 2}},
         {{"gcd:genInfo.company.id.shareholder.ShareDivideKey.numerator", "1", 2}}},
        {{"170405105"},
         outsider.with({{shareholderGroup, "group.genPartnerPersLiableOHG"}}),
         {{shareholderGroup, "group.genPartnerFullyLiable"}, {corporateTaxOption, "true"}}},
        {{"170405104"},
         outsider.with({{legalStatus, "legalStatus.GOHG"},
                        {corporateTaxOption, "false"},
                        {shareholderGroup, "group.limPartner"}}),
         {{shareholderGroup, "group.genPartnerTrustee"}}},
        {{"170405035"},
         outsider.with({{"gcd:genInfo.company.id.shareholder.SpecialBalanceRequired", "false", 2}}),
         {{"gcd:genInfo.company.id.shareholder.SpecialBalanceRequired", "true", 2}, insider}},
        {{"170405034"},
         outsider.with({{"gcd:genInfo.company.id.shareholder.extensionRequired", "true", 2}}),
         {{"gcd:genInfo.company.id.shareholder.extensionRequired", "false", 2}, {legalStatus, "legalStatus.MU"}}},
        {{"170405042"},
         outsider.with({{"gaap:table.kke.sumEquityAccounts.sumYearEnd.reported", "x", 2}}),
         {insider, {shareholderId, "", 2}}},
        {{"170205042"},
         filing::corporation.with({{"gaap:table.kke.sumEquityAccounts.sumYearEnd.valueReported", "x", 2}}),
         {{typeKSt, ""}}},
    };
    expectCases(forbiddenShareholderRules(), cases);
}

} // namespace vexo_bilanz_13::test
