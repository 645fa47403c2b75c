/*
 * Checks that wrong sums are found in the equity accounts, the fixed-asset schedule, the
 * statements of commercial operations and the balance sheet after the transfer. Each test builds
 * facts whose amounts add up, then variants where one amount is missing or different, and hands
 * them to expectFindings().
 */
#include "tests/plugins/quorvel/common/reader/XbrlValidation/Filing/Cases.h"

#include <gtest/gtest.h>

namespace tarmeko_7_43::test {
namespace {

// Findings with another key are ignored, so these small filings need not satisfy the other checks.
const std::set<std::string> sums{"vyt_berechnung"};

TEST(CalculationChecks, TheEquityAccountsAddUpByKindAndByColumn) {
    const auto balance = [](std::string kind, std::string_view column, Value amount, std::string_view partner = "1") {
        return yearEndBalance(amount).in(accountCell(kind, column, partner));
    };
    // By kind, 10 + 20 gives the total of 30. By column, the commercial value 25 and the
    // difference 5 give the tax value 30. The wrong cases leave out the 20 or the 5. In "another
    // partner" the 10 belongs to partner 2, so it is not held against the total of partner 1.
    const Item total = balance("", "dim_taxBal", "30.00");
    const Item limited = balance(".limitedPartners", "dim_taxBal", "10.00");
    const Item commercial = balance("", "dim_comBal", "25.00");
    expectFindings(sums,
                   {
                       {"kinds", reporting({total, limited, balance(".unlimitedPartners", "dim_taxBal", "20.00")})},
                       {"wrong kinds", reporting({total, limited}), {"170105043 allKindsOfEquityAccounts"}},
                       {"another partner", reporting({total, balance(".limitedPartners", "dim_taxBal", "10.00", "2")})},
                       {"columns", reporting({total, commercial, balance("", "dim_diffComToTaxBal", "5.00")})},
                       {"wrong columns", reporting({total, commercial}), {"170105043 dim_taxBal"}},
                   });
}

TEST(CalculationChecks, AnAnnouncedScheduleAddsUpByPositionAndByColumn) {
    const Item total = flow("all", "30.00").in(scheduleCell());
    const Item tangible = flow("all", "10.00").in(scheduleCell("bs.ass.fixAss.tan"));
    const Item commercial = flow("all", "25.00").in(scheduleCell("bs.ass.fixAss", "dim_comBal"));
    // reporting() takes its filing by value, so this one can serve two cases. The facts of "wrong"
    // miss both sums, 10 against 30 and 25 against 30, but bring no finding unless the schedule is
    // announced.
    const FilingBuilder announced = FilingBuilder().announce("BAL");
    expectFindings(
        sums, {
                  {"right",
                   reporting({total, tangible, flow("all", "20.00").in(scheduleCell("bs.ass.fixAss.fin"))}, announced)},
                  {"wrong",
                   reporting({total, tangible, commercial}, announced),
                   {"170105043 bs.ass.fixAss", "170105043 dim_taxBal"}},
                  {"not announced", reporting({total, tangible, commercial})},
              });
}

TEST(CalculationChecks, TheStatementsOfEachOperationAddUp) {
    const Item assets = operationStock("bs.ass", "5.00");
    const Item income = operationFlow("is.netIncome", "5.00");
    // Tax is subtracted from the net income: -5 gives the 5 that is reported, while +5 gives -5
    // and is wrong. The fixed assets are the only part of the assets, so 4 misses their 5.
    const auto parts = [&](Value fixedAssets, Value tax) {
        return reporting(
            {assets, income, operationStock("bs.ass.fixAss", fixedAssets), operationFlow("is.netIncome.tax", tax)});
    };
    expectFindings(sums, {
                             {"right", parts("5.00", "-5.00")},
                             {"wrong", parts("4.00", "5.00"), {"170105043 bs.ass", "170105043 is.netIncome"}},
                         });
}

TEST(CalculationChecks, TheTransferKeepsTheSumsOfTheBalanceSheet) {
    // The second blank is intended. The first ends the code, the second belongs to the text
    // searched for, where the sentence follows after a blank.
    const std::string broken = "170105043  Der Fehler wurde nach Ausführung der Umgliederung/Überleitung festgestellt.";
    // Makes one transfer entry of 5.00 for each position named. The sums survive only if every
    // level up to bs.ass is raised alike; an entry for a part alone leaves the total above it 5.00
    // short.
    const auto raising = [](const auto&... assets) {
        return FilingBuilder().transfer({transferEntry("bsAss", assets, "5.00")...});
    };
    expectFindings(sums, {
                             {"all levels", raising("bs.ass.currAss.cashEquiv", "bs.ass.currAss", "bs.ass")},
                             {"changed", raising("bs.ass.currAss.cashEquiv"), {broken}},
                             {"filled", raising("bs.ass.fixAss"), {broken}},
                             {"created", raising("bs.ass.prepaidExp"), {broken}},
                         });
}

} // namespace
} // namespace tarmeko_7_43::test
