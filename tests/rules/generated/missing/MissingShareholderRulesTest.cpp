/*
 * Tests what a partnership must state about its partners, their capital accounts and a deficit not
 * covered by capital. The base filings build on one another: a fully described partner, then the
 * same filing with a date and an account that bring the account rules into play. A separate base
 * covers the deficit. Most rows break one detail of a base, so a new rule on partners may need a
 * new value in the base as well.
 */
#include "rules/generated/missing/MissingDataRules.h"
#include "tests/rules/generated/support/Cases.h"

namespace vexo_bilanz_13::test {

TEST(MissingShareholderRules, AskForPartnersAndTheirAccounts) {
    // This partner must stay complete, because rows blank one field and expect the id for that
    // field. The two flags are false on purpose: false is an answer, and only a blank flag gives
    // 170205038 or 170205039.
    const Filing listed =
        filing::partnership.with({{shareholderName, "Anna"},
                                  {shareholderId, "A"},
                                  {shareholderGroup, "group.genPartnerFullyLiable"},
                                  {"gcd:genInfo.company.id.shareholder.currentnumber", "1"},
                                  {"gcd:genInfo.company.id.shareholder.extensionRequired", "false"},
                                  {"gcd:genInfo.company.id.shareholder.SpecialBalanceRequired", "false"},
                                  {"gcd:genInfo.company.id.shareholder.ShareDivideKey.numerator", "1"}});
    // The account kind has to fit the partner's group. A fully liable partner with an entry only
    // under limitedAccounts still gives 170405162.
    constexpr Field generalAccounts =
        "gaap:table.kke.allKindsOfEquityAccounts.unlimitedPartners.subPos_cube.equityAccounts.valueReported";
    constexpr Field limitedAccounts =
        "gaap:table.kke.allKindsOfEquityAccounts.limitedPartners.subPos_cube.equityAccounts.valueReported";
    // 2015-01-01 is the first begin date on which the account rules apply, as 2014-12-31 silences
    // 170405162. The first row expects no id for this filing, so it also proves that the base
    // itself is complete.
    const Filing due = listed.with({{fiscalYearBegin, "2015-01-01"}, {generalAccounts, "x"}});
    // Both amounts are needed for the deficit rules: 170405174 lapses when uncoveredDeficit is
    // 0.00, and 170405177 lapses without the closing capital.
    const Filing deficit = filing::general.with({{closingCapital, "-1.00"}, {uncoveredDeficit, "1.00"}});

    // The number after a value tells repeated entries apart, and a search over partners covers
    // them all: a general partner at 9999 settles 170405102. Accounts are matched by partner key,
    // so key B gives 170405003 until some shareholder has the id B. For 170405174 a closing amount
    // of 0.00 does not count, but 1.00 or -1.00 at number 2 does, so the test is for a nonzero
    // amount of either sign.
    const std::vector<Case> cases = {
        {{}, due},
        {{"170205035"},
         listed.with({{shareholderName, ""}, {shareholderNameNil, "1"}}),
         {{legalStatus, "legalStatus.MU"}}},
        {{"170205036"}, listed.with({{shareholderId, ""}}), {{shareholderName, ""}}},
        {{"170205013"}, listed.with({{"gcd:genInfo.company.id.shareholder.currentnumber", ""}})},
        {{"170205036", "170205013"},
         {{taxStatementType, "statementTypeTax.EB"}, {shareholderName, "Anna"}},
         {{taxStatementType, "statementTypeTax.GHB"}}},
        {{"170205037", "170405102"}, listed.with({{shareholderGroup, ""}}), {{legalStatus, "legalStatus.KGAA"}}},
        {{"170205038"}, listed.with({{"gcd:genInfo.company.id.shareholder.extensionRequired", ""}})},
        {{"170205039"}, listed.with({{"gcd:genInfo.company.id.shareholder.SpecialBalanceRequired", ""}})},
        {{"170405028"},
         listed.with({{"gcd:genInfo.company.id.shareholder.ShareDivideKey.numerator", ""}}),
         {{"gcd:genInfo.company.id.shareholder.ShareDivideKey.denominator", "1"}}},
        {{"170405102"},
         listed.with({{shareholderGroup, "group.limPartner"}}),
         {{shareholderGroup, "group.genPartnerOther", 9999}}},
        {{"170405102"}, filing::partnership},

        {{"170405162"},
         due.with({{generalAccounts, ""}, {limitedAccounts, "x"}}),
         {{fiscalYearBegin, "2014-12-31"}, {shareholderId, ""}, {typeKSt, "1"}}},
        {{"170405163"},
         due.with({{shareholderId, "B", 2}, {shareholderGroup, "group.trusteeForLimPartner", 2}}),
         {{limitedAccounts, "x", 2}}},
        {{"170405003"},
         due.with(
             {{"gaap:table.kke.sumEquityAccounts.sumYearEnd.reported", "x", 2}, {"gaap:table.kke.partnerKey", "B", 2}}),
         {{shareholderId, "B", 2}, {fiscalYearBegin, ""}, {typeEU, "1"}}},
        {{"170405003"},
         {{fiscalYearBegin, "2022-01-01"},
          {legalStatus, "legalStatus.ASG"},
          {"gaap:table.kke.sumEquityAccounts.sumYearEnd.reported", "x"},
          {"gaap:table.kke.partnerKey", "B"}}},

        {{"170405174"},
         deficit.with({{"gaap:bs.ass.deficitNotCoveredByCapital.unpaidContributionUnlimitedLiablelPartner", "1.00"},
                       {closing::unpaidByGeneralPartners, "0.00"}}),
         {{closing::unpaidByGeneralPartners, "1.00", 2},
          {closing::unpaidByGeneralPartners, "-1.00", 2},
          {uncoveredDeficit, "0.00"}}},
        {{"170405177"},
         deficit.with({{"gaap:bs.ass.deficitNotCoveredByCapital.unpaidContributionLimitedLiablelPartner", "1.00"}}),
         {{closing::unpaidByLimitedPartners, "1.00"}, {closingCapital, ""}}},
        {{"170405180"},
         deficit.with({{"gaap:bs.ass.deficitNotCoveredByCapital.reservesPartnership", "1.00"}}),
         {{closing::reservesOfGeneralPartners, "1.00"}, {closing::reservesOfLimitedPartners, "1.00"}}},
    };
    expectCases(missingShareholderRules(), cases);
}

} // namespace vexo_bilanz_13::test
