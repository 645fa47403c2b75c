/*
 * Checks that each rule is applied in the taxonomy versions it belongs to and stays silent in the
 * others. A fault bundles a few objectionable facts with the check concerned, the expected code
 * and a range of versions. The helper files the same facts under every version in its list and
 * derives the expectation from the range. One table covers the commercial entry point, the other
 * the one for banks.
 */
#include "reader/Core/Text/LogRecord.h"
#include "tests/plugins/quorvel/common/reader/XbrlValidation/Filing/Cases.h"

#include <gtest/gtest.h>

namespace tarmeko_7_43::test {
namespace {

using namespace versions;

/// Facts that one check objects to, and the versions in which it does.
struct Fault {
    std::string_view name;
    VersionRange versions;
    // The check whose findings are compared. The facts may well upset other checks too, which is
    // of no interest here.
    std::string key;
    std::string finding;
    std::vector<Item> items;
};

// A fault with from(v6_1) must give nothing under 5.3, 5.4 and 6.0 and its finding from 6.1 on.
// The list has to keep the version just before each boundary, or a check that starts too early
// would go unnoticed.
void expectFoundOnlyInTheirVersions(EntryPoint entryPoint, const std::vector<Fault>& faults) {
    for (const TaxonomyVersion version : {v5_3, v5_4, v6_0, v6_1, v6_2, v6_3, v6_4, v6_6}) {
        // The case label is the same in every round, so the trace is what tells the version of a
        // failure.
        SCOPED_TRACE(logText("taxonomy of ", version.getDate()));
        for (const Fault& fault : faults) {
            // The section is announced in every filing because the checks of the fixed asset
            // schedule report nothing without it.
            Case filing{fault.name, reporting(fault.items, FilingBuilder(entryPoint, version).announce("BAL"))};
            // Outside the range, the expectation stays empty, which makes the case assert that
            // there is no finding.
            if (fault.versions.contains(version))
                filing.expected = {fault.finding};
            expectFindings({fault.key}, {filing});
        }
    }
}

Item scheduleTotal(std::string_view asset) {
    return flow("all", "1.00").in(scheduleCell(asset));
}

TEST(FilingPasses, EachCheckRunsInTheVersionsThatHaveIt) {
    // Serves two faults: an amount in the commercial column alone violates one rule about superior
    // positions and another about the columns of an account.
    const Item commercialBalance = yearEndBalance("1.00").in(accountCell("", "dim_comBal"));
    // Differs on purpose from the 2.00 in the balance sheet of the fault "total of a row".
    const Item total = scheduleTotal("bs.ass.fixAss");
    const Item staff = flow("is.netIncome.regular.operatingTC.staff", "1.00");
    // The same code may start in different versions, depending on the facts. A missing summand is
    // reported from 6.2 for inventory and for is.netIncome.regular.fin, but for the latter only
    // from 6.3 when the format is UKV, and from 6.4 inside a schedule row. Likewise, the legal
    // form is checked in every version for the taxable income, from 5.4 outside it and from 6.1
    // for schedule rows. Merging such entries would lose a boundary.
    expectFoundOnlyInTheirVersions(
        EntryPoint::gaapFiscal,
        {
            {"superior position of the previous year",
             upTo(v5_4),
             "vyt_oberposition",
             "170175094",
             {text("genInfo.report.period.fiscalPreviousYearBegin", "2021-01-01"),
              text("genInfo.report.period.fiscalPreviousYearEnd", "2021-12-31"),
              text("genInfo.report.period.balSheetClosingDatePreviousYear", "2021-12-31"),
              flow("is.netIncome.tax", "1.00").in(previousYear())}},
            {"legal form outside the taxable income",
             from(v5_4),
             "vyt_values_not_allowed_for_legal_status_type",
             "170185125",
             {choice::legalStatus("KG"),
              tuple("genInfo.company.id.board", {text("genInfo.company.id.board.member", "A")})}},
            {"legal form in the taxable income",
             always,
             "vyt_values_not_allowed_for_legal_status_type",
             "170185125",
             {flow("fplgm.add.partnersRemuneration", "1.00")}},
            {"superior account", from(v5_4), "vyt_oberposition", "170175094", {commercialBalance}},
            {"column of an account", from(v5_4), "vyt_ueberleitung", "170145131", {commercialBalance}},
            {"superior row", from(v6_0), "vyt_oberposition", "170175095", {scheduleTotal("bs.ass.fixAss.tan")}},
            {"mandatory item of a row", from(v6_0), "vyt_mussfeld", "170155092", {scheduleTotal("bs.ass.fixAss.tan")}},
            {"total of a row", from(v6_0), "vyt_anlagenspiegel", "170185136", {total, stock("bs.ass.fixAss", "2.00")}},
            {"previous carrying amount",
             from(v6_1),
             "vyt_anlagenspiegel",
             "170185137",
             {total, flow("all_Prev_period", "1.00").in(scheduleCell())}},
            {"forbidden row",
             from(v6_1),
             "vyt_anlagenspiegel",
             "170165094",
             {scheduleTotal("bs.ass.fixAss.intan.selfmade")}},
            {"legal form of a row",
             from(v6_1),
             "vyt_values_not_allowed_for_legal_status_type",
             "170185125",
             {scheduleTotal("bs.ass.fixAss.fin.loansToPartners")}},
            {"summand of an asset",
             from(v6_2),
             "vyt_summenmussfeld",
             "170155096",
             {stock("bs.ass.currAss.inventory", "1.00")}},
            {"summand of an expense",
             from(v6_2),
             "vyt_summenmussfeld",
             "170155096",
             {flow("is.netIncome.regular.fin", "1.00")}},
            {"summand in the cost-of-sales format",
             from(v6_3),
             "vyt_summenmussfeld",
             "170155096",
             {flow("is.netIncome.regular.fin", "1.00"), choice::incomeStatementFormat("UKV")}},
            {"summand of the staff costs", from(v6_3), "vyt_summenmussfeld", "170155096", {staff}},
            {"summand of the taxable income",
             from(v6_3),
             "vyt_summenmussfeld",
             "170155096",
             {flow("fpl.additions", "1.00")}},
            {"forbidden account",
             from(v6_3),
             "vyt_kke",
             "170165094",
             {yearEndBalance("1.00").in(accountCell(".revaluationReserves"))}},
            {"summand in a row",
             from(v6_4),
             "vyt_summenmussfeld",
             "170155096",
             {flow("accDepr.DeprPeriod", "1.00").in(scheduleCell())}},
        });
}

TEST(FilingPasses, SoDoTheChecksForBanks) {
    // The legal form rule starts at 6.4 for this entry point, although the table above has it
    // running earlier, so the range depends on the entry point and not only on the check.
    expectFoundOnlyInTheirVersions(EntryPoint::fi,
                                   {
                                       {"kind of institution",
                                        from(v6_4),
                                        "vyt_values_not_allowed_for_kind_of_financial_institution",
                                        "170185138",
                                        {stock("fi:bsBanks.ass.receivCustomers.buildingLoans", "1.00")}},
                                       {"legal form",
                                        from(v6_4),
                                        "vyt_values_not_allowed_for_legal_status_type",
                                        "170185125",
                                        {stock("fi:bsBanks.ass.tanIntan.partnerProperty", "1.00")}},
                                   });
}

} // namespace
} // namespace tarmeko_7_43::test
