/*
 * Tests the arithmetic and completeness of the fixed asset schedule, a table with a row for each
 * asset and columns for tax values, commercial values and the differences between them. Small
 * helpers place an item in one column of the row bs.ass.fixAss, and announcing turns a list of
 * such items into a filing. The tests then take one rule each: the previous carrying amount, the
 * totals, their agreement with the balance sheet before and after a transfer, and the columns or
 * rows that must stay empty. Several rules react to the same facts, so most cases add a total
 * merely to keep the rule about missing totals quiet.
 */
#include "tests/plugins/quorvel/common/reader/XbrlValidation/Filing/Cases.h"

#include <gtest/gtest.h>

namespace tarmeko_7_43::test {
namespace {

const std::set<std::string> schedule{"vyt_anlagenspiegel"};

// The cases append the name of the column that made the total necessary, which is not always the
// column that lacks it.
const std::string incomplete = "170185133 vor, der Anlagenspiegel enthält ";

// Relies on the defaults of scheduleCell, which give the tax column of bs.ass.fixAss.
Item tax(std::string_view item, Value amount) {
    return flow(item, std::move(amount)).in(scheduleCell());
}

Item commercial(std::string_view item, Value amount) {
    return flow(item, std::move(amount)).in(scheduleCell("bs.ass.fixAss", "dim_comBal"));
}

Item difference(std::string_view item, Value amount) {
    return flow(item, std::move(amount)).in(scheduleCell("bs.ass.fixAss", "dim_diffComToTaxBal"));
}

/// A filing that announces the schedule, and has no facts in it but these.
FilingBuilder announcing(const std::vector<Item>& items) {
    // The builder has schedule facts of its own under these two names. They are removed before the
    // items are added; the other way round, the totals that a case supplies would be lost as well.
    return reporting(items, FilingBuilder().announce("BAL").remove("all").remove("grossCost.addition"));
}

TEST(FixedAssetSchedule, ThePreviousCarryingAmountIsGrossCostLessDepreciation) {
    const Item previous = tax("all_Prev_period", "100.00");
    const Item grossCost = tax("grossCost.beginning", "150.00");
    const Item depreciation = tax("accDepr.beginning", "50.00");
    // Adds a tax total to every row, since a value without one would bring the finding 170185133
    // into the results.
    const auto row = [](const auto&... items) { return announcing({tax("all", "1.00"), items...}); };
    // 150.00 less 40.00 is 110.00, not the 100.00 given. The filing is used twice below to look
    // for both amounts in the message.
    const FilingBuilder wrong = row(previous, grossCost, tax("accDepr.beginning", "40.00"));
    // Missing, nil and duplicated operands count as zero: with the gross cost given twice, 0.00
    // less 50.00 yields -50.00. Only operands of the same column count, so depreciation in the
    // commercial column leaves the tax side at 150.00. A nil previous amount is not compared at
    // all.
    expectFindings(
        schedule,
        {
            {"right", row(previous, grossCost, depreciation)},
            {"wrong, given amount", wrong, {"170185137 angegebene Wert (100.00) stimmt nicht"}},
            {"wrong, computed amount", wrong, {"170185137 }accDepr.beginning' (110.00) überein."}},
            {"nil", row(tax("all_Prev_period", nil), grossCost)},
            {"nil depreciation", row(previous, grossCost, tax("accDepr.beginning", nil)), {"170185137 (150.00)"}},
            {"no operands", row(previous), {"170185137 (0.00)"}},
            {"zero without operands", row(tax("all_Prev_period", "0.00"))},
            {"duplicate gross cost", row(previous, grossCost, depreciation).add(grossCost), {"170185137 (-50.00)"}},
            {"depreciation in another column",
             row(previous, grossCost, commercial("all", "1.00"), commercial("accDepr.beginning", "50.00")),
             {"170185137 (150.00)"}},
            {"not announced", reporting({previous})},
            {"special case", row(previous, specialCaseOption())},
        });
}

TEST(FixedAssetSchedule, EachPositionNeedsATotalInEachColumnThatIsInUse) {
    const Item addition = tax("grossCost.addition", "1.00");
    const Item total = tax("all", "1.00");
    // A column is in use as soon as any position has a value in it; nil does not count. With a tax
    // total for one position and a commercial total for another, each lacks the column of the
    // other, hence two findings. A difference calls for both a tax and a commercial total. A total
    // that is there but nil has its own code, 170185135, unless a second one has a value.
    expectFindings(
        schedule,
        {
            {"given", announcing({addition, total})},
            {"missing", announcing({addition}), {incomplete + "Steuerbilanzwerte, und es existiert kein Fakt"}},
            {"nil", announcing({addition, tax("all", nil)}), {"170185135 enthält Steuerbilanzwerte, und zur"}},
            {"nil beside a value", announcing({tax("all", nil)}).add(total)},
            {"nothing but nil", announcing({tax("grossCost.addition", nil), commercial("all", nil)})},
            {"commercial column alone",
             announcing({commercial("grossCost.addition", "1.00")}),
             {incomplete + "Handelsbilanzwerte,"}},
            {"column used by another position",
             announcing({total, flow("all", "1.00").in(scheduleCell("bs.ass.fixAss.tan", "dim_comBal"))}),
             {incomplete + "Handelsbilanzwerte,", incomplete + "Steuerbilanzwerte,"}},
            {"differences need both",
             announcing({difference("all", "1.00")}),
             {"170185133 }dim_taxBal", "170185133 }dim_comBal"}},
            {"differences as the reason",
             announcing({total, difference("all", "1.00")}),
             {incomplete + "Überleitungswerte,"}},
            {"not announced", reporting({addition})},
        });
}

TEST(FixedAssetSchedule, TheTotalIsSpelledAsInTheBalanceSheet) {
    const Item balance = stock("bs.ass.fixAss", "10.00");
    const Item otherCommercial = commercial("all", "7.00");
    // The amounts are compared as text, so 010.00 does not match 10.00. Without a transfer, the
    // balance sheet is a tax balance sheet and the commercial 7.00 is compared with nothing. Even
    // an empty transfer makes it a commercial one, and then 7.00 has to equal 10.00.
    expectFindings(
        schedule,
        {
            {"equal", announcing({balance, tax("all", "10.00"), otherCommercial})},
            {"different", announcing({balance, tax("all", "9.00")}), {"170185136 }bs.ass.fixAss' (10.00) überein."}},
            {"other spelling", announcing({balance, tax("all", "010.00")}), {"170185136 (010.00)"}},
            {"nil in the balance sheet", announcing({tax("all", "9.00")})},
            {"commercial values beside a tax balance sheet", announcing({balance, otherCommercial})},
            {"commercial balance sheet",
             announcing({balance, tax("all", "10.00"), otherCommercial}).transfer({}),
             {"170185136 (7.00)"}},
        });
}

TEST(FixedAssetSchedule, TheTaxTotalIsWhatTheTransferArrivesAt) {
    // The commercial total is compared with the amount before the transfer and the tax total with
    // the amount after it.
    const auto raised = [](Value before, Value taxTotal) {
        return announcing({stock("bs.ass.fixAss", before), commercial("all", "10.00"), tax("all", taxTotal)})
            .transfer({transferEntry("bsAss", "bs.ass.fixAss", "5.00")});
    };
    // 10.00 raised by 5.00 must give a tax total of 15.00. A nil amount counts as zero once the
    // transfer reaches it, so the result there is 5.00.
    expectFindings(schedule,
                   {
                       {"right", raised("10.00", "15.00")},
                       {"changed", raised("10.00", "10.00"), {"170185136 (15.00) überein. Der Fehler wurde nach"}},
                       {"filled", raised(nil, "10.00"), {"170185136 (5.00) überein. Der Fehler wurde nach"}},
                   });
}

TEST(FixedAssetSchedule, AUnifiedBalanceSheetHasOnlyTaxValues) {
    const auto unified = [](const auto&... items) {
        return announcing({choice::accountingStandard("HAOE"), tax("all", "1.00"), items...});
    };
    // A difference of 0.00 is a value as well, and only nil is accepted. The commercial total is
    // missing too, but that is not reported on top.
    expectFindings(schedule, {
                                 {"values",
                                  unified(difference("all", "0.00"), commercial("grossCost.addition", "1.00")),
                                  {"170145131 eine werthaltige Angabe zum Handelsbilanzwert",
                                   "170145131 eine werthaltige Angabe zum Überleitungswert"}},
                                 {"nil", unified(commercial("all", nil))},
                             });
}

TEST(FixedAssetSchedule, APositionThatIsNotPermittedForTaxHasNoTaxValue) {
    const auto selfmade = [](std::string_view column, Value amount) {
        return flow("all", amount).in(scheduleCell("bs.ass.fixAss.intan.selfmade", column));
    };
    // Zero is accepted in the tax column here, which lets a position with a commercial value still
    // supply the tax total it needs.
    expectFindings(
        schedule,
        {
            {"value", announcing({selfmade("dim_taxBal", "1.00")}), {"170165094 }bs.ass.fixAss.intan.selfmade'"}},
            {"only commercial", announcing({selfmade("dim_taxBal", "0.00"), selfmade("dim_comBal", "1.00")})},
            {"not announced", reporting({selfmade("dim_taxBal", "1.00")})},
        });
}

} // namespace
} // namespace tarmeko_7_43::test
