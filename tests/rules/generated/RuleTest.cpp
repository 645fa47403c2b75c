/*
 * Runs a single hand-made rule through the real validation command to see how it deals with an
 * exception thrown while a rule is evaluated. OneRule stands in for the generated rule set and
 * passes the controller on to its rule, and runUntil() returns the findings gathered up to the end
 * of the run.
 */
#include "rules/generated/Meta_vexo_bilanz_13.h"
#include "rules/runtime/boundary/IValidatorIntern.h"
#include "rules/runtime/boundary/LoggerImpl.h"
#include "rules/runtime/engine/MainValidatorController.h"
#include "rules/runtime/engine/ValidationCommand.h"
#include "tests/rules/generated/support/Cases.h"

namespace vexo_bilanz_13::test {
namespace {

using namespace ombrelrules_45_0;

/// A rule set of one rule.
struct OneRule final : IValidatorIntern {
    explicit OneRule(Rule rule) : rule(std::move(rule)) {}

    void setzeController(MainValidatorController&) override {}
    void alleRegeln(MainValidatorController& controller, const ValidierungsModus&) override {
        rule.run(controller, {1});
    }
    // Stays empty because the tests here start complete checks only.
    void teilRegeln(MainValidatorController&, const ValidierungsModus&, const TeilValidierungsFelder&) override {}

    Rule rule;
};

/// Runs a rule over four rows that holds in the first two and throws in the third.
template <class Exception>
std::vector<Finding> runUntil(const Exception& exception) {
    // The exception type is a template parameter because `throw exception` copies by static type;
    // through a reference to a base class the derived type would be lost.
    OneRule rules(
        {.id = "mvk_Probe",
         .folder = gcd,
         .code = "1",
         .runs = eachRow,
         .when = Condition([&](const Evaluation& at) { return at.state.getLastIndex() != 3 ? true : throw exception; }),
         .at = shareholderId,
         .text = "Befund"});
    LoggerImpl logger;
    ErgebnisFacade ergebnis;
    ValidationCommand(rules, {}, Meta_vexo_bilanz_13::getInstance().getDatenart().getMetaDataValidierung(), logger)
        .checkAll(Filing{{shareholderId, "D", 4}}.toDaten(), {}, ergebnis);
    return ergebnis.getMeldungen();
}

TEST(Rule, AnEvaluationErrorEndsItWithAFindingAtItsFirstRow) {
    const std::vector<Finding> findings = runUntil(std::runtime_error("kaputt"));
    // Rows 1 and 2 give a finding each and row 3 gives the error. Row 4 would have added another,
    // so the rule stopped at the error.
    ASSERT_EQ(findings.size(), 3U);
    EXPECT_EQ(findings[1].fehlerText, "Befund");
    EXPECT_EQ(findings[2].fehlerText, "Es trat ein Fehler beim Auswerten der Datenprüfung auf: kaputt");
    // The error is reported at row 1, not at row 3 where it arose.
    EXPECT_EQ(findings[2].feld, findings[0].feld);
    EXPECT_EQ(findings[2].id, "1");
}

TEST(Rule, OtherExceptionsPassThrough) {
    // std::invalid_argument is a std::logic_error, not a std::runtime_error, and is not turned
    // into a finding.
    EXPECT_THROW(runUntil(std::invalid_argument("kaputt")), std::invalid_argument);
}

} // namespace
} // namespace vexo_bilanz_13::test
