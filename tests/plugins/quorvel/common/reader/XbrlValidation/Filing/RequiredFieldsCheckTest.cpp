/*
 * Tests, row by row, which positions a filing has to report and in which context. The rows start
 * from a FilingBuilder, take away or add a few facts and go to expectFindings together with the
 * code set below. A row without a list of texts stands for a filing that must give no finding. The
 * expected texts are fragments, a number followed by part of the message, so they fix the kind of
 * finding and its context or position but leave the remaining wording open.
 */
#include "tests/plugins/quorvel/common/reader/XbrlValidation/Filing/Cases.h"

#include <gtest/gtest.h>

namespace tarmeko_7_43::test {
namespace {

const std::set<std::string> required{"vyt_mussfeld"};

// The fragment stops before the position is named, so a row that uses it proves the context of the
// gap, while the position follows from what the row removed.
std::string missingIn(const Setting& context) {
    return "170155092 Für den Kontext '" + context.id + "' wurde kein Fakt zum Mussfeld";
}

TEST(RequiredFieldsCheck, AMandatoryPositionNeedsAFactInTheFiledPeriod) {
    // Each call starts from a fresh default filing, which the first row shows to be complete, so a
    // finding can only come from the one removal.
    const auto without = [](std::string_view name) { return FilingBuilder().remove(name); };
    const Item provisional = choice::reportStatus("V");
    // A nil fact counts as reported, but a fact at the previous closing date does not fill the gap
    // at the current one. Provisional status lifts the demand for cash, yet not the one for the
    // company's name. A missing tuple names both contexts, 'I' and 'D', in one finding.
    expectFindings(
        required, {
                      {"all that is mandatory at the closing date", FilingBuilder()},
                      {"instant", without("bs.ass.currAss.cashEquiv"), {missingIn(balanceSheetDate())}},
                      {"duration", without("is.netIncome.tax"), {missingIn(fiscalYear())}},
                      {"tuple", without(choice::reportElements.name), {"170155092 Für die Kontexte 'I' und 'D' wurde"}},
                      {"nil", reporting({stock("bs.ass.currAss.cashEquiv", nil)})},
                      {"only in another period",
                       without("bs.ass.fixAss").add(stock("bs.ass.fixAss", "1.00").in(previousBalanceSheetDate())),
                       {"170155092 }bs.ass.fixAss' berichtet."}},
                      {"provisional", without("bs.ass.currAss.cashEquiv").set(provisional)},
                      {"no statement type", without("bs.ass.currAss.cashEquiv").remove(choice::statementType.name)},
                      {"general information of a provisional report",
                       without("genInfo.company.id.name").set(provisional),
                       {"170155092 }genInfo.company.id.name'"}},
                  });
}

TEST(RequiredFieldsCheck, EachKindOfFilerIsAskedOnlyForPositionsOfItsOwnStatements) {
    const std::vector<Item> microBalanceSheet{stock("bs.ass.fixAss", nil), stock("bs.ass.currAss.cashEquiv", nil)};
    // The micro-entity reports both balance sheet positions as nil and is still asked for the tax
    // of its own income statement, ismi. The bank is satisfied by a nil cash reserve under its own
    // prefix.
    expectFindings(required, {
                                 {"micro-entity",
                                  reporting(microBalanceSheet, FilingBuilder(EntryPoint::gaapMicroBilG)),
                                  {"170155092 }ismi.netIncome.tax'"}},
                                 {"bank",
                                  FilingBuilder(EntryPoint::fi),
                                  {"170155092 Für das aktuelle Wirtschaftsjahr wurde kein Fakt zum Mussfeld"}},
                                 {"bank with its cash",
                                  reporting({stock("fi:bsBanks.ass.cashReserve", nil)}, FilingBuilder(EntryPoint::fi))},
                             });
}

TEST(RequiredFieldsCheck, APartnershipGivesAYearEndBalanceForEachAccountThatItMentions) {
    const Item deposits = flow("table.kke.sumEquityAccounts.sumYearEnd.deposits", nil).in(accountCell());
    const auto depositsOf = [&](std::string_view legalStatus) {
        return reporting({choice::legalStatus(legalStatus), deposits});
    };
    // Mentioning the account is enough to require the balance, even though the deposits are nil.
    // The deposits are the same in each row, so the legal status decides: KG and ASG must give the
    // balance, GMBH, KGAA and EU need not. A balance for partner 2 does not serve the account of
    // partner 1.
    expectFindings(required, {
                                 {"missing", depositsOf("KG"), {missingIn(accountCell())}},
                                 {"given", depositsOf("KG").add(yearEndBalance(nil).in(accountCell()))},
                                 {"given for another partner",
                                  depositsOf("KG").add(yearEndBalance(nil).in(accountCell("", "dim_taxBal", "2"))),
                                  {missingIn(accountCell())}},
                                 {"atypical silent partnership", depositsOf("ASG"), {missingIn(accountCell())}},
                                 {"corporation", depositsOf("GMBH")},
                                 {"partnership limited by shares", depositsOf("KGAA")},
                                 {"sole trader", depositsOf("EU")},
                             });
}

TEST(RequiredFieldsCheck, ARowOfTheScheduleThatHasATotalNeedsItsMandatoryItems) {
    const Setting tax = scheduleCell("bs.ass.fixAss.tan");
    const Setting commercial = scheduleCell("bs.ass.fixAss.tan", "dim_comBal");
    const auto totalIn = [](const Setting& row, Value amount = "1.00") {
        return FilingBuilder().announce("BAL").add(flow("all", amount).in(row));
    };
    // The total must have a value before the row demands anything: 1.00 leads to a finding, nil
    // does not. A nil addition then meets the demand. The commercial column is judged like the tax
    // column unless the accounting standard is HAOE.
    expectFindings(required, {
                                 {"missing", totalIn(tax), {missingIn(tax)}},
                                 {"given", totalIn(tax).add(flow("grossCost.addition", nil).in(tax))},
                                 {"nil total", totalIn(tax, nil)},
                                 {"commercial column", totalIn(commercial), {missingIn(commercial)}},
                                 {"commercial column of a unified balance sheet",
                                  totalIn(commercial).set(choice::accountingStandard("HAOE"))},
                                 {"not announced", reporting({flow("all", "1.00").in(tax)})},
                             });
}

TEST(RequiredFieldsCheck, EachOperationNeedsTheMandatoryPositionsOfItsStatements) {
    const std::string fixedAssets = "170155092 }bs.ass.fixAss' berichtet.";
    const std::string cash = "170155092 }bs.ass.currAss.cashEquiv' berichtet.";
    const std::string tax = "170155092 }is.netIncome.tax' berichtet.";
    // A value in total assets asks for the income statement's tax as well as for both asset
    // positions, whereas nil total assets leave only the tax to ask for. In the last row the first
    // operation has its tax, so the finding must name Hafen.
    expectFindings(
        required, {
                      {"only total assets", reporting({operationStock("bs.ass", "1.00")}), {fixedAssets, cash, tax}},
                      {"complete", reporting({operationStock("bs.ass.fixAss", "1.00"),
                                              operationStock("bs.ass.currAss.cashEquiv", nil),
                                              operationFlow("is.netIncome.tax", nil)})},
                      {"nil balance sheet", reporting({operationStock("bs.ass", nil)}), {tax}},
                      {"second operation",
                       reporting({operationFlow("is.netIncome.tax", nil), operationFlow("is.netIncome", nil, "Hafen")}),
                       {"170155092 Hafen"}},
                  });
}

} // namespace
} // namespace tarmeko_7_43::test
