/*
 * Tests that an expense or deduction in one part of a filing is matched by an entry in the tax
 * adjustments. The first rows deal with expenses that need an addition, the next with the
 * transition amounts, and the last with adjustments that need a counterpart in the gaap:fplgm
 * fields. What counts as filled differs between these groups, so a value of 0.00 must be read in
 * the light of its own row.
 */
#include "rules/generated/missing/MissingDataRules.h"
#include "tests/rules/generated/support/Cases.h"

namespace vexo_bilanz_13::test {

TEST(MissingTaxAdjustmentRules, AskForAdditionsAndTheirCounterparts) {
    const Filing& owner = filing::soleProprietor;
    // Without SGEP no counterpart is asked for, as the change in the row for 170405142 shows, so
    // the counterpart rows all start from this filing.
    const Filing assessed{{element::SGEP, "1"}};
    // Shared by the entertainment and the gifts rows: both kinds of expense are settled by this
    // one addition.
    constexpr Field nonDeductible = "gaap:fpl.additions.nonDeductableExpEStG4_5EStG4_7";
    constexpr Field investment = "gaap:fpl.additions.releaseInvestmentDeductionEStG7g_2";
    // The schedule entry is part of the condition for 170405099. Once it is blanked, the special
    // depreciation alone asks for nothing.
    const Filing schedule = owner.with({{"gaap:cube_.nt.ass.gross.reported", "x"}});
    // On its own this amount gives 170405107, because none of the parts that explain it is filled.
    // Any one of fullValueYearChange, div2Years and div3Years is enough.
    const Filing transition{{"gaap:fpl.additionDeductsTpl", "1.00"}};

    // For 170405090 an expense of -20.00 triggers the rule although it is negative, and an
    // addition of 0.00 does not settle it while 0.01 does; the two amounts need not agree. The
    // counterpart rows work on presence instead: a deduction of 0.00 asks for a counterpart, and a
    // counterpart of 0.00 satisfies it. With the NIL marker set, 170405106 fires even though the
    // field also holds 1.00, and 170405107 still reacts to that amount.
    const std::vector<Case> cases = {
        {{"170405090"},
         owner.with({{"gaap:is.netIncome.regular.operatingTC.otherCost.limitedDeductible.entertainment.nonDeductible",
                      "-20.00"},
                     {nonDeductible, "0.00"}}),
         {{nonDeductible, "0.01"}, {typeEU, ""}, {branch, "Banken"}}},
        {{"170405089"},
         filing::partnership.with(
             {{"gaap:is.netIncome.regular.operatingTC.otherCost.limitedDeductible.gifts.nondeductible", "20.00"}}),
         {{nonDeductible, "1.00"}, {typeKSt, "1"}}},
        {{"170405091"},
         owner.with({{"gaap:is.netIncome.regular.operatingTC.otherCost.deductValueEStG7g_2", "20.00"}}),
         {{investment, "1.00"}, {"gaap:is.netIncome.regular.operatingTC.otherCost.deductValueEStG7g_2", "0.00"}}},
        {{"170405099"},
         schedule.with({{"gaap:comBal_gaap:bs.ass.fixAss_gaap:accDepr.DeprPeriod.EStG7gAbs2.valueOf", "1.00"}}),
         {{investment, "1.00"}, {legalStatus, ""}, {"gaap:cube_.nt.ass.gross.reported", ""}}},
        {{"170405099"},
         schedule.with({{"gaap:taxBal_gaap:bs.ass.fixAss_gaap:accDepr.DeprPeriod.EStG7gAbs2.valueOf", "1.00"}})},
        {{"170405165"},
         owner.with({{"gaap:is.netIncome.tax", "0.00"}, {"bra:is.netIncome.incomeTaxes", "300.00"}}),
         {{"gaap:fpl.additions.tradeTaxEStG4_5b", "1.00"},
          {"gaap:fpl.additions.otherPersonalTax", "1.00"},
          {"bra:is.netIncome.incomeTaxes", "0.00"}}},

        {{"170405106"},
         owner.with({{element::BGWG, "1"}}),
         {{"gaap:fpl.additionDeductsTpl", "0.00"}, {statementType, "statementType.EB"}, {typeKSt, "1"}}},
        {{"170405106", "170405107"},
         filing::partnership.with(transition).with({{element::BGWG, "1"}, {"gaap:fpl.additionDeductsTpl.NIL", "1"}})},
        {{"170405107"},
         transition,
         {{"gaap:fpl.additionDeductsTpl.fullValueYearChange", "1.00"},
          {"gaap:fpl.additionDeductsTpl.div2Years", "1.00"},
          {"gaap:fpl.additionDeductsTpl.div3Years", "1.00"}}},

        {{"170405142"},
         assessed.with({{"gaap:fpl.deductions.InvStG", "0.00"}}),
         {{"gaap:fplgm.add.InvStG", "0.00"}, {element::SGEP, ""}}},
        {{"170405136"},
         assessed.with({{"gaap:fpl.deductions.taxFreeProfitsEStG3_40", "0.00"}}),
         {{"gaap:fplgm.add.taxExempt", "0.00"}}},
        {{"170405140"},
         assessed.with({{"gaap:fpl.deductions.taxFreeProfitsKStG8b", "0.00"}}),
         {{"gaap:fplgm.add.taxFreeProfitsKStG8b", "0.00"}}},
        {{"170405138"},
         assessed.with({{"gaap:fpl.deductions.taxFreeProfitsTakeoverUmwStG4_7sent2", "0.00"}}),
         {{"gaap:fplgm.add.taxFreeProfitsTakeoverUmwStG4_7sent2", "0.00"}}},
        {{"170405144"},
         assessed.with({{"gaap:fpl.additions.nonDeductableDeductionsESTG3c", "0.00"}}),
         {{"gaap:fplgm.deduct.EStGs3c", "0.00"}}},
        {{"170405150"}, assessed.with({{"gaap:fpl.additions.InvStG", "0.00"}}), {{"gaap:fplgm.deduct.InvStG", "0.00"}}},
        {{"170405146"},
         assessed.with({{"gaap:fpl.additions.KStG8b", "0.00"}}),
         {{"gaap:fplgm.deduct.KStG8b_3sent3etSeq", "0.00"}}},
        {{"170405148"},
         assessed.with({{"gaap:fpl.additions.UmwStG4_6", "0.00"}}),
         {{"gaap:fplgm.deduct.UmwStGs4_6", "0.00"}}},
        {{"170405152"},
         assessed.with({{"gaap:fpl.fiscalCorrectionsPartPartnerships.EStG3_40EStG3c_2KStG8b", "0.00"}}),
         {{"gaap:fplgm.correctionsEStG3_40EStG3c_2KStG8b", "0.00"}}},
        {{"170405154"},
         assessed.with({{"gaap:fpl.fiscalCorrectonsPartPartnerships.InvStG", "0.00"}}),
         {{"gaap:fplgm.InvStG", "0.00"}}},
    };
    expectCases(missingTaxAdjustmentRules(), cases);
}

} // namespace vexo_bilanz_13::test
