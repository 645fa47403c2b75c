/*
 * Pins down how the classes at the edge of the rule runtime treat what callers hand them: which of
 * two values wins, how a field path is spelled, which findings a filter drops, and what is logged
 * at which level. Sinks such as ErgebnisFacade and test::Protokoll collect the output, so that the
 * tests can compare it whole and in order.
 */
#include "rules/runtime/boundary/DarstellungsInformation.h"
#include "rules/runtime/boundary/DatenImpl.h"
#include "rules/runtime/boundary/ErgebnisFacade.h"
#include "rules/runtime/boundary/PluvErgebnisImpl.h"
#include "rules/runtime/boundary/PluvLoggerImpl.h"
#include "rules/runtime/boundary/ValidationLogger.h"
#include "tests/rules/runtime/support/Protokoll.h"

#include <gmock/gmock.h>

namespace ombrelrules_45_0 {
namespace {

using namespace testing;

const RtExternalIdentifier feld("a", {1}, noUsb);

TEST(DatenImpl, KeepsTheFirstValueAndIteratesInOrder) {
    DatenImpl daten;
    // Added before "a", so the expected order shows sorting and not arrival.
    daten.addWert(RtExternalIdentifier("b", {1}, noUsb), "other");
    daten.addWert(feld, "first");
    daten.addWert(feld, "second");

    std::vector<std::string> werte;
    for (const auto position = daten.getIterator(); position->hasNext(); position->next())
        werte.push_back(position->getIdentifier().getName() + "=" + position->getWert());
    EXPECT_THAT(werte, ElementsAre("a=first", "b=other"));
    EXPECT_EQ(daten.getWert(RtExternalIdentifier("a", {2}, noUsb)), "");
}

TEST(DatenImpl, PathShowsTheIndicesThatItCanPlace) {
    // The number in front is the Usb, empty for noUsb. An index beyond the last segment is
    // dropped, as the 2 in the first case. In the third, the leading slash opens an empty segment
    // that takes index 1, the last segment takes 2, and the one between stays without an index.
    const std::pair<RtExternalIdentifier, const char*> cases[] = {
        {{"a", {1, 2}, noUsb}, "/[]/a[1]"},
        {{"a/b/c", {1, 2, 3}, 7}, "/[7]/a[1]/b[2]/c[3]"},
        {{"/a/b", {1, 2}, 7}, "/[7]/[1]/a[]/b[2]"},
        {{"a", {}, 7}, "/[7]/a[]"},
    };
    for (const auto& [identifier, path] : cases)
        EXPECT_EQ(DatenImpl().getFeldpfad(identifier), path);
}

TEST(PluvErgebnisImpl, DropsOnlyTheTestNumber) {
    ErgebnisFacade ziel;
    PluvErgebnisImpl filter(ziel);
    // Three kinds times two ids make six calls. The id with the trailing space is not the test
    // number, so one finding of each kind gets through, and getAnzahl counts the three kinds
    // together.
    for (const auto add : {&IErgebnis::addFehler, &IErgebnis::addHinweis, &IErgebnis::addInfo}) {
        for (const char* id : {"testIDNummer", "testIDNummer "})
            (filter.*add)("regel", id, feld, "text", Fehlerkategorie::WERT_FEHLER, {}, {}, {});
    }
    const auto art = [](Meldungsart expected) { return Field(&ErgebnisFacade::Meldung::meldungsart, expected); };
    EXPECT_THAT(ziel.getMeldungen(),
                ElementsAre(art(Meldungsart::Fehler), art(Meldungsart::Hinweis), art(Meldungsart::Info)));
    EXPECT_EQ(filter.getAnzahl(Fehlerkategorie::WERT_FEHLER), 3);
    EXPECT_EQ(filter.getAnzahl(Fehlerkategorie::AUSLASSUNGS_FEHLER), 0);
}

TEST(ValidationLogger, DescribesARuleOnlyWithTrace) {
    // Static, so that the clock lambda can use it without a capture.
    static ValidationLogger::Startzeit now;
    test::Protokoll log;
    log.verbose = true;
    // Each reading moves the clock on by 2600 ns, so the number of readings shows in the durations
    // and in now.
    const ValidationLogger logger(log, [] { return now += std::chrono::nanoseconds(2'600); });
    const auto runRule = [&] {
        const auto start = logger.starteZeitmessung();
        logger.logRegelWirdGeprueft("r");
        logger.logRegelFeuert("r", feld, DatenImpl());
        logger.logRegelNichtAusgewertet("r", "Grund");
        // The start is read at 2600 ns and this end at 5200, which gives 2.6 and is cut to 2
        // microseconds. The next end, at 7800, gives 5.2 and is cut to 5.
        logger.logRegelDauer("r", 1, start);
        logger.logRegelDauer("r", 3, start);
    };
    runRule();
    const auto lastReading = now;
    log.verbose = false;
    runRule();

    // Without trace the second run must not even read the clock, and the list below shows that it
    // writes no line either.
    EXPECT_EQ(now, lastReading);
    EXPECT_THAT(log.lines, ElementsAre("trace: Regel 'r' wird geprueft.", "info: Regel 'r' feuert fuer '/[]/a[1]'",
                                       "info: Regel <r> wird nicht ausgewertet. Grund", "trace: r: 2 microsec",
                                       "trace: r(3): 5 microsec"));
}

TEST(PluvLoggerImpl, ForwardsEverythingOrWritesWarningsToStandardError) {
    test::Protokoll log;
    PluvLoggerImpl forwarding(&log);
    // Passed on although the target reports debug as disabled: the forwarding logger does not
    // filter by itself.
    forwarding.debug("a");
    EXPECT_FALSE(forwarding.isDebugEnabled());
    EXPECT_THAT(log.lines, ElementsAre("debug: a"));
    log.verbose = true;
    EXPECT_TRUE(PluvLoggerImpl(&log).isDebugEnabled());

    PluvLoggerImpl alone(nullptr);
    internal::CaptureStderr();
    alone.debug("a");
    alone.warn("b");
    EXPECT_EQ(internal::GetCapturedStderr(), "WARN::b\n");
}

TEST(DarstellungsInformation, AnswersNullForWhatIsNotSet) {
    DarstellungsInformation information;
    information.setWert("A", "feld", "1");
    // The entry for "A" with "feld" does not answer for "A" alone; the answer is the text "null",
    // not a null pointer.
    EXPECT_EQ(information.getWert("A"), "null");
    information.setWert("A", "2");
    // Replaces the 2, whereas DatenImpl keeps the first value.
    information.setWert("A", "3");
    EXPECT_THAT([&] { information.setWert("", "x"); },
                ThrowsMessage<std::runtime_error>(EndsWith("(Schluessel = '', Wert = 'x')")));
    EXPECT_THAT(std::vector(information.begin(), information.end()),
                ElementsAre(Pair(FieldsAre("A", ""), "3"), Pair(FieldsAre("A", "feld"), "1")));
}

} // namespace
} // namespace ombrelrules_45_0
