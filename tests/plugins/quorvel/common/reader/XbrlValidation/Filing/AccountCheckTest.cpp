/*
 * Checks the findings on account balances, the entries that break a reported position down into
 * accounts. account() builds one entry, listing() puts it into a filing that announces "KS", and
 * expectFindings() reads the filing and compares the findings with the key vyt_kontensalden.
 * Several cases run under version 6.6 and again under 5.3, where the outcome differs.
 */
#include "tests/plugins/quorvel/common/reader/XbrlValidation/Filing/Cases.h"

#include <gtest/gtest.h>

namespace tarmeko_7_43::test {
namespace {

// The spelling differs on purpose: the tuple has "accountBalances", its parts "accountbalances",
// and XML names are case-sensitive. The amount has to stay the last child, because a test reaches
// it through children.back().
Item account(Value target, Value number = "1000", Value balance = "1.00") {
    const std::string part = "detailedInformation.accountbalances.";
    return tuple("detailedInformation.accountBalances",
                 {text(part + "positionName", std::move(target)), text(part + "accountNumber", std::move(number)),
                  text(part + "accountDescription", "Kasse"), flow(part + "amount", std::move(balance))});
}

FilingBuilder listing(Item entry, TaxonomyVersion version = TaxonomyVersion::v6_6) {
    return FilingBuilder(EntryPoint::gaapFiscal, version).announce("KS").add(std::move(entry));
}

// Entry and amount are both in the previous year, and that year's dates are given, so the version
// alone decides whether there is a finding.
FilingBuilder listingPreviousYear(TaxonomyVersion version) {
    return listing(account("is.netIncome").in(previousYear()), version)
        .add(text("genInfo.report.period.fiscalPreviousYearBegin", "2021-01-01"))
        .add(text("genInfo.report.period.fiscalPreviousYearEnd", "2021-12-31"))
        .add(flow("is.netIncome", "1.00").in(previousYear()));
}

TEST(AccountCheck, AnEntryIsFilledAndNamesAReportedAmount) {
    constexpr TaxonomyVersion v5_3 = TaxonomyVersion::v5_3;
    const std::string transferAmount = "hbst.transfer.bsAss.changeValueActualPeriod";
    // Only the amount moves to the previous year; the other parts stay in the context of the
    // entry.
    Item inTwoContexts = account("bs.ass.prepaidExp");
    inTwoContexts.children.back().context = previousYear();
    Item nilEntry = tuple("detailedInformation.accountBalances", {});
    nilEntry.value = nil;

    // Expected lists are complete. "unknown" and "no amount" have an empty account number too, yet
    // show just the finding on the target, so a wrong target ends the check of that entry. An
    // amount that is not reported does not: "empty parts" gets 170195102 and both 170195097. In
    // "foreign context" even the empty number passes.
    expectFindings(
        {"vyt_kontensalden"},
        {
            {"stock", listing(account("gaap:bs.ass.currAss.cashEquiv"))},
            {"flow, without a prefix", listing(account("is.netIncome"))},
            {"nil entry", listing(nilEntry), {"170195097 'detailedInformation.accountBalances'"}},
            {"no parts", listing(tuple(nilEntry.name, {})), {"170195097"}},
            {"empty parts",
             listing(account("bs.ass.prepaidExp", "", nil)),
             {"170195102", "170195097 accountNumber", "170195097 amount"}},
            {"unknown", listing(account("gcd:bs.ass", "")), {"170195098 }bs.ass'"}},
            {"nil target", listing(account(nil)), {"170195098"}},
            {"no amount", listing(account("nt.text", "")), {"170195099"}},
            {"transfer", listing(account(transferAmount)), {"170195103"}},
            {"transfer, 5.3", listing(account(transferAmount), v5_3), {"170195100"}},
            {"two contexts", listing(inTwoContexts), {"170195101", "170195102"}},
            {"foreign context", listing(account("bs.ass.prepaidExp", "").in(previousYear()))},
            {"only in a table",
             listing(account("grossCost")).add(flow("grossCost", "1.00").in(scheduleCell())),
             {"170195102"}},
            {"in its table",
             listing(account("grossCost").in(scheduleCell())).add(flow("grossCost", "1.00").in(scheduleCell()))},
            {"reported as nil", listing(account("bs.ass.fixAss")), {"170195102 }bs.ass.fixAss'"}},
            {"reported as nil, 5.3", listing(account("bs.ass.fixAss"), v5_3)},
            {"previous year", listingPreviousYear(TaxonomyVersion::v6_6), {"170195102"}},
            {"previous year, 5.3", listingPreviousYear(v5_3)},
        });
}

} // namespace
} // namespace tarmeko_7_43::test
