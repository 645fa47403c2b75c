/*
 * Checks the attendants that are called for each data field and prepare variables for the page
 * description. BasicIteratorAttendant sets spacing, the formatted value, key number and subject
 * area, and translates coded values into words; PropertyPublisherAttendant exports the properties
 * attached to a field. The helper opens a scope for the field, lets the attendant fill it and
 * returns what was set there. Calls that announce a block or a start come before the field, as
 * they decide what the field gets.
 */
#include "tests/vexoorx2/print/PrintStateTest.h"
#include "vexoorx2/print/attendants/BasicIteratorAttendant.h"
#include "vexoorx2/print/attendants/PropertyPublisherAttendant.h"

namespace vexo::print2 {
namespace {

using namespace testing;

class Attendants : public PrintStateTest {
protected:
    Attendants() {
        field.wert = "1234";
        field.feldformat = "Zahl";
    }

    /// What the attendant sets in the field's own scope.
    Variables visit(IteratorAttendant& attendant) {
        const auto& locals = state.openScope();
        attendant.onDataField(state, field);
        // The entries are copied out before the scope that holds them is closed.
        auto variables = entriesOf(locals);
        state.closeScope();
        return variables;
    }

    DataItemDataField field;
    BasicIteratorAttendant basic;
};

// The first visit after the start of a block uses up the extra room, 5 unless a layout variable
// says otherwise. The start of a new Mzi area grants it again, now with the 2 from the globals.
TEST_F(Attendants, OnlyTheFirstFieldOfABlockGetsRoomAbove) {
    state.openScope();
    basic.onBeginScope(state);
    EXPECT_THAT(visit(basic), Contains(Pair("haru.platzDavor", "5")));
    EXPECT_THAT(visit(basic), Not(Contains(Key("haru.platzDavor"))));

    globals.setStringVariable("layout.pdf.zeilenabstand.erstesFeldImBlock", "2");
    basic.onBeginMziBereich(state, 2);
    EXPECT_THAT(visit(basic), Contains(Pair("haru.platzDavor", "2")));
}

TEST_F(Attendants, KeyNumberAndSubjectAreaAreSetOnlyWhereTheFieldHasThem) {
    // The value "1234" with format "Zahl" is set as "1.234". A field without a subject area still
    // gets the key "99", but no sachbereich.
    EXPECT_EQ(entriesOf(mapOf(visit(basic)), "ausgabe."),
              (Variables{{"wert", "1.234"}, {"sachbereich.schluessel", "99"}}));
    field.kennzahl = "100";
    field.sachbereich = "17";
    EXPECT_THAT(entriesOf(mapOf(visit(basic)), "ausgabe."),
                IsSupersetOf({Pair("kennzahl", "100"), Pair("kennzahl.wert", "1.234"), Pair("sachbereich", "17")}));
}

// A missing store or service costs an error line and not the field: its value is still formatted
// and set.
TEST_F(Attendants, GoOnWithoutAStoreOrAService) {
    basic.onBeginScope(state);
    basic.onBeginUntersachbereich(state, 1);
    state.getServices().clear();
    EXPECT_THAT(visit(basic), Contains(Pair("ausgabe.wert", "1.234")));
    EXPECT_THAT(
        log.lines(),
        IsSupersetOf({"4 Kein lokaler Gueltigkeitsbereich fuer Variablen verfuegbar - Abbruch",
                      "4 Kann auf den Variablenspeicher mit Gueltigkeitsbereich 2 nicht zugreifen - wird ignoriert!",
                      "4 Kann Service DataSetService zum Zugriff auf VexoData nicht auffinden - wird ignoriert",
                      "4 DataSetService nicht gefunden - wird ignoriert"}));
    EXPECT_EQ(basic.translateReligionSchluessel(state, field, 2012), "");
}

// A leading zero or a plus sign does not hinder the lookup, but "35 " with its trailing blank
// counts as unknown.
TEST_F(Attendants, TranslateLegalForms) {
    for (const auto& [key, text] : Variables{{"031", "Aktiengesellschaft"},
                                             {"+22", "Kommanditgesellschaft"},
                                             {"35 ", "Schlüssel unbekannt"},
                                             {"17", "Schlüssel unbekannt"}}) {
        field.wert = key;
        EXPECT_EQ(basic.translateBerufSchluessel(field), text);
    }
}

// The wording changes between 2011 and 2012, and key 24 exists from 2006 on. Unlike legal forms,
// these keys must match as text: "3" is not "03".
TEST_F(Attendants, TranslateReligionsInTheWordsOfTheYear) {
    // For key 10, field 0101015 takes its words from 0101035. Without the leading zero the general
    // term appears instead, and 0100423 is never used as free text here.
    setFields({{"0101035", "Freie Gemeinde"}, {"0100423", "kein Freitext"}});
    for (const auto& [kennung, key, year, text] : std::vector<std::tuple<std::string, std::string, int, std::string>>{
             {"", "03", 2011, "römisch-katholisch"},
             {"", "03", 2012, "Römisch-katholisch"},
             {"", "3", 2012, "Schlüssel unbekannt"},
             {"", "24", 2005, "Schlüssel unbekannt"},
             {"", "24", 2006, "jüdische Gemeinde Hamburg"},
             {"/A/0101015", "10", 2012, "Freie Gemeinde"},
             {"101015", "10", 2012, "Sonstige"},
             {"0100402", "10", 2011, "sonstige"},
             {"0100403", "10", 2011, "sonstige"},
         }) {
        field.kennung = kennung;
        field.wert = key;
        EXPECT_EQ(basic.translateReligionSchluessel(state, field, year), text) << kennung << ' ' << key;
    }
}

TEST_F(Attendants, PublishPropertiesUnderTheHostsNamesOrThePlugIns) {
    PropertyPublisherAttendant publisher;
    // Without properties the attendant logs an error and sets nothing.
    EXPECT_THAT(visit(publisher), IsEmpty());
    EXPECT_THAT(log.lines(), ElementsAre(StartsWith("4 Fehler: aufruf mit DataField")));

    const Variables properties = {{"wert", "a"}, {"wertlaenge", "1"}, {"index2", "7"}, {"fremd", "x"}};
    field.properties = makeObject<SimplyTypedMap>(mapOf(properties));
    // This entry holds no value, so it is left out of the variables and named in a warning.
    field.properties->addEntry("format", {});
    publisher.onStart(state);
    EXPECT_EQ(visit(publisher), properties);

    publisher.setConfiguration(mapOf({{"exportModus", "mapping"}}));
    // The new configuration is followed by another onStart before the next field. In mapping mode
    // "wertlaenge" becomes "feld.wert.laenge", while "fremd" has no counterpart and is dropped
    // with a log line.
    publisher.onStart(state);
    EXPECT_EQ(visit(publisher), (Variables{{"feld.wert", "a"}, {"feld.wert.laenge", "1"}, {"feld.index.2", "7"}}));
    EXPECT_THAT(log.lines(),
                AllOf(Contains(HasSubstr("Property [fremd]")), Contains("3 Property nicht exportiert: format")));
}

} // namespace
} // namespace vexo::print2
