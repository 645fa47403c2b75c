/*
 * Checks which contexts a filing may contain: each has to be used, stand for the current or the
 * previous year and, outside tables, be the only one for its period. The helpers attach a nil fact
 * to a context or alter one part of a ready-made one, and expectFindings() compares the findings
 * with the key vyt_kontext.
 */
#include "tests/plugins/quorvel/common/reader/XbrlValidation/Filing/Cases.h"

#include <gtest/gtest.h>

namespace tarmeko_7_43::test {
namespace {

// The fact is there to make the context used, hence nil. Its kind has to suit the period: an
// instant needs a stock, while a duration or "forever" takes the text.
FilingBuilder usingContext(const Setting& context, FilingBuilder filing = FilingBuilder()) {
    const bool isInstant = context.period.find("instant") != context.period.npos;
    return filing.add((isInstant ? stock("bs.ass.prepaidExp", nil) : text("nt.text", nil)).in(context));
}

// Gives the previous year its dates. Without them a context of that year counts as neither year
// and gets 170205107.
FilingBuilder withPreviousYear(std::string_view standard) {
    return FilingBuilder()
        .set(choice::accountingStandard(standard))
        .add(text("genInfo.report.period.fiscalPreviousYearBegin", "2021-01-01"))
        .add(text("genInfo.report.period.fiscalPreviousYearEnd", "2021-12-31"));
}

// Works on a copy and keeps the id. Facts that refer to 'I' thus use the altered context, which
// therefore gets no finding for being unused, as 'U' does.
Setting changed(Setting context, std::string Setting::*part, std::string content) {
    context.*part = std::move(content);
    return context;
}

TEST(ContextCheck, EveryContextIsUsedAndStandsForOneOfTheTwoYears) {
    const Setting previousCell = cell(
        {member("dim_changes.nt.ass.gross", "bs.ass.fixAss"), member("dim_taxTrans", "dim_taxBal")}, previousYear());
    // With its dates given, the previous year passes under "HGBM" but brings 170205105 under "AO".
    // In a table cell it is refused under both, with a code of its own for "HGBM". "half the year"
    // begins on the right day, so the end counts as well.
    expectFindings(
        {"vyt_kontext"},
        {
            {"unused", FilingBuilder().declare(instant("U", "2022-12-31")), {"170205107 'U'"}},
            {"forever", usingContext({"F", "<xbrli:forever/>"}), {"170205104 'F'"}},
            {"other day", usingContext(instant("X", "2022-06-30")), {"170205107"}},
            {"half the year", usingContext(duration("X", "2022-01-01", "2022-06-30")), {"170205107"}},
            {"previous year not given", usingContext(previousYear()), {"170205107"}},
            {"commercial",
             usingContext(previousYear(), usingContext(previousBalanceSheetDate(), withPreviousYear("HGBM")))},
            {"tax",
             usingContext(previousYear(), usingContext(previousBalanceSheetDate(), withPreviousYear("AO"))),
             {"170205105 'D-1'", "170205105 'I-1'"}},
            {"commercial table", withPreviousYear("HGBM").add(flow("all", nil).in(previousCell)), {"170205115"}},
            {"tax table", withPreviousYear("AO").add(flow("all", nil).in(previousCell)), {"170205105"}},
        });
}

TEST(ContextCheck, OnlyTablesHaveContextsOfTheirOwn) {
    const std::string column = member("dim_taxTrans", "dim_taxBal").xml;
    const Item account = tuple("detailedInformation.accountBalances",
                               {text("detailedInformation.accountbalances.positionName", "is.netIncome")});
    const auto atClosingDate = [](std::string id) { return instant(std::move(id), "2022-12-31"); };
    // 'J' and 'K' repeat the closing date of 'I', yet one finding names the first two and none
    // follows for 'K'. A date with the trailing Z has no definite order against one without a time
    // zone; it is still reported as a repetition. The entry of account balances may stand in a
    // table cell.
    expectFindings(
        {"vyt_kontext"},
        {
            {"three instants",
             usingContext(atClosingDate("K"), usingContext(atClosingDate("J"))),
             {"170205106 'I' und 'J'"}},
            {"date without order", usingContext(instant("J", "2022-12-31Z")), {"170205106"}},
            {"scenario",
             FilingBuilder().declare(changed(balanceSheetDate(), &Setting::scenario, column)),
             {"170205108 'I'"}},
            {"account balances", FilingBuilder().add(account.in(cell({member("dim_taxTrans", "dim_taxBal")})))},
            {"segment of a table",
             FilingBuilder().declare(changed(scheduleCell(), &Setting::segment, column)),
             {"170205109", "170205110"}},
            {"other company",
             FilingBuilder().declare(changed(balanceSheetDate(), &Setting::entity, "other")),
             {"170205110 'D' und 'I'"}},
        });
}

} // namespace
} // namespace tarmeko_7_43::test
