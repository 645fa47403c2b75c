/*
 * Builds the facts and cells shared by the tests of the filing checks, and runs their cases.
 * expectFindings() reads each filing, drops the findings that belong to other checks and matches
 * the rest one by one through fulfils(). The other functions put amounts into table cells by
 * choosing the dimension members.
 */
#include "tests/plugins/quorvel/common/reader/XbrlValidation/Filing/Cases.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tarmeko_7_43::test {
namespace {

// "170105043 dim_taxBal" asks for the code before the first blank and for "dim_taxBal" somewhere
// in the text. Later blanks belong to the text. Without a blank, substr(0, npos) is the whole
// string and the text is not looked at.
bool fulfils(const Finding& finding, std::string_view expected) {
    const std::size_t blank = expected.find(' ');
    return finding.code == expected.substr(0, blank) &&
           (blank == expected.npos || finding.text.find(expected.substr(blank + 1)) != finding.text.npos);
}

// `statement` becomes part of the fact's name and of its dimension, so its case matters:
// "balanceSheet" but "IncomeStatement". Stocks are flow() facts here too.
Item operationValue(std::string_view statement, std::string_view position, Value amount, std::string_view operation) {
    const std::string table =
        std::string("DeterminationOfTaxableIncomeSpec.forProfitOrganisationsAndUtilities.").append(statement);
    return flow(table + ".valueOfItem", std::move(amount))
        .in(cell({typedKey("dim_BgAKey", operation), member(table + ".table.item", position)}));
}

} // namespace

void expectFindings(const std::set<std::string>& keys, const std::vector<Case>& cases) {
    for (const auto& [name, filing, expected] : cases) {
        FilingOutcome outcome = readFiling(filing);
        // Comes before the filtering, so that the message shows everything that was found. A
        // stopped run could otherwise pass for one without findings.
        EXPECT_NE(outcome.result, RunResult::stopped) << name << ": " << testing::PrintToString(outcome.findings);
        std::erase_if(outcome.findings, [&](const Finding& finding) {
            return !finding.detail.empty() && !keys.contains(finding.detail);
        });
        // Compares number and order as well. The findings must be the first range, as fulfils()
        // takes the finding first. A mismatch does not keep the remaining cases from running.
        EXPECT_TRUE(std::ranges::equal(outcome.findings, expected, fulfils))
            << name << "\nexpected " << testing::PrintToString(expected) << "\nfound "
            << testing::PrintToString(outcome.findings);
    }
}

FilingBuilder reporting(const std::vector<Item>& items, FilingBuilder filing) {
    for (const Item& item : items)
        filing.set(item);
    return filing;
}

// An empty `kind` selects the sum of all kinds itself; ".limitedPartners" selects the member below
// it.
Setting accountCell(std::string_view kind, std::string_view column, std::string_view partner) {
    return cell({typedKey("dim_partnerKey", partner),
                 member("dim_kindsOfEquityAccounts", std::string("table.kke.allKindsOfEquityAccounts").append(kind)),
                 member("dim_taxTrans", column)});
}

Item yearEndBalance(Value amount) {
    return flow("table.kke.sumEquityAccounts.sumYearEnd", std::move(amount));
}

Item operationStock(std::string_view position, Value amount, std::string_view operation) {
    return operationValue("balanceSheet", position, std::move(amount), operation);
}

Item operationFlow(std::string_view position, Value amount, std::string_view operation) {
    return operationValue("IncomeStatement", position, std::move(amount), operation);
}

Item bankScheduleTotal(std::string_view asset, Value amount) {
    return flow("fi:allBanksTanIntan", std::move(amount))
        .in(cell({member("fi:dim_changesBanksTanIntan.nt.ass", asset), member("dim_taxTrans", "dim_taxBal")}));
}

Item specialCaseOption() {
    constexpr Choice transmissionOption{"genInfo.company.id.transmissionOptionofCorpWithSpecialCaseProfitDetermination",
                                        "."};
    return transmissionOption("umbrellaBodyTable");
}

} // namespace tarmeko_7_43::test
