/*
 * Checks what a ProcessingContext passes on during a run: findings, log lines and progress, and
 * what it keeps, such as options, schema refs and custom definitions. RunContext takes over the
 * members of TestRun, so a test calls the context directly and then reads what the recording sink,
 * logger and observer received. Each test gets fresh ones.
 */
#include "tests/plugins/quorvel/common/reader/support/TestRun.h"

#include <gmock/gmock.h>

namespace tarmeko_7_43 {
namespace {

using test::Finding;
using testing::ElementsAre;
using testing::IsEmpty;

struct RunContext : testing::Test, test::TestRun {};

// Can be registered as a post-processor or as a check. It logs its name in both roles, so the log
// shows the order of the calls; the result matters only for a check.
struct Hook : IPostProcessor, IAdditionalCheck {
    explicit Hook(std::string name, bool passes = true) : name(std::move(name)), passes(passes) {}

    void process(ProcessingContext& context) override { run(context); }
    bool run(ProcessingContext& context) override {
        context.logInfo(name);
        return passes;
    }

    std::string name;
    bool passes;
};

TEST_F(RunContext, ATextTakesAnyCharacterAndAddsNothing) {
    ErrorTextBuilder text;
    // The lone byte C3 is not valid UTF-8 and turns into U+FFFD. A null pointer gives the word
    // NULL; the cast makes it a text pointer, so that the overload is clear.
    text.appendTextFragment("Über ").appendParVal("é!\xC3").appendParVal(static_cast<const char*>(nullptr));
    text.appendParVal(1234567).appendParVal(parse("<a xmlns='urn:a'/>"));
    EXPECT_EQ(text.getText(), "Über é!\uFFFDNULL1234567{urn:a}a");
}

TEST_F(RunContext, FindingsCarryTheirPositionAndSayWhenTheTransferIsOver) {
    const std::string suffix = " Der Fehler wurde nach Ausführung der Umgliederung/Überleitung festgestellt.";
    const auto text = ErrorTextBuilder().appendTextFragment("Text.");

    context.reportError("1", u"Größe", text, "key", parse("\n<a>\n</a>"));
    // From here on the context's own findings get the suffix, while the text of a parser error
    // stays as the parser wrote it.
    context.setAfterTransfer();
    context.reportErrorWithoutField("2", text, "key");
    context.reportErrorAt("3", text, "a.xsd", 4, 5);
    context.reportSaxError("4", {u"Parser.", nullptr, nullptr, 6, 7});

    EXPECT_THAT(sink.findings, ElementsAre(Finding{"1", "Größe", 0, 0, "Text.", "test.xml", 2, 4, "key"},
                                           Finding{"2", "", 0, 0, "Text." + suffix, "", 0, 0, "key"},
                                           Finding{"3", "", 0, 0, "Text." + suffix, "a.xsd", 4, 5, ""},
                                           Finding{"4", "", 1, 1, "Parser.", "", 6, 7, ""}));
    EXPECT_EQ(context.getErrorCount(), 4U);
}

TEST_F(RunContext, AFindingWithAnIllegalKeyIsNeitherDeliveredNorCounted) {
    // The exclamation mark is what makes the key illegal, as "key" is accepted above. The
    // exception has to come before both the delivery and the count.
    EXPECT_THROW(context.reportErrorWithoutField("1", {}, "key!"), std::runtime_error);
    EXPECT_THAT(sink.findings, IsEmpty());
    EXPECT_EQ(context.getErrorCount(), 0U);
}

TEST_F(RunContext, TheFirstValueOfAnOptionStays) {
    EXPECT_FALSE(context.isOptionSet(Option::withLabels));
    // The first round sets one option to true and the other to false; the second tries the
    // opposite on both, without effect.
    for (const bool value : {true, false}) {
        context.setOption(Option::withLabels, value);
        context.setOption(Option::validateOnly, !value);
    }
    EXPECT_TRUE(context.isOptionSet(Option::withLabels));
    EXPECT_FALSE(context.isOptionSet(Option::validateOnly));
}

TEST_F(RunContext, ALineWhoseLevelIsOffIsNotBuilt) {
    // Passed as a callable, which the context may call only when the line is really written; any
    // call fails the test.
    const auto costly = [] {
        ADD_FAILURE();
        return "";
    };
    logger.threshold = test::RecordingLogger::Level::info;
    context.logDebug(costly);
    context.logInfo("n=", 1);
    // With null in place of the first argument not even a warning is built.
    ProcessingContext(nullptr, sink).logWarn(costly);
    EXPECT_THAT(logger.lines, ElementsAre("n=1"));
}

TEST_F(RunContext, SchemaRefsLoseTheCaseOfTheirHostOrAllCase) {
    // Only the host loses its case in a full address, since the path may depend on it. A ref
    // without a host is lowered as a whole, and an empty one is kept.
    context.addSchemaRef(u"http://WWW.Example.org/Dir/A.xsd");
    context.addSchemaRef(u"Dir/A.xsd");
    context.addSchemaRef(u"");
    EXPECT_THAT(context.getSchemaRefs(), ElementsAre(u"http://www.example.org/Dir/A.xsd", u"dir/a.xsd", u""));
}

TEST_F(RunContext, TheFirstDefinitionOfACustomArcStays) {
    const DOMElement& first = parse("<element name='arc'/>");
    // The element gives only the local name; the namespace of the definition comes from the
    // current frame.
    context.pushFrame().targetNamespace = u"urn:a";
    context.registerArcDefinition(first);
    context.registerArcDefinition(parse("<element name='arc'/>"));

    // Compared by address: the context hands back the element registered first, not a copy or the
    // later one. Links are looked up apart from arcs, so the same name finds none there.
    EXPECT_EQ(context.getArcDefinition({u"urn:a", u"arc"}), &first);
    EXPECT_EQ(context.getLinkDefinition({u"urn:a", u"arc"}), nullptr);
    EXPECT_EQ(logger.lines.front(), "Neue Arc-Definition {urn:a}arc registriert.");
    context.reset();
    EXPECT_EQ(context.getArcDefinition({u"urn:a", u"arc"}), nullptr);
}

TEST_F(RunContext, PostProcessorsRunOnceAndChecksRunEvenAfterAFailure) {
    // Without any registered check the result is true.
    EXPECT_TRUE(context.runAdditionalChecks(beforeXmlValidation));
    context.addPostProcessor(std::make_unique<Hook>("first"));
    context.addPostProcessor(std::make_unique<Hook>("second"));
    context.addAdditionalCheck(beforeXmlValidation, std::make_unique<Hook>("fails", false));
    context.addAdditionalCheck(beforeXmlValidation, std::make_unique<Hook>("passes"));

    context.runPostProcessors();
    // Adds no further lines to the log, since the first call has used up the post-processors.
    context.runPostProcessors();
    EXPECT_FALSE(context.runAdditionalChecks(beforeXmlValidation));
    EXPECT_THAT(logger.lines, ElementsAre("first", "second", "fails", "passes"));
}

TEST_F(RunContext, ProgressHasTwoScales) {
    using Update = test::RecordingObserver::Update;
    context.reportProgress(ProgressStep::filingValidated, true);
    context.reportProgress(ProgressStep::taxonomyValidated, false);
    // Brings no update: three calls are made, but only two arrive at the observer.
    context.reportProgress(ProgressStep{10}, true);
    EXPECT_THAT(observer.updates, ElementsAre(Update{8, "Steuerliche Plausibilitätsprüfung", 95},
                                              Update{5, "Validierung der Formatdefinition", 0}));
}

} // namespace
} // namespace tarmeko_7_43
