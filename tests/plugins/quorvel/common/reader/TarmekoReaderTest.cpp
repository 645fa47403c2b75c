/*
 * Runs the reader on small XBRL payloads and checks what its caller is told: the result, the
 * findings, the log lines and the progress. The helpers at the top write a taxonomy with one sum
 * and an instance that uses it. PlainReader puts them through TarmekoReaderImpl without the VYT
 * checks and returns an Outcome for each run. Its runs share one TaxonomyCache, so several tests
 * are about what a later run takes over from an earlier one. The last test goes through
 * TarmekoReader itself.
 */
#include "reader/Core/Discovery/TaxonomyCache.h"
#include "reader/Core/Instance/Instance.h"
#include "reader/Core/Taxonomy/Taxonomy.h"
#include "reader/Core/Text/LogRecord.h"
#include "reader/Core/Text/StandardUris.h"
#include "reader/TarmekoReader.h"
#include "reader/TarmekoReaderImpl.h"
#include "tests/plugins/quorvel/common/reader/support/Documents.h"
#include "tests/plugins/quorvel/common/reader/support/Recorders.h"

#include <gmock/gmock.h>

namespace tarmeko_7_43::test {
namespace {

using namespace testing;

// XBRL requires a period type on every item. Passing an empty `periodType` leaves the attribute
// out, which is how faultyTaxonomy gets its fault.
std::string amount(std::string_view name, std::string_view periodType = " xbrli:periodType='instant'") {
    return logText("<element id='", name, "' name='", name, "' type='xbrli:monetaryItemType'",
                   " substitutionGroup='xbrli:item'", periodType, "/>");
}

// States total = 1 * part. The locators point to '#total' and '#part', so they depend on amount()
// writing the name as the element's id too.
const std::string totalOfOnePart = linkbase(
    logText("<link:calculationLink xlink:role='", roles::link, "'>",
            "<link:loc xlink:label='total' xlink:href='#total'/><link:loc xlink:label='part' xlink:href='#part'/>",
            "<link:calculationArc xlink:from='total' xlink:to='part' weight='1' xlink:arcrole='",
            arcroles::summationItem, "'/></link:calculationLink>"));

const Files soundTaxonomy{{"t.xsd", schema(amount("total") + amount("part"), totalOfOnePart)}};
const Files faultyTaxonomy{{"t.xsd", schema(amount("total", ""))}};

std::string context(std::string_view id) {
    return logText("<xbrli:context id='", id, "'><xbrli:entity><xbrli:identifier scheme='urn:s'>1</xbrli:identifier>",
                   "</xbrli:entity><xbrli:period><xbrli:instant>2022-12-31</xbrli:instant></xbrli:period>",
                   "</xbrli:context>");
}

// `contextRef` is written as given, so a test can name something that is no context. 'INF'
// declares the value exact, so no rounding blurs the comparison of sums. The unit 'eur' is
// declared by payload().
std::string fact(std::string_view name, std::string_view value, std::string_view contextRef = "c") {
    return logText("<t:", name, " contextRef='", contextRef, "' unitRef='eur' decimals='INF'>", value, "</t:", name,
                   ">");
}

/// The contexts "c" and "same" are equal.
std::string payload(const std::string& facts = "") {
    const std::string unit = "<xbrli:unit id='eur'><xbrli:measure>iso4217:EUR</xbrli:measure></xbrli:unit>";
    return envelope(block(instance(context("c") + context("same") + unit + facts)));
}

/// What one run told its caller.
struct Outcome {
    RunResult result;
    RecordingSink sink;
    RecordingLogger logger;
    RecordingObserver observer;

    // Reduces the updates to pairs of step and percentage, in the order received, so that a test
    // can compare them as a whole.
    std::vector<std::pair<int, int>> progress() const {
        std::vector<std::pair<int, int>> stepsAndPercentages;
        for (const RecordingObserver::Update& update : observer.updates)
            stepsAndPercentages.emplace_back(update.step, update.percent);
        return stepsAndPercentages;
    }
};

/// A reader for plain XBRL.
struct PlainReader {
    explicit PlainReader(const Files& files) : archive(makeArchive(files)) {}

    // Makes a new reader for each call, so what one run leaves to the next is in `cache`. The
    // default level records everything; tests that compare the complete log ask for `info`.
    Outcome read(const std::string& bytes, RecordingLogger::Level level = RecordingLogger::Level::trace) {
        Outcome outcome;
        outcome.logger.threshold = level;
        outcome.result = TarmekoReaderImpl(cache, settings)
                             .read(bytes, nullptr, nullptr, outcome.sink, &outcome.logger, &outcome.observer);
        return outcome;
    }

    // Must be declared before `settings`, which keeps its address. For the same reason a copy of a
    // PlainReader would still point to the archive of the original.
    Archive archive;
    TaxonomyCache cache{true};
    ReaderSettings settings{.vytValidation = false, .archive = &archive};
};

// The first run reports steps 4 to 7. The second finds the taxonomy in the cache, skips steps 4
// and 5, and spreads the percentages anew: step 6 stands at 30 instead of 80.
TEST(ReaderRun, OnlyTheFirstRunBuildsAndValidatesTheTaxonomy) {
    PlainReader reader(soundTaxonomy);
    // 1 and 1.0 are the same number, so the sum holds although the texts differ.
    const std::string clean = payload(fact("total", "1") + fact("part", "1.0"));
    const Outcome first = reader.read(clean, RecordingLogger::Level::info);
    const Outcome second = reader.read(clean, RecordingLogger::Level::info);

    EXPECT_EQ(first.result, RunResult::clean);
    EXPECT_THAT(first.progress(), ElementsAre(Pair(4, 70), Pair(5, 75), Pair(6, 80), Pair(7, 90)));
    EXPECT_THAT(first.logger.lines, IsSupersetOf({"Taxonomie-Validierung war erfolgreich.",
                                                  "Dimensionale Taxonomie-Validierung war erfolgreich."}));

    EXPECT_EQ(second.result, RunResult::clean);
    EXPECT_THAT(second.progress(), ElementsAre(Pair(6, 30), Pair(7, 60)));
    // The list is exact in order and length, so it also proves that neither taxonomy validation
    // ran again.
    EXPECT_THAT(
        second.logger.lines,
        ElementsAreArray(
            {"Starte Discovery.", "Starte Discovery.", "Xerces-Parser wird aufgerufen.", "Xerces-Parser ist fertig.",
             "Xerces-Parser wird aufgerufen (pass 2).", "Xerces-Parser ist fertig (pass 2).",
             "Discovery erfolgreich abgeschlossen.", "Starte Instanz-Erzeugung.", "Starte Instanzverarbeitung.",
             "Erzeuge neues Instanzdokument.", "Rufe PostProcessor-Objekte fuer Instanz-Dokument.",
             "Beende Instanzverarbeitung.", "Instanz-Erzeugung abgeschlossen.",
             "Starte XBRL Validierung des Instanzdokumentes.", "XBRL Instanzdokument-Validierung war erfolgreich.",
             "Starte dimensionale Validierung der Instanz.", "Dimensionale Instanz-Validierung war erfolgreich."}));
}

TEST(ReaderRun, TheDimensionalPassesCanBeSwitchedOff) {
    PlainReader reader(soundTaxonomy);
    reader.settings.dimensionalValidation = false;
    // The first letter is left out so that the pattern matches both "Dimensionale" at the start of
    // a line and "dimensionale" within one.
    EXPECT_THAT(reader.read(payload()).logger.lines, Each(Not(HasSubstr("imensionale"))));
}

// The part in context "same" still counts towards the total in "c", because a calculation compares
// contexts by content and not by id. Both rounds therefore find 10.25 against 10.5.
TEST(ReaderRun, AWrongSumIsFoundAlsoAcrossEqualContexts) {
    PlainReader reader(soundTaxonomy);
    for (const char* contextOfPart : {"c", "same"}) {
        const Outcome outcome = reader.read(payload(fact("total", "10.5") + fact("part", "10.25", contextOfPart)));
        EXPECT_EQ(outcome.result, RunResult::findings);
        EXPECT_THAT(outcome.sink.codes(), ElementsAre("170105043"));
        EXPECT_THAT(outcome.sink.texts(),
                    ElementsAre(EndsWith("(angegebener Summenwert: 10.50, berechneter Summenwert: 10.25).")));
        // A wrong sum is a finding but no reason to stop: the dimensional validation still runs
        // afterwards and succeeds.
        EXPECT_THAT(outcome.logger.lines, IsSupersetOf({"XBRL Instanzdokument-Validierung war fehlerhaft.",
                                                        "Dimensionale Instanz-Validierung war erfolgreich."}));
    }
}

TEST(ReaderRun, EndsAsThePayloadDeserves) {
    struct Case {
        std::string payload;
        RunResult result;
        std::vector<std::string> codes;
    };
    // In the first case both facts name the unit 'eur' as their context, which gives one finding
    // each. Two instances end the run without any finding. 'nix.xsd' is not in soundTaxonomy, and
    // an instance inside the TransferHeader is not accepted as the payload's instance. The
    // remaining cases are cut off, empty, refer to an external entity or name an unknown encoding.
    const Case cases[] = {
        {payload(fact("total", "1", "eur") + fact("part", "1", "eur")),
         RunResult::findings,
         {"170105033", "170105033"}},
        {envelope(block(instance("")) + block(instance(""))), RunResult::severalInstances, {}},
        {envelope(block(instance("", "nix.xsd"))), RunResult::stopped, {"170105002"}},
        {envelope("<TransferHeader>" + instance("") + "</TransferHeader>"), RunResult::stopped, {"170105000"}},
        {payload().substr(0, 900), RunResult::stopped, {"170105000"}},
        {"", RunResult::stopped, {"170105000"}},
        {"<!DOCTYPE a [<!ENTITY e SYSTEM '/etc/passwd'>]><a>&e;</a>", RunResult::stopped, {"170105002"}},
        {"<?xml version='1.0' encoding='nix'?><a/>", RunResult::stopped, {"170105000"}},
    };
    // One reader serves all cases, so each run also shows that the failure before it left nothing
    // behind in the cache.
    PlainReader reader(soundTaxonomy);
    for (const Case& testCase : cases) {
        const Outcome outcome = reader.read(testCase.payload);
        EXPECT_EQ(outcome.result, testCase.result) << testCase.payload;
        EXPECT_EQ(outcome.sink.codes(), testCase.codes) << testCase.payload;
    }
    // Depends on the position of the case with two instances in the table above; the number in the
    // message is the number of instances found.
    EXPECT_EQ(reader.read(cases[1].payload).logger.lines.back(),
              "Sammeldaten wurden festgestellt. Anzahl Instanzen ist: 2");
    // After all those failures the same cache must still serve a correct payload.
    EXPECT_EQ(reader.read(payload()).result, RunResult::clean);
}

// Both runs share a cache. The second must stop with the same findings and not pass because the
// taxonomy has been seen before.
TEST(ReaderRun, AFaultyTaxonomyFailsItsSecondRunAsItsFirst) {
    PlainReader reader(faultyTaxonomy);
    const Outcome first = reader.read(payload());
    const Outcome second = reader.read(payload());
    EXPECT_EQ(first.result, RunResult::stopped);
    EXPECT_THAT(first.sink.codes(), ElementsAre("170105006"));
    EXPECT_EQ(second.result, RunResult::stopped);
    EXPECT_EQ(second.sink.findings, first.sink.findings);
}

// The schema is handed over as bytes. A redefine is reported but lets the run go on to its end,
// while a missing period type or broken XML stops it; each of these gives exactly one finding.
TEST(ReaderRun, ReadsATaxonomyAlone) {
    const std::pair<std::string, RunResult> cases[] = {
        {soundTaxonomy.at("t.xsd"), RunResult::clean},
        {schema("<redefine schemaLocation='x.xsd'/>"), RunResult::findings},
        {faultyTaxonomy.at("t.xsd"), RunResult::stopped},
        {"<schema", RunResult::stopped},
    };
    const std::string stored = packArchive();
    for (const auto& [entry, result] : cases) {
        // A fresh cache for each case, since all of them use the system id t.xsd and could
        // otherwise meet the taxonomy of the case before.
        TaxonomyCache cache(true);
        RecordingSink sink;
        TarmekoReaderImpl reader(cache, {.entrySystemId = u"t.xsd", .archiveBuffers = {stored}});
        EXPECT_EQ(reader.readTaxonomy(entry, sink, nullptr), result);
        EXPECT_THAT(sink.findings, SizeIs(result == RunResult::clean ? 0 : 1));
    }
}

TEST(ReaderRun, ShowsItsModelsToTheExtensions) {
    struct Extension : IReaderExtension {
        MOCK_METHOD(void, checkTaxonomy, (const Taxonomy&, const TaxonomyInfo&), (override));
        MOCK_METHOD(void, checkInstance, (const Instance&, const Taxonomy*, const TaxonomyInfo&), (override));
    };
    // A StrictMock fails on any call that is not expected, so `removed` needs no expectation to
    // prove that it is left alone. Both mocks outlive the reader that refers to them.
    StrictMock<Extension> kept, removed;
    // Without a cardinality, each expectation means exactly one call, counted over readTaxonomy()
    // and read() together.
    EXPECT_CALL(kept, checkTaxonomy);
    EXPECT_CALL(kept, checkInstance(_, NotNull(), _));

    PlainReader plain(soundTaxonomy);
    plain.settings.entrySystemId = u"entry.xsd";
    // Built here and not by PlainReader::read(), which makes a new reader each time and would lose
    // the extensions.
    TarmekoReaderImpl reader(plain.cache, plain.settings);
    reader.addExtension(removed);
    reader.addExtension(kept);
    reader.removeExtension(removed);
    RecordingSink sink;
    reader.readTaxonomy(schema(""), sink, nullptr);
    reader.read(payload(), nullptr, nullptr, sink, nullptr, nullptr);
}

// Here the VYT checks are not switched off. The first filing has an instance whose schema is no
// known entry point, the second has no instance at all, and both end alike.
TEST(TarmekoReader, RefusesAFilingThatNamesNoKnownEntryPoints) {
    for (const std::string& filing : {payload("<t:notValidated/>"), envelope("")}) {
        RecordingSink sink;
        EXPECT_EQ(TarmekoReader(packArchive(soundTaxonomy)).read(filing, nullptr, nullptr, sink, nullptr, nullptr),
                  RunResult::stopped);
        // Exactly one finding: the undeclared element notValidated brings none of its own, as the
        // run stops before that.
        EXPECT_THAT(sink.findings, ElementsAre(AllOf(Field(&Finding::code, "170125078"),
                                                     Field(&Finding::detail, "vyt_unerlaubter_verweis"))));
    }
}

} // namespace
} // namespace tarmeko_7_43::test
