/*
 * Tests positions that must not be filled given the profit shown, the branch, the corporate tax
 * option or another position. The first rows depend on one switch in the master data, and the
 * later ones compare two amounts. The last group is the reverse of the missing-counterpart rules
 * for tax adjustments: there an adjustment lacks its counterpart, here a counterpart lacks an
 * equal adjustment.
 */
#include "rules/generated/notallowed/NotAllowedRules.h"
#include "tests/rules/generated/support/Cases.h"

namespace vexo_bilanz_13::test {

TEST(ForbiddenPositionRules, PositionsSuitTheCompany) {
    // The two filings differ only in the balance profit switch, so that the same equity section
    // can be tested from both sides. Positions for a profit or loss carried to the balance sheet
    // clash with false, those for net income and retained earnings with true.
    const Filing showingProfit = filing::general.with({{endsWithBalanceProfit, "true"}});
    const Filing showingNetIncome = filing::general.with({{endsWithBalanceProfit, "false"}});
    const Filing opting{{corporateTaxOption, "true"}};
    // A single value and not a filing, because it serves as the change that makes a branch's
    // capital position legitimate for three kinds of company.
    const Value foreign{"gcd:genInfo.company.id.domesticBranchOfForeignCompany", "true"};

    // In the equity rows 0.00 is already a finding, so a position must be absent and not merely
    // zero. For 170405164 the amounts 1.00 and 2.00 disagree; raising the first to 2.00 settles
    // it, and so does 0.00, which switches the comparison off. The adjustment rows use 1.00
    // against 1.01 to show that a difference of one cent is reported and no tolerance applies.
    const std::vector<Case> cases = {
        {{"170405081"},
         showingNetIncome.with({{"gaap:bs.eqLiab.equity.profitLoss", "0.00"}}),
         {{endsWithBalanceProfit, "true"}, {endsWithBalanceProfit, ""}}},
        {{"170405082"}, showingNetIncome.with({{"gaap:bs.eqLiab.equity.profitLossPartnershipsHGBs264c", "0.00"}})},
        {{"170405084"},
         showingProfit.with({{"gaap:bs.eqLiab.equity.netIncome", "0.00"}}),
         {{endsWithBalanceProfit, "false"}, {branch, "Banken"}}},
        {{"170405083"}, showingProfit.with({{"gaap:bs.eqLiab.equity.netIncomePartnershipsHGBs264c", "0.00"}})},
        {{"170405086"}, showingProfit.with({{"gaap:bs.eqLiab.equity.retainedEarnings", "0.00"}})},
        {{"170405085"}, showingProfit.with({{"gaap:bs.eqLiab.equity.retainedEarningsPartnershipsHGBs264c", "0.00"}})},
        {{"170405098"},
         showingProfit.with({{"gaap:bs.eqLiab.equity.SurplusOfUnspentFunds", "0.00"}}),
         {{endsWithBalanceProfit, "false"}}},

        {{"170405132"}, filing::general.with({{"gaap:bs.eqLiab.equity.endowmentCapital", "1.00"}}), {foreign}},
        {{"170405133"}, filing::bank.with({{"fi:bsBanks.eqLiab.equity.branch", "1.00"}}), {foreign}},
        {{"170405134"}, filing::paymentInstitution.with({{"pi:bsPi.eqLiab.equity.branch", "1.00"}}), {foreign}},

        {{"170405171"}, opting.with({{"gaap:bs.eqLiab.equity.subscribed", "1.00"}}), {{corporateTaxOption, "false"}}},
        {{"170405170"}, opting.with({{"gaap:bs.eqLiab.equity.foundation", "1.00"}})},
        {{"170405169"}, opting.with({{"gaap:bs.eqLiab.equity.association", "1.00"}})},
        {{"170205103"}, opting.with({{"fi:bsBanks.eqLiab.equity.calledCapital", "1.00"}})},
        {{"170205111"}, opting.with({{"pi:bsPi.eqLiab.equity.called", "1.00"}})},

        {{"170405164"},
         filing::general.with({{uncoveredDeficit, "1.00"}, {"gaap:bs.ass.deficitNotCoveredByCapital", "2.00"}}),
         {{uncoveredDeficit, "2.00"}, {uncoveredDeficit, "0.00"}}},
        {{"170405108"},
         {{"gaap:fpl.additionDeductsTpl.div2Years", "1.00"}, {"gaap:fpl.additionDeductsTpl.div3Years", "0.00"}},
         {{"gaap:fpl.additionDeductsTpl.div2Years", ""}}},

        // A missing adjustment is not the same as 0.
        {{"170405141"}, {{"gaap:fplgm.add.InvStG", "0.00"}}, {{"gaap:fpl.deductions.InvStG", "0.00"}}},
        {{"170405135"},
         {{"gaap:fplgm.add.taxExempt", "1.00"}, {"gaap:fpl.deductions.taxFreeProfitsEStG3_40", "1.01"}},
         {{"gaap:fpl.deductions.taxFreeProfitsEStG3_40", "1.00"}}},
        {{"170405139"},
         {{"gaap:fplgm.add.taxFreeProfitsKStG8b", "1.00"}, {"gaap:fpl.deductions.taxFreeProfitsKStG8b", "1.01"}},
         {{"gaap:fpl.deductions.taxFreeProfitsKStG8b", "1.00"}}},
        {{"170405137"},
         {{"gaap:fplgm.add.taxFreeProfitsTakeoverUmwStG4_7sent2", "1.00"},
          {"gaap:fpl.deductions.taxFreeProfitsTakeoverUmwStG4_7sent2", "1.01"}},
         {{"gaap:fpl.deductions.taxFreeProfitsTakeoverUmwStG4_7sent2", "1.00"}}},
        {{"170405143"},
         {{"gaap:fplgm.deduct.EStGs3c", "1.00"}, {"gaap:fpl.additions.nonDeductableDeductionsESTG3c", "1.01"}},
         {{"gaap:fpl.additions.nonDeductableDeductionsESTG3c", "1.00"}}},
        {{"170405149"},
         {{"gaap:fplgm.deduct.InvStG", "1.00"}, {"gaap:fpl.additions.InvStG", "1.01"}},
         {{"gaap:fpl.additions.InvStG", "1.00"}}},
        {{"170405145"},
         {{"gaap:fplgm.deduct.KStG8b_3sent3etSeq", "1.00"}, {"gaap:fpl.additions.KStG8b", "1.01"}},
         {{"gaap:fpl.additions.KStG8b", "1.00"}}},
        {{"170405147"},
         {{"gaap:fplgm.deduct.UmwStGs4_6", "1.00"}, {"gaap:fpl.additions.UmwStG4_6", "1.01"}},
         {{"gaap:fpl.additions.UmwStG4_6", "1.00"}}},
    };
    expectCases(forbiddenPositionRules(), cases);
}

} // namespace vexo_bilanz_13::test
