/*
 * Runs the validation step against a mocked rule set and checks both directions of the
 * translation. Going in, request options and settings become the mode and the choice between
 * `checkAll` and `check`; coming out, findings and exceptions become a result code. Most tests go
 * through the fixture's `validate`, which shares one block and one result across its calls, so
 * findings pile up there within a test.
 */
#include "rules/runtime/engine/OmbrelRulesException.h"
#include "tests/vexoorx2/support/HostedTest.h"
#include "tests/vexoorx2/support/MockValidator.h"
#include "vexo/SettingKeys.h"
#include "vexoorx2/steps/OrxValidator.h"

namespace vexo::orx2 {
namespace {

using namespace testing;
namespace sample = test::sample;
using enum ResultCode;
using rules::ValidierungsModus;

class RuleStep : public test::HostedTest {
protected:
    ResultCode validate(const rules::IQZValidator& ruleSet) {
        return OrxValidator(ruleSet).process(request.options, block, kontext, ergebnis);
    }

    ORXDaten& block = addBlock("T");
    NiceMock<sample::MockValidator> validator{sample::bilanz()};
};

// Builds a mock action that reports one finding through the given member function, taken from the
// third argument of `checkAll`. The parameter has the type of `addFehler`, so a function passed
// here must have the same signature.
auto report(decltype(&rules::IErgebnis::addFehler) add) {
    return WithArg<2>([add](rules::IErgebnis& findings) {
        (findings.*add)("regel", "id", ORXIdentifier(), "text", rules::Fehlerkategorie::AUSLASSUNGS_FEHLER, {}, {}, {});
    });
}

TEST_F(RuleStep, AnswersWhatTheRunFound) {
    // The actions are used up one per call, in step with the expected codes below: an info still
    // counts as ok, and an exception becomes `internalFailure`.
    EXPECT_CALL(validator, checkAll)
        .WillOnce(report(&rules::IErgebnis::addInfo))
        .WillOnce(report(&rules::IErgebnis::addHinweis))
        .WillOnce(report(&rules::IErgebnis::addFehler))
        .WillOnce(Throw(rules::ValidatorException("", "", "", "kaputt")));
    for (const auto expected : {ok, hintsFound, errorsFound, internalFailure})
        EXPECT_EQ(validate(validator), expected);
    EXPECT_THAT(log.lines(),
                IsSupersetOf({"1 Beende Validierung: Keine Fehler gefunden", "2 Es wurden 1 Hinweise gefunden",
                              "2 Es wurden 1 Plausibilisierungsfehler gefunden",
                              "4 Aufruf des Validators scheiterte: kaputt"}));
}

TEST_F(RuleStep, RunsTheKindsOfRuleThatAreWanted) {
    using enum rules::Regelart;
    // When neither errors nor hints are wanted, the error rules run all the same.
    for (const auto& [errors, hints, kind] :
         {std::tuple(true, true, ALLE), {false, true, HINWEIS}, {true, false, FEHLER}, {false, false, FEHLER}}) {
        request.options.fehlerGewuenscht = errors;
        request.options.hinweiseGewuenscht = hints;
        EXPECT_CALL(validator, checkAll(_, _, _, Field(&ValidierungsModus::regelart, kind), _));
        validate(validator);
        // Checks each combination on its own; otherwise a missing call would show only at the end
        // of the test.
        Mock::VerifyAndClearExpectations(&validator);
    }
}

TEST_F(RuleStep, TakesOnlyARealTestDateAndOnlyForATestCase) {
    const rules::Zeitpunkt expected({2023, 1, 15}, {9, 30, 0});
    // Allows a single call, so each refused date must stop the step before the rules run. The one
    // valid run is the test case at 09:30 on 15 January 2023.
    EXPECT_CALL(validator, checkAll).WillOnce(WithArg<3>([&](const ValidierungsModus& modus) {
        EXPECT_TRUE(modus.aktuellesDatumFuerTest == expected);
    }));
    context.settings.set(settings::testDate, "20230115093000");
    EXPECT_EQ(validate(validator), testDateInRealCase);
    request.options.testfall = true;
    EXPECT_EQ(validate(validator), ok);

    // In turn: too short, 29 February in a common year, hour 25, minute 61, a sign among fourteen
    // characters, and dashes.
    for (const auto* date :
         {"2023", "20230229000000", "20230115250000", "20230115096100", "20230115-10000", "2023-01-15"}) {
        context.settings.set(settings::testDate, date);
        EXPECT_EQ(validate(validator), invalidTestDate) << date;
    }
}

TEST_F(RuleStep, ReportsAnEmptyContextUnlessTheSchemaAllowsIt) {
    block.addWert(ORXIdentifier("/Kontext/hgb", {2, 1}), "");
    // The indices {2, 1} appear in the path as /Kontext[2]/hgb[1], and the first of them also as
    // `lfdNrVordruck`.
    EXPECT_EQ(validate(validator), errorsFound);
    EXPECT_THAT(ergebnis.getFehler(),
                ElementsAre(ErgebnisEintrag{.nutzdatenticket = "T",
                                            .feldidentifikator = "/Kontext[2]/hgb[1]",
                                            .lfdNrVordruck = "2",
                                            .regelName = "formalePruefung",
                                            .fachlicheId = "kontextLeer",
                                            .text = "Der Kontext '/Kontext[2]/hgb[1]' ist leer."}));

    auto entwurf = sample::bilanzEntwurf();
    entwurf.datenart.schemaSpecificationVersion = "1.4";
    // The block still holds the empty context and the result still holds the first error, so the
    // code reflects only what this run finds.
    EXPECT_EQ(validate(NiceMock<sample::MockValidator>(*entwurf.build())), ok);
}

TEST_F(RuleStep, APartialCheckTakesTheFirstPageOfTheMainForm) {
    request.options.teilpruefung = true;
    // Without a container for the form, the rules get an empty field list; this is logged, but the
    // step still answers ok.
    EXPECT_CALL(validator, check(_, IsEmpty(), _, _, _, _));
    EXPECT_EQ(validate(validator), ok);
    EXPECT_THAT(log.lines(), Contains("4 Unerwarteter Fehler: MetaContainer für Kontext /ESt1A ist NULL."));

    auto entwurf = sample::bilanzEntwurf();
    entwurf.container.push_back({.pfadName = "/ESt1A"});
    entwurf.container.push_back({.pfadName = "/ESt1A/Allg"});
    entwurf.addFeld("/ESt1A/hinten", sample::format::text);
    // Only the field carrying this flag is handed over; /ESt1A/hinten is left out.
    entwurf.addFeld("/ESt1A/Allg/vorn", sample::format::text).ersteSeiteFeld = true;
    const auto meta = entwurf.build();
    const sample::MockValidator withForm(*meta);
    EXPECT_CALL(withForm,
                check(_, ElementsAre(Property(&rules::IIdentifier::getName, "/ESt1A/Allg/vorn")), _, _, _, _));
    validate(withForm);
}

TEST_F(RuleStep, HandsEveryConditionTheRunAndTheRulesTheLastOfAName) {
    struct Condition final : OrxApplikationsbedingung {
        bool istErfuellt(const rules::IDaten&, const rules::IIdentifier&, const rules::IdentifierMenge&,
                         const rules::IdentifierMenge&, rules::ILogger&) override {
            return true;
        }
    };
    OrxValidator step(validator, false);
    const auto add = [&] {
        auto condition = std::make_unique<Condition>();
        // Noted before the move, since the step owns the condition afterwards.
        const auto* added = condition.get();
        step.addApplikationsbedingung("b", std::move(condition));
        return added;
    };
    const auto* first = add();
    // The second condition replaces the first under "b" in the map given to the rules. `add()`
    // runs here, while the expectation is set up and so before `process`.
    EXPECT_CALL(validator, checkAll(_, ElementsAre(Pair("b", add())), _, _, _));
    step.process(request.options, block, kontext, ergebnis);
    // The replaced condition must stay alive in the step and receive the block too.
    EXPECT_EQ(first->getDaten(), &block);
}

} // namespace
} // namespace vexo::orx2
