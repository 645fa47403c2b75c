/*
 * Tests the rule that certain sums need at least one of their summands when they are not zero. The
 * first test goes through amounts, exemptions and transfers for sums outside tables, the second
 * through sums inside the account and schedule tables. Both compare findings by the name of the
 * sum, so a case with several sums shows which of them were reported.
 */
#include "tests/plugins/quorvel/common/reader/XbrlValidation/Filing/Cases.h"

#include <gtest/gtest.h>

namespace tarmeko_7_43::test {
namespace {

const std::set<std::string> summands{"vyt_summenmussfeld"};

// Quotes the full name of the sum. Without the closing quote, a finding about a longer name that
// begins the same way would match too.
std::string lacksSummand(const std::string& sum) {
    return "170155096 Summenmussfeldposition '" + sum + "' liegt keine";
}

TEST(ReqSummandsCheck, AMarkedSumOtherThanZeroNeedsASummand) {
    const std::string inventory = "bs.ass.currAss.inventory";
    const std::string material = inventory + ".material";
    const Item sum = stock(inventory, "1.00");
    // A summand of 0.00 satisfies the rule, but a nil one or one of the previous year does not. A
    // sum that is zero or nil needs none. The transfer is taken into account on both sides: 1.00
    // moved to the material supplies the missing summand, and 1.00 moved to the inventory creates
    // a sum that lacks one. Without the choice of special standards, the rule is not applied. Sums
    // of different statements are judged separately, hence four findings in the last case.
    expectFindings(summands, {
                                 {"alone", reporting({sum}), {lacksSummand(inventory)}},
                                 {"zero summand", reporting({sum, stock(material, "0.00")})},
                                 {"nil summand", reporting({sum, stock(material, nil)}), {lacksSummand(inventory)}},
                                 {"summand of the previous year",
                                  reporting({sum, stock(material, "1.00").in(previousBalanceSheetDate())}),
                                  {lacksSummand(inventory)}},
                                 {"zero", reporting({stock(inventory, "0.00")})},
                                 {"nil", reporting({stock(inventory, nil)})},
                                 {"equity is exempt", reporting({stock("bs.eqLiab.equity.revenueRes", "1.00")})},
                                 {"no special standard", reporting({sum}).remove(choice::specialStandards.name)},
                                 {"summand from the transfer",
                                  reporting({sum}).transfer({transferEntry("bsAss", material, "1.00")})},
                                 {"sum from the transfer",
                                  FilingBuilder().transfer({transferEntry("bsAss", inventory, "1.00")}),
                                  {"170155096 Der Fehler wurde nach"}},
                                 {"other statements",
                                  reporting({sum, flow("fplgm.add", "1.00"), flow("fpl.additions", "1.00"),
                                             flow("is.netIncome.regular.operatingTC.staff", "1.00")}),
                                  {lacksSummand("is.netIncome.regular.operatingTC.staff"),
                                   lacksSummand("fpl.additions"), lacksSummand("fplgm.add"), lacksSummand(inventory)}},
                             });
}

TEST(ReqSummandsCheck, InTheTaxColumnOfATableTheSummandStandsInTheSameCell) {
    const std::string changes = "table.kke.sumEquityAccounts.sumYearEnd.otherChanges";
    const Item otherChanges = flow(changes, "1.00").in(accountCell());
    // Left without a cell, so that each case can put the same summand in the right cell or in a
    // wrong one.
    const Item conversion = flow(changes + ".conversion", "1.00");
    const Item depreciation = flow("accDepr.DeprPeriod", "1.00").in(scheduleCell());
    const Item regular = flow("accDepr.DeprPeriod.regular", "1.00");
    // The summand has to agree with the sum in every dimension: the account of partner 2 or the
    // row bs.ass.fixAss.tan does not help, although the position is the right one. Sums in the
    // commercial column are left alone even when they have no summand at all.
    expectFindings(summands,
                   {
                       {"account", reporting({otherChanges, conversion.in(accountCell())})},
                       {"another partner's account",
                        reporting({otherChanges, conversion.in(accountCell("", "dim_taxBal", "2"))}),
                        {lacksSummand(changes)}},
                       {"schedule", reporting({depreciation, regular.in(scheduleCell())})},
                       {"another row",
                        reporting({depreciation, regular.in(scheduleCell("bs.ass.fixAss.tan"))}),
                        {lacksSummand("accDepr.DeprPeriod")}},
                       {"commercial column", reporting({otherChanges.in(accountCell("", "dim_comBal")),
                                                        depreciation.in(scheduleCell("bs.ass.fixAss", "dim_comBal"))})},
                   });
}

} // namespace
} // namespace tarmeko_7_43::test
