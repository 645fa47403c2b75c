/*
 * Checks how a validation run is steered around the rules: when they run at all, what is logged,
 * which part of the data a partial validation shows them, and how the run is recorded. In a
 * partial validation the named fields become patterns, and the controller answers from these
 * alone, so a field outside them reads as invalid and not as empty. The ModellDVTest fixture
 * replaces the balance sheet with nested groups to test when a group counts as present. The last
 * tests use TestfallAufzeichnung as a guard object that writes its record when its lifetime ends.
 */
#include "rules/runtime/data/FeldWerte.h"
#include "rules/runtime/dates/Kalender.h"
#include "rules/runtime/engine/TestfallAufzeichnung.h"
#include "tests/rules/runtime/engine/Lauf.h"
#include "tests/rules/runtime/support/TestDefdaten.h"

namespace ombrelrules_45_0::test {
namespace {

using namespace testing;
using enum Pruefergebnis;
using enum Pruefungsart;

TEST(ValidationCommand, TheModeDecidesWhetherTheRulesRun) {
    const std::string testIdNr = "02476291358"; // Reported, but tolerated.
    // The mode with "nurFormal" skips the rules even when nothing is wrong. With the ID "1", the
    // mode with "MitAbbruch" stops before the rules, while gesamtPruefung goes on despite the same
    // error.
    const struct {
        Pruefungsart art;
        std::string idNr;
        bool rulesRun;
    } cases[] = {
        {nurFormalOhnePflichtFeldPruefung, "", false},
        {gesamtPruefungMitAbbruchBeiFormalenFehlern, "", true},
        {gesamtPruefungMitAbbruchBeiFormalenFehlern, testIdNr, true},
        {gesamtPruefungMitAbbruchBeiFormalenFehlern, "1", false},
        {gesamtPruefung, "1", true},
    };
    const TestDefdaten defdaten;
    for (const auto& [art, idNr, rulesRun] : cases) {
        Lauf lauf;
        lauf.modus.pruefungsart = art;
        lauf.modus.defdatenSteuernummer = &defdaten;
        EXPECT_EQ(lauf.column(feld::gesellschafterIdNr, {idNr}).checkAll(), rulesRun) << idNr;
        // An empty ID leaves its row out and causes no message. The two others give one message
        // each, the tolerated one included, so the rules can run although something was reported.
        EXPECT_EQ(lauf.ids().size(), idNr.empty() ? 0 : 1);
    }
}

TEST(ValidationCommand, LogsItsStepsOnlyWhenAsked) {
    Lauf lauf;
    // This first run must leave the log empty, since the list below is compared with the whole log
    // after the second run.
    lauf.column(feld::name, {"N"}).checkAll();
    EXPECT_THAT(lauf.log.lines, IsEmpty());

    lauf.log.verbose = true;
    lauf.checkAll();
    // The formal check comes before the rules. Parts of these lines vary from run to run, such as
    // the measured times, so they are matched only by their beginning or end.
    EXPECT_THAT(lauf.log.lines,
                ElementsAre("debug: Starte die formale Pruefung",
                            StartsWith("trace: Neuer FeldWerteIteratorWrapper fuer iterator @"),
                            StartsWith("trace: Aktuelles Element des FeldWerteIterators @"),
                            StartsWith("trace: Field == /["), EndsWith(" wird weitergeschaltet."),
                            StartsWith("trace: Die formale Pruefung benoetigt : "), "info: Starte alleRegeln",
                            StartsWith("trace: Die Validierung der neuen Schnittstelle benoetigt : ")));
}

TEST(PartialValidation, ChecksAndReadsOnlyWhatIsNamed) {
    Lauf lauf;
    // The name with its leading blank and the filled aktiva are not named below. The first must
    // cause no message, and the second must read as invalid although it has a value.
    lauf.column(feld::name, {" X"}).column(feld::einlage, {"1.00", "2.00", "x"}).column(feld::aktiva, {"5.00"});
    lauf.check({lauf.instance(feld::einlage, {1, 2}), lauf.instance(feld::einlage, {1, 3}),
                lauf.instance(feld::passiva, {1, 1}), lauf.instance("/A/x", {1})},
               [](auto& c) {
                   EXPECT_EQ(show(c.getZahlWert(firstRow, reference(feld::einlage, "@-2@1@2"))), "2");
                   EXPECT_EQ(show(c.getZahlWert(firstRow, reference(feld::aktiva))), "invalid");
                   // This field was named and is empty, so it may be judged, but its emptiness is
                   // only uncertain.
                   EXPECT_EQ(c.sindAlleLeer(firstRow, {reference(feld::passiva)}), UNSICHER_WAHR);
                   // The range takes in row 1, which was not named, and the unreadable row 3, so
                   // there is no usable sum.
                   EXPECT_EQ(show(c.summe(firstRow, {rows(feld::einlage)})), "invalid");
                   EXPECT_EQ(show(c.anzahlGruppen("Kontext", noUsb)), "invalid");
                   EXPECT_EQ(c.istGruppeNichtVorhanden("Header", 0, 0, {}), FALSCH);
               });
    // One message is for the "x" in row 3 and one for the path that the meta data does not know.
    // The unknown path also leaves no pattern behind.
    EXPECT_THAT(lauf.ids(), ElementsAre(StartsWith("zahl"), "feldUnbekannt"));
    // Rows 2 and 3 of einlage merge into one entry with row index 0, while passiva keeps its
    // single row 1.
    EXPECT_THAT(lauf.patterns, ElementsAre(Pair(feld::passiva, RtInternalIdentifier(feld::passiva, {1, 1}, noUsb)),
                                           Pair(feld::einlage, RtInternalIdentifier(feld::einlage, {1, 0}, noUsb))));
}

TEST(PartialValidation, AGroupStandsForAllRowsOfAllFieldsBelowIt) {
    Lauf lauf;
    lauf.column(feld::einlage, {"1.00", "", "2.00"}).column(feld::ticket, {" X"});
    // Naming the group alone is enough to read the rows of its fields: 1.00 + 2.00 is 3, open both
    // ways because of the empty rows.
    lauf.check({lauf.instance("/Kontext", {1})},
               [](auto& c) { EXPECT_EQ(show(c.summe(firstRow, {rows(feld::einlage)})), "3+-"); });
    // The badly formed ticket causes no message, so it was not checked.
    EXPECT_THAT(lauf.ids(), IsEmpty());
    EXPECT_EQ(lauf.patterns.size(), bilanz().getFelder().size() - 1);
    // The index of the group is kept, and 0 stands for its rows.
    EXPECT_THAT(lauf.patterns.at(feld::name).getIndices(), ElementsAre(1, 0));
}

// Row 1 of entnahme is named and empty, and row 2 is filled but not named. The range covers both,
// so a claim that it is empty would be wrong, and the result has to be FALSCH.
TEST(PartialValidation, DoesNotTakeRowsThatItHasNotLoadedForEmpty) {
    Lauf lauf;
    lauf.column(feld::einlage, {"1.00"}).column(feld::entnahme, {"", "2.00"});
    lauf.check({lauf.instance(feld::einlage, {1, 1}), lauf.instance(feld::entnahme, {1, 1})},
               [](auto& c) { EXPECT_EQ(c.sindAlleLeer(firstRow, {rows(feld::entnahme)}), FALSCH); });
}

// The pattern asks for the USBs 1 to 3. Naming only 1 and 2 leaves USB 3 unjudged and the count
// invalid, although both values were loaded. Naming the third one or using anyIndex gives "2+".
TEST(PartialValidation, CountsAcrossUsbsOnlyWhenAllAreNamed) {
    const std::pair<Indices, const char*> cases[] = {{{1, 2}, "invalid"}, {{1, 2, 3}, "2+"}, {{anyIndex}, "2+"}};
    for (const auto& [usbs, expected] : cases) {
        Lauf lauf(anlagen());
        lauf.set(feld::anlageSumme, {1, 1}, "1.00", 1).set(feld::anlageSumme, {1, 1}, "1.00", 2);
        std::vector<RtExternalIdentifier> named;
        for (const std::int32_t usb : usbs)
            named.push_back(lauf.instance(feld::anlageSumme, {1, 1}, usb));
        lauf.check(named, [&](auto& c) {
            EXPECT_EQ(show(c.anzahlGleich("1.00", firstRow, {reference(feld::anlageSumme, "@1-3@1@1")})), expected);
        });
        // In each of the three cases the pattern stands for USBs in general, even if only some
        // were named.
        EXPECT_EQ(lauf.patterns.at(feld::anlageSumme).getUsb(), anyIndex);
    }
}

// A small model of its own: group A holds the field f and the nested group B, and B holds g and h.
struct ModellDVTest : Test {
    static std::unique_ptr<MetaDatenartVZApp> build() {
        Entwurf entwurf = bilanzEntwurf();
        entwurf.datenart.modellDV = true;
        entwurf.felder.clear();
        entwurf.container = {{"/A", 2}, {"/A/B", 2}};
        entwurf.addFeld("/A/f", format::text);
        entwurf.addFeld("/A/B/g", format::text);
        entwurf.addFeld("/A/B/h", format::text);
        return entwurf.build();
    }
    // A group is addressed like a field, by its path and one index for each group level.
    static FeldStatus status(const RuntimeController& c, const char* group, Indices indices) {
        return c.getFeldStatus({group, std::move(indices), noUsb}, true);
    }

    std::unique_ptr<MetaDatenartVZApp> datenart = build();
    // Members are created in the order of their declaration. The Lauf refers to the meta data, so
    // it has to come after datenart.
    Lauf lauf{*datenart};
};

// A value deep inside makes the outer group read as "X", while a value set on the group itself
// comes back unchanged. Even a blank in g keeps its group from being empty.
TEST_F(ModellDVTest, AGroupIsPresentWithAnyValueInIt) {
    lauf.set("g", {1, 2, 1}, "G").set("/A/B", {1, 1}, "da").set("g", {2, 1, 1}, " ").checkAll([](auto& c) {
        EXPECT_EQ(c.getRohwert({"/A", {1}, noUsb}), "X");
        EXPECT_EQ(c.getRohwert({"/A/B", {1, 1}, noUsb}), "da");
        EXPECT_EQ(status(c, "/A/B", {2, 1}), FeldStatus::nichtRelevant);
        EXPECT_EQ(status(c, "/A/B", {2, 2}), FeldStatus::leer);
    });
}

TEST_F(ModellDVTest, APartialValidationJudgesOnlyGroupsThatItNamesInFull) {
    lauf.set("g", {1, 1, 1}, "G");
    // Index 0 names g in each B of the first A, while h is named only in the second B. So B[1][2]
    // is named in full and is empty. B[1][1] holds "G" and its h is not named. A[1] cannot be
    // called empty either, since f is not named.
    lauf.check({lauf.instance("g", {1, 0, 1}), lauf.instance("h", {1, 2, 1})}, [](auto& c) {
        EXPECT_EQ(status(c, "/A/B", {1, 1}), FeldStatus::nichtRelevant);
        EXPECT_EQ(status(c, "/A/B", {1, 2}), FeldStatus::leer);
        EXPECT_EQ(status(c, "/A", {1}), FeldStatus::nichtRelevant);
    });
    // Together these name both B groups and the field f of the second A, which is enough to call
    // it empty.
    lauf.check({lauf.instance("/A/B", {2, 1}), lauf.instance("/A/B", {2, 2}), lauf.instance("f", {2, 1})},
               [](auto& c) { EXPECT_EQ(status(c, "/A", {2}), FeldStatus::leer); });
}

TEST(TestfallAufzeichnung, WritesTheRunAlsoWhenItEndsInAnException) {
    Lauf lauf;
    lauf.log.verbose = true;
    lauf.modus.aktuellesDatumFuerTest = datumAusTagMonatJahr(7, 3, 2024);
    lauf.modus.darstellungsInformation.setWert("WertWahr", "feld", "ja");
    lauf.bedingungen["online"] = nullptr;
    // The record below shows where the values sit but not "geheim" itself. With two indices for
    // three path parts, the middle one stays open and is written as "g[]".
    lauf.set("/K/g/X", {1, 3}, "geheim").set("/K/g/X", {1, 2, 3}, "geheim");
    const RtExternalIdentifier feld("Feld", {1}, 5);
    // The set holds only the address of the identifier, which therefore has to outlive the run.
    const IdentifierMenge felder{&feld};

    // The guard is created after the wrapper and so destroyed before it. When the exception
    // unwinds the stack, the guard can still read the message added in between.
    const auto run = [&] {
        ErgebnisWrapper wrapper(lauf.ergebnis);
        const TestfallAufzeichnung guard(lauf.daten, wrapper, felder, lauf.bedingungen, lauf.modus, lauf.log, lauf.meta,
                                         false);
        wrapper.addHinweis("r&", "1", feld, "<a b=\"c\">'&", Fehlerkategorie::AUSLASSUNGS_FEHLER, {}, {}, {});
        throw std::logic_error("");
    };
    EXPECT_THROW(run(), std::logic_error);

    // The message also reached the results of the Lauf through the wrapper.
    EXPECT_THAT(lauf.ids(), ElementsAre("1"));
    EXPECT_THAT(
        lauf.log.lines,
        ElementsAre(StartsWith("warn: Die DarstellungsInformation 'WertWahr' wurde fuer das Feld 'feld' definiert. Es"),
                    "debug: Validierungsergebnis (test_Bilanz_13 1.1): "
                    R"(<Testfall aktiv="ja" nr="0" beschreibung="" methodName="check"><Feld name="/[5]/[1]"/>)"
                    R"(<ApplBed appl="online"/><DarstellungsInfo WertWahr="ja" />)"
                    R"(<Modus pruefungsart="gesamtPruefung" regelart="ALLE" aktuellesDatumFuerTest="07.03.2024"/>)"
                    R"(<Daten><Feld name="/[]/K[1]/g[2]/X[3]"/><Feld name="/[]/K[1]/g[]/X[3]"/></Daten>)"
                    R"(<Ergebnis><Fehler name="/[5]/[1]" meldungsart="Hinweis" id="1" regel="r&" )"
                    R"(kategory="AUSLASSUNGS_FEHLER" fehlerText="&lt;a b=&quot;c&quot;&gt;&apos;&amp;"/>)"
                    R"(</Ergebnis></Testfall>)"));
}

// The record is written from a destructor, where an escaping exception would end the program. The
// failure therefore has to end up in the log.
TEST(TestfallAufzeichnung, AFailureToWriteItIsOnlyLogged) {
    struct : IDaten {
        std::string getWert(const IIdentifier&) const override { return {}; }
        std::string getFeldpfad(const IIdentifier&) const override { return {}; }
        // The record needs the data through this iterator, so its exception interrupts the
        // writing.
        std::unique_ptr<IDatenIterator> getIterator() const override { throw std::runtime_error("gone"); }
    } unreadable;
    Lauf lauf;
    lauf.log.verbose = true;
    // It writes the record as it ends, while the temporaries that it refers to still live.
    // NOLINTNEXTLINE(bugprone-unused-raii)
    TestfallAufzeichnung(unreadable, ErgebnisWrapper(lauf.ergebnis), {}, {}, lauf.modus, lauf.log, lauf.meta, true);
    // There is a single line, in which the failure follows the usual heading, and no half-written
    // record.
    EXPECT_THAT(lauf.log.lines,
                ElementsAre(EndsWith("1.1): Beim Erstellen der Debug-Ausgabe fliegt folgende Exception: ")));
}

} // namespace
} // namespace ombrelrules_45_0::test
