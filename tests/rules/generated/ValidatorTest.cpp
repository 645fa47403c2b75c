/*
 * Runs the complete generated validator over small filings and compares the findings, their order
 * and the log. Most tests start from a filing without findings and change a few values, so that a
 * finding can be traced to the change. The fixture offers a complete check, a partial check for
 * given fields, and a reading of the trace log that tells which rules ran and in what order. The
 * last test leaves the validator aside and examines the rule table itself.
 */
#include "rules/generated/QZValidator_vexo_bilanz_13.h"
#include "rules/generated/RuleOrder.h"
#include "rules/generated/RuleTable.h"
#include "rules/runtime/boundary/ValidierungsModus.h"
#include "tests/rules/generated/support/Cases.h"
#include "tests/rules/runtime/support/Protokoll.h"

#include <future>
#include <set>

namespace vexo_bilanz_13::test {
namespace {

using namespace ombrelrules_45_0;
using namespace testing;

/// A limited company's annual accounts, against which no rule has anything.
const Filing clean = filing::corporation.with(filing::mandatoryFields)
                         .with({
                             {"ndh:Empfaenger", "9181"},
                             {"ndh:Empfaenger_id", "F"},
                             {"ndh:stichtag", "20221231"},
                             {"gcd:genInfo.report.id.incomeStatementFormat", "incomeStatementFormat.GKV"},
                             {taxNumber, "9181081508155"},
                             {statementType, "statementType.E"},
                             {fiscalYearBegin, "2022-01-01"},
                             {"gcd:genInfo.report.period.fiscalYearEnd", "2022-12-31"},
                             {closingDate, "2022-12-31"},
                             {element::B, "1"},
                             {element::GuV, "1"},
                             {element::BVV, "1"},
                             {"gaap:cube_.nt.ass.gross.reported", "bs.ass.fixAss"},
                             {"gaap:bs.ass", "100.00"},
                             {"gaap:bs.eqLiab", "100.00"},
                         });

// The id A stands in rows 1 and 3, with B between them, so that a report at each row concerned
// differs from a report at every row.
const Filing sameIdTwice =
    filing::partnership.with({{shareholderId, "A", 1}, {shareholderId, "B", 2}, {shareholderId, "A", 3}});

// Keeps the findings in their order. The code is compared with the finding's id, which is a number
// such as 170405052, not the mvk_ name of the rule.
std::vector<Finding> withCode(std::string_view code, std::vector<Finding> findings) {
    std::erase_if(findings, [&](const Finding& finding) { return finding.id != code; });
    return findings;
}

// Expects two indices, the first of them 1 and the second the row.
auto isAtRow(std::int32_t row) {
    return testing::Field(&Finding::feld, Property(&RtInternalIdentifier::getIndices, ElementsAre(1, row)));
}

// GoogleTest constructs the fixture anew for each test, so a changed mode or a verbose log does
// not reach the next one. Within a test, the log keeps growing until timedRules() empties it.
class Validator : public Test {
protected:
    std::vector<Finding> runAll(const Filing& filing) {
        ErgebnisFacade ergebnis;
        validator.checkAll(filing.toDaten(), {}, ergebnis, modus, log);
        return ergebnis.getMeldungen();
    }

    /// The texts of `fields` do not matter.
    std::vector<Finding> runFor(const Filing& filing, const Filing& fields) {
        // All instances have to be in place before their addresses are taken below, since a
        // growing vector moves its elements and would leave the pointers dangling. The vector must
        // also outlive the call to check().
        std::vector<RtExternalIdentifier> instances;
        for (const Value& field : fields.values)
            instances.push_back(field.instance());
        IdentifierMenge felder;
        for (const RtExternalIdentifier& instance : instances)
            felder.push_back(&instance);

        ErgebnisFacade ergebnis;
        validator.check(filing.toDaten(), felder, {}, ergebnis, modus, log);
        return ergebnis.getMeldungen();
    }

    /// The rules whose duration has been logged since the last call.
    std::vector<std::string> timedRules() {
        std::vector<std::string> ids;
        // Taking the lines out of the log is what limits the next call to newer runs.
        for (const std::string& line : std::exchange(log.lines, {})) {
            // Only trace lines count. The name runs from mvk_ to the first bracket, space or
            // colon, so a line holding "mvk_Probe(" would give mvk_Probe; without such a character
            // it runs to the end of the line.
            if (const auto id = line.find("mvk_"); line.starts_with("trace: ") && id != std::string::npos)
                ids.push_back(line.substr(id, line.find_first_of("( :", id) - id));
        }
        return ids;
    }

    QZValidator_vexo_bilanz_13 validator;
    ValidierungsModus modus;
    ombrelrules_45_0::test::Protokoll log;
};

TEST_F(Validator, FindsNothingInACleanFiling) {
    EXPECT_THAT(codesOf(runAll(clean)), IsEmpty());
    EXPECT_THAT(log.lines, IsEmpty());
}

TEST_F(Validator, AsksEmptyDataForTheMandatoryFields) {
    // The codes are not ascending: they come in the order in which the findings are reported.
    EXPECT_THAT(codesOf(runAll({})), ElementsAre("170205047", "170205045", "170405036", "170205051", "170205052",
                                                 "170205053", "170205046", "170205049"));
}

TEST_F(Validator, AFormallyWrongValueIsNeitherUnequalNorMissing) {
    // 100 lacks its decimals. Although the other side of the balance sheet says 99.00, neither the
    // comparison nor the check for missing values adds a finding.
    EXPECT_THAT(runAll(clean.with({{"gaap:bs.ass", "100"}, {"gaap:bs.eqLiab", "99.00"}})),
                ElementsAre(testing::Field(&Finding::regel, "formalePruefung")));
}

TEST_F(Validator, AFindingNamesItsRuleAndFieldAndQuotesTheValues) {
    // The two net incomes should agree, but 100.00 stands against 80.00 + 0.00 - 0.00 = 80.00. The
    // two amounts not given in the filing appear as 0.00 in the message.
    const Filing filing = filing::soleProprietor.with(
        {{"gaap:is.netIncome", "100.00"}, {"gaap:bs.eqLiab.equity.subscribed.privateAccountSP.netIncome", "80.00"}});

    const std::vector<Finding> findings = withCode("170405052", runAll(filing));
    ASSERT_THAT(findings, SizeIs(1));
    EXPECT_EQ(findings[0].regel, "/Kontext/hgb/JUebGuvUngleichBilanzgewEU");
    EXPECT_EQ(findings[0].meldungsart, Meldungsart::Fehler);
    EXPECT_EQ(findings[0].feld, RtInternalIdentifier("/Kontext/hgb/gaap:is.netIncome", {1, 1}, noUsb));
    EXPECT_THAT(findings[0].fehlerText, EndsWith("erwarteten Wert ((80.00) + (0.00) - (0.00))."));
}

TEST_F(Validator, ARuleOverRowsReportsAtEachRowConcerned) {
    const std::vector<Finding> findings = withCode("170205041", runAll(sameIdTwice));
    ASSERT_THAT(findings, ElementsAre(isAtRow(1), isAtRow(3)));
    EXPECT_THAT(findings[1].fehlerText, HasSubstr("Wert 'A' ist nicht eindeutig"));
}

TEST_F(Validator, TimesEveryRuleInItsOrder) {
    // The expected sequence is the global rules, then those of kontext, then those of header. A
    // rule moved between or within the lists must move in the run as well.
    std::vector<std::string> all(std::begin(order::global), std::end(order::global));
    all.insert(all.end(), std::begin(order::kontext), std::end(order::kontext));
    all.insert(all.end(), std::begin(order::header), std::end(order::header));
    ASSERT_THAT(all, SizeIs(255));

    log.verbose = true;
    // Both modes have to run the same rules, so every rule counts as an error rule.
    // HasNeitherHintsNorInfos looks at the same thing from the other side.
    for (const Regelart art : {Regelart::FEHLER, Regelart::ALLE}) {
        modus.regelart = art;
        runAll(clean);
        EXPECT_EQ(timedRules(), all);
    }
}

TEST_F(Validator, SkipsTheRulesOfAnAbsentGroup) {
    log.verbose = true;
    runAll({{"ndh:Empfaenger_id", "F"}});
    // The 13 run for either filing, the 1 and the 241 only for the group that is present.
    // Together, 13 + 1 + 241 gives the 255 rules of the complete run above.
    EXPECT_THAT(timedRules(), SizeIs(13 + 1));
    runAll(filing::general);
    EXPECT_THAT(timedRules(), SizeIs(13 + 241));
}

TEST_F(Validator, HasNeitherHintsNorInfos) {
    for (const Regelart art : {Regelart::HINWEIS, Regelart::INFO}) {
        modus.regelart = art;
        EXPECT_THAT(runAll({}), IsEmpty());
        EXPECT_THAT(runFor({}, {{endsWithBalanceProfit}}), IsEmpty());
    }
}

TEST_F(Validator, APartialCheckRunsTheRulesOfTheGivenFields) {
    // Two separate faults: assets of 99.00 against 100.00 on the other side, and an empty company
    // name. Each partial check below should report only the fault of the fields it is given.
    const Filing unbalanced = clean.with({{"gaap:bs.ass", "99.00"}, {"gcd:genInfo.company.id.name", ""}});
    EXPECT_THAT(codesOf(runFor(unbalanced, {{branch}, {"gaap:bs.ass"}, {"gaap:bs.eqLiab"}})), ElementsAre("170205010"));
    EXPECT_THAT(codesOf(runFor(unbalanced, {{"gcd:genInfo.company.id.name"}})), ElementsAre("170205049"));
    // The comparison needs both sides of the balance sheet among the given fields; one of them is
    // not enough.
    EXPECT_THAT(runFor(unbalanced, {{"gaap:bs.ass"}}), IsEmpty()) << "the other fields are not relevant";
}

TEST_F(Validator, APartialCheckKeepsToTheGivenRow) {
    constexpr Field number = "gcd:genInfo.company.id.shareholder.WID";
    // Both rows hold a wrong value, yet only the row asked for is reported. In the second call the
    // wrong value is in row 1 and row 2 is asked for, so nothing is found.
    EXPECT_THAT(runFor({{number, "x", 1}, {number, "y", 2}}, {{number, "", 2}}), ElementsAre(isAtRow(2)));
    EXPECT_THAT(runFor({{number, "x", 1}}, {{number, "", 2}}), IsEmpty());
}

TEST_F(Validator, APartialCheckAsksForATaxNumberBeforeItComparesIt) {
    log.verbose = true;
    // One given field brings in three rules. The one for a missing number has to come before the
    // two that compare it.
    runFor(clean, {{partnershipTaxNumber}});
    EXPECT_THAT(timedRules(), ElementsAre("mvk_FehlendeAngabeSteuernummerGesamthand",
                                          "mvk_SteuernummerPasstNichtZurFANummerSondErgBilanz",
                                          "mvk_SteuernummerUneindeutigSondErgBilanz"));
}

TEST_F(Validator, LogsAndRethrowsWhatEndsARun) {
    // A mode outside the supported ones makes the run fail. Both entry points must log the error
    // under their own name and still let the exception reach the caller.
    modus.regelart = static_cast<Regelart>(-1);
    const auto refused = ThrowsMessage<std::runtime_error>("Regelart -1 wird nicht unterstuetzt.");
    EXPECT_THAT([&] { runAll(clean); }, refused);
    EXPECT_THAT([&] { runFor(clean, {{branch}}); }, refused);
    EXPECT_THAT(
        log.lines,
        ElementsAre(
            "error: Unerwarteter Fehler in Validator_vexo_bilanz_13::checkAll(): Regelart -1 wird nicht unterstuetzt.",
            "error: Unerwarteter Fehler in Validator_vexo_bilanz_13::check(): Regelart -1 wird nicht unterstuetzt."));
}

TEST_F(Validator, LogsATestCaseWhenDebugging) {
    log.verbose = true;
    // The same eight findings as for empty data above. The debug line has to name the method
    // called and include the codes found.
    EXPECT_THAT(runAll({}), SizeIs(8));
    EXPECT_THAT(log.lines, Contains(AllOf(StartsWith("debug: "), HasSubstr("checkAll"), HasSubstr("170205049"))));
}

TEST_F(Validator, ServesSeveralThreads) {
    std::vector<std::future<Codes>> runs;
    // The lambda captures nothing, so the threads do not touch the fixture's validator or log;
    // they share only the constant filing and whatever checkAll() uses behind it. The main thread
    // runs the same check while they may still be busy.
    for (int i = 0; i < 4; ++i)
        runs.push_back(std::async(std::launch::async, [] { return codesOf(checkAll(sameIdTwice)); }));
    const Codes expected = codesOf(checkAll(sameIdTwice));
    for (auto& run : runs)
        EXPECT_EQ(run.get(), expected);
}

TEST(RuleTable, EachRuleHasACodeOfItsOwnAndStandsUnderOneField) {
    std::set<std::string_view> codes;
    // Goes one step beyond the field numbers 0 to 299 at either end, so that rules filed there are
    // counted too.
    for (std::int32_t number = -1; number <= 300; ++number) {
        // insert() reports false for a code already seen, which catches both two rules with one
        // code and one rule under two fields. The total afterwards catches a rule that stands
        // under none of these numbers.
        for (const Rule* rule : RuleTable::getInstance().ofField(number))
            EXPECT_TRUE(codes.insert(rule->code).second) << rule->id;
    }
    EXPECT_THAT(codes, SizeIs(255));
}

} // namespace
} // namespace vexo_bilanz_13::test
