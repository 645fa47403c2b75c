/*
 * Tests that a reported position comes with the positions above it, and tells two findings apart:
 * the superior position is absent, or it is there but nil while something below has a value. What
 * counts as "above" changes from test to test: the hierarchy of positions, the same tuple, the
 * sums of a bank's income statement, or the members of a table. The rows also fix how often a gap
 * is reported, and that values brought by the transfer are held to the same rule.
 */
#include "tests/plugins/quorvel/common/reader/XbrlValidation/Filing/Cases.h"

#include <gtest/gtest.h>

namespace tarmeko_7_43::test {
namespace {

const std::set<std::string> superiors{"vyt_oberposition"};

// For a superior position without any fact in the context concerned. It is also used with a member
// such as dim_taxBal, since in tables the members are the positions.
std::string missing(const std::string& superior) {
    return "170175094 }" + superior + "' wurde nicht berichtet.";
}

// For a superior position that is reported, but as nil.
std::string withoutValue(const std::string& superior) {
    return "170175095 }" + superior + "' wurde mit der Attributbelegung nil='true'";
}

TEST(SupPosCheck, APositionNeedsAllPositionsAboveIt) {
    const Item bank = stock("bs.eqLiab.liab.bank", "1.00");
    const Item trade = stock("bs.eqLiab.liab.trade", "1.00");
    const Item nilBank = stock("bs.eqLiab.liab.bank", nil);
    const Item nilLiabilities = stock("bs.eqLiab.liab", nil);
    // Two positions below the same gap give one finding, not two. Absence is an error even above a
    // nil position, whereas a nil superior is accepted as long as all below it is nil too. If one
    // of two has a value, the finding names that one, here trade and not bank. A position two
    // levels down reports both missing levels, and a fact of the previous year does not help.
    expectFindings(
        superiors,
        {
            {"given", reporting({bank, stock("bs.eqLiab.liab", "1.00")})},
            {"missing, for two positions", reporting({bank, trade}), {missing("bs.eqLiab.liab")}},
            {"missing above nil", reporting({nilBank}), {missing("bs.eqLiab.liab")}},
            {"two levels",
             reporting({flow("is.netIncome.regular.fin.interestIncome", "1.00")}),
             {missing("is.netIncome.regular"), missing("is.netIncome.regular.fin")}},
            {"nil, for two positions", reporting({bank, trade, nilLiabilities}), {withoutValue("bs.eqLiab.liab")}},
            {"nil above nil", reporting({nilBank, nilLiabilities})},
            {"nil above nil and a value", reporting({nilBank, trade, nilLiabilities}), {"170175095 liab.trade"}},
            {"only in the previous year",
             reporting({bank, stock("bs.eqLiab.liab", "1.00").in(previousBalanceSheetDate())}),
             {missing("bs.eqLiab.liab")}},
            {"item of a table",
             reporting({flow("table.kke.sumEquityAccounts.sumYearEnd.begin", "1.00").in(accountCell())}),
             {missing("table.kke.sumEquityAccounts.sumYearEnd")}},
        });
}

TEST(SupPosCheck, InsideTuplesEachItemIsJudgedWithItsOwnTuple) {
    const Item value = stock("bs.ass.otherAssets.value", "1.00");
    const Item share = stock("bs.ass.otherAssets.value.pledged", "1.00");
    const Item name = text("bs.ass.otherAssets.name", "Kunst");
    const Item remark = text("bs.ass.otherAssets.name.remark", "");
    // Adds one tuple per inner list to the same filing, so the rows decide which items are
    // siblings and in what order.
    const auto listing = [](const std::vector<std::vector<Item>>& entries) {
        FilingBuilder filing;
        for (const std::vector<Item>& entry : entries)
            filing.add(tuple("bs.ass.otherAssets", entry));
        return filing;
    };
    const std::string noValue = missing("bs.ass.otherAssets.value");
    // The order within a tuple is irrelevant: {share, value} is as good as {value, share}. A value
    // in the first tuple does not help the other two, and each of those gives its own finding, in
    // contrast to positions outside tuples, where one gap is reported once.
    expectFindings(
        superiors,
        {
            {"in each", listing({{value, share}, {share, value}})},
            {"in another tuple only", listing({{value}, {share}, {share}}), {noValue, noValue}},
            {"nil in the second",
             listing({{value, share}, {stock(value.name, nil), share}}),
             {withoutValue("bs.ass.otherAssets.value")}},
            {"empty above empty", listing({{text(name.name, ""), remark}})},
            {"nil above empty", listing({{text(name.name, nil), remark}}), {withoutValue("bs.ass.otherAssets.name")}},
            {"empty above a text",
             listing({{text(name.name, ""), text(remark.name, "Leihgabe")}}),
             {withoutValue("bs.ass.otherAssets.name")}},
        });
}

TEST(SupPosCheck, WhatTheTransferCreatesOrFillsNeedsThemToo) {
    const auto raising = [](const auto&... assets) {
        // Makes one entry of 5.00 for each name, so several positions can be raised in a single
        // transfer.
        return FilingBuilder().transfer({transferEntry("bsAss", assets, "5.00")...});
    };
    // The check must see the filing as it is after the whole transfer: receiv.trade is accepted
    // when receiv is created along with it and refused when it comes alone. In the last row tan is
    // nil until the transfer gives it 5.00, and only then is the nil fixAss above it an error.
    expectFindings(superiors, {
                                  {"created together", raising("bs.ass.currAss.receiv.trade", "bs.ass.currAss.receiv")},
                                  {"created",
                                   raising("bs.ass.currAss.receiv.trade"),
                                   {missing("bs.ass.currAss.receiv") + " Der Fehler wurde nach"}},
                                  {"filled",
                                   raising("bs.ass.fixAss.tan").set(stock("bs.ass.fixAss.tan", nil)),
                                   {withoutValue("bs.ass.fixAss")}},
                              });
}

TEST(SupPosCheck, InTheFinancialSectorTheSumsOfTheIncomeStatementAreSuperiorToo) {
    const auto bank = [](const auto&... items) { return reporting({items...}, FilingBuilder(EntryPoint::fi)); };
    // Its name is no prefix of netIncome, so the names cannot tell that it stands above it. That
    // is why the "missing" row expects a message which refers to the networks.
    const Item gain = flow("fi:isBanks.gainLoss", "1.00");
    const Item netIncome = flow("fi:isBanks.netIncome", "1.00");
    const Item interest = flow("fi:isBanks.netIncome.interestIncome", "1.00");
    expectFindings(superiors,
                   {
                       {"given", bank(gain, netIncome, interest)},
                       {"missing", bank(gain, interest), {"170175094 durch das Presentation/Calculation Network"}},
                       {"after the transfer",
                        bank(gain, netIncome)
                            .transfer({transferEntry("isChangeNetIncome", "isBanks.netIncome.tax.trade", "1.00")}),
                        {missing("isBanks.netIncome.tax") + " Der Fehler wurde nach"}},
                   });
}

TEST(SupPosCheck, InATableTheMembersAreThePositions) {
    // The defaults describe partner 1 in the tax column; a row overrides just the part of the cell
    // that it is about.
    const auto balance = [](std::string_view kind, std::string_view column = "dim_taxBal",
                            std::string_view partner = "1") {
        return yearEndBalance("1.00").in(accountCell(kind, column, partner));
    };
    const Item tangible = flow("all", "1.00").in(scheduleCell("bs.ass.fixAss.tan"));
    const FilingBuilder announced = FilingBuilder().announce("BAL");
    // Fact names are equal within most rows, so only the cells differ. A sum counts for the same
    // partner and the same operation: the sum of partner 2 does not cover partner 1, and total
    // assets of operation "2" do not cover fixed assets elsewhere. A value in dim_comBal needs one
    // in dim_taxBal. As in the other checks, the schedule is judged only when announced.
    expectFindings(
        superiors,
        {
            {"kinds of account", reporting({balance(""), balance(".limitedPartners")})},
            {"sum of another partner",
             reporting({balance("", "dim_taxBal", "2"), balance(".limitedPartners")}),
             {missing("table.kke.allKindsOfEquityAccounts")}},
            {"columns", reporting({balance("", "dim_comBal")}), {missing("dim_taxBal")}},
            {"schedule", reporting({tangible, flow("all", "1.00").in(scheduleCell())}, announced)},
            {"nil in the schedule", reporting({tangible}, announced), {withoutValue("bs.ass.fixAss")}},
            {"schedule not announced", reporting({tangible})},
            {"operation", reporting({operationStock("bs.ass", "1.00"), operationStock("bs.ass.fixAss", "1.00")})},
            {"sums of another operation",
             reporting({operationStock("bs.ass", "1.00", "2"), operationStock("bs.ass.fixAss", "1.00"),
                        operationFlow("is.netIncome.tax", "1.00")}),
             {missing("is.netIncome"), missing("bs.ass")}},
        });
}

} // namespace
} // namespace tarmeko_7_43::test
