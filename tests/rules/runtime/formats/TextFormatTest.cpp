/*
 * Checks the formats whose values are text: free strings, patterns, enumerations, check boxes and
 * predefined types. Enumerations take their values either from arrays in the record or from a
 * compressed table, which a helper packs from CSV text and places in the fixture before the format
 * is built. Several tests check a value, then change a display setting and check again, because
 * the setting decides which text counts as input. The last test covers the conversion kinds, which
 * need no fixture.
 */
#include "rules/runtime/formats/FormatDefinitionString.h"
#include "rules/runtime/formats/FormatDefinitionVordefiniert.h"
#include "rules/runtime/formats/Konvertierungsart.h"
#include "tests/rules/runtime/formats/FormatTest.h"
#include "tests/rules/runtime/support/TestDefdaten.h"

#include <zlib.h>

namespace ombrelrules_45_0 {
namespace {

using namespace testing;
using TextFormat = FormatTest;
using Texte = std::vector<std::string>;

constexpr std::string_view farben[] = {"rot", "blau"};
// Parallel to farben: the display value of an entry stands at the same position.
constexpr std::string_view anzeigefarben[] = {"Rot", "Blau"};

/// A cache with the one table "t". `fehlendeBytes` are cut off its compressed form.
ITableCache tabelle(std::string_view csv, std::size_t fehlendeBytes = 0) {
    // compressBound gives the upper limit for the buffer; compress then lowers size to the bytes
    // really written, so fehlendeBytes is cut from the true end of the stream.
    uLongf size = compressBound(csv.size());
    std::vector<unsigned char> data(size);
    compress(data.data(), &size, reinterpret_cast<const Bytef*>(csv.data()), csv.size());
    // The descriptor points into the local buffer, so the cache must have finished reading it when
    // its constructor returns.
    const TableDescriptor descriptor{"t", static_cast<std::uint32_t>(csv.size()), {data.data(), size - fehlendeBytes}};
    return ITableCache({&descriptor, 1});
}

TEST_F(TextFormat, LengthCountsCharactersAndLineBreaksNeedPermission) {
    const StringFormatDaten kurz{.minLaenge = 2, .maxLaenge = 3};
    // Characters count, not bytes: "äöü" takes six bytes in UTF-8 and still fits the maximum of 3.
    // The value "abcd\r" is also too long, but the line break is what gets reported.
    erwarte(
        kurz,
        {{"äöü", ""}, {"a\tb", ""}, {"ä", "stringZuKurz"}, {"abcd", "stringZuLang"}, {"abcd\r", "stringMitNewline"}});
    erwarte(StringFormatDaten{.zeilenumbruch = true}, {{"a\nb", ""}});
    EXPECT_EQ(pruefe(kurz, "abcd").text, "Das Feld '$/[]/f[1]$' darf maximal 3 Zeichen enthalten.");
    EXPECT_EQ(eigenschaft<std::int32_t>(StringFormatDaten{}, "MinLaenge"), 1);
}

TEST_F(TextFormat, APatternBringsItsOwnText) {
    const StringFormatDaten plz{.muster = "[0-9]{5}", .fehlertext = "$Feld.Wert$ in $Feld$"};
    // The pattern must cover the whole value; finding five digits within 123456 is not enough.
    erwarte(plz, {{"12345", ""}, {"123456", "stringFalschesMuster"}});
    // $Feld.Wert$ becomes the value, while $Feld$ becomes the field's path, which keeps its own
    // dollar signs.
    EXPECT_EQ(pruefe(plz, "x").text, "x in $/[]/f[1]$");
}

TEST_F(TextFormat, OnlyAClosedEnumerationRestrictsAndOrdersItsValues) {
    const EnumerationFormatDaten geschlossen{.werte = farben};
    const OffeneEnumerationFormatDaten offen{.maxLaenge = 4, .werte = farben};
    erwarte(geschlossen, {{"blau", ""}, {"Blau", "stringFalschesMuster"}});
    erwarte(offen, {{"gelb", ""}, {"braun", "stringZuLang"}});
    EXPECT_EQ(pruefe(geschlossen, "x").text, "Das Feld '$/[]/f[1]$' enthält einen ungültigen Wert.");
    // A closed enumeration compares by position in the list, so "rot" (0) comes before "blau" (1).
    // A value that is not listed sorts behind a listed one.
    EXPECT_EQ(format(geschlossen)->vergleiche("rot", "blau"), -1);
    EXPECT_EQ(format(geschlossen)->vergleiche("a", "blau"), 1);
    // An open enumeration compares as text, where "rot" follows "blau".
    EXPECT_EQ(format(offen)->vergleiche("rot", "blau"), 1);
}

TEST_F(TextFormat, DisplayValuesCountOnlyWhenConverting) {
    const EnumerationFormatDaten daten{.werte = farben, .oberflaechenwerte = anzeigefarben};
    EXPECT_EQ(zurAnzeige(daten, "rot"), "rot");
    // From here on the display values replace the stored ones as input. An enumeration without
    // display values keeps accepting its stored values.
    information.setWert("KonvertiereEnumerationen", "j");
    erwarte(daten, {{"Rot", ""}, {"rot", "stringFalschesMuster"}});
    erwarte(EnumerationFormatDaten{.werte = farben}, {{"rot", ""}});
    EXPECT_EQ(zurAnzeige(daten, "rot"), "Rot");
    EXPECT_EQ(zurSpeicherung(daten, "Blau"), "blau");
    // A text without a counterpart is passed through unchanged, not refused.
    EXPECT_EQ(zurSpeicherung(daten, "Gelb"), "Gelb");
}

TEST_F(TextFormat, EachListedValueHasOneEntryForEachCategory) {
    constexpr std::string_view kategorien[] = {"en", "fr"};
    // One row for each value, one column for each category: "blau" (1) in "en" (0) stands at 1 * 2
    // + 0 = 2, which is "blue".
    constexpr std::string_view werte[] = {"red", "rouge", "blue", "bleu"};
    const FormatDefinitionString mitKategorien(
        EnumerationFormatDaten{.werte = farben, .kategorien = kategorien, .kategorieWerte = werte});
    EXPECT_EQ(mitKategorien.getKategorieWert("blau", "en"), "blue");
    EXPECT_EQ(mitKategorien.getKategorieWert("blau", "it"), "");
    // Two values and two categories need four entries; farben has only two.
    EXPECT_THROW(format(EnumerationFormatDaten{.werte = farben, .kategorien = kategorien, .kategorieWerte = farben}),
                 std::out_of_range);
}

TEST_F(TextFormat, ATableSuppliesValuesDisplayValuesAndAttributes) {
    // Blanks around a heading, both kinds of line end and empty lines do no harm. Ort_Display
    // holds the display values of Ort, and Ort.plz holds its attribute plz.
    tables =
        tabelle("Land; Ort ;Ort_Display;Ort.plz\r\nBY;M;München;80331\r\n\nBY;N;Nürnberg;90402\nHE;M;Marburg;35037\n");
    constexpr std::string_view nachLand[] = {"Land"};
    const TabellenEnumerationFormatDaten orte{.tabelle = "t", .spalte = "Ort", .kategorieSpalten = nachLand};
    erwarte(orte, {{"N", ""}, {"F", "stringFalschesMuster"}});
    // M stands in two rows but is listed once, while both of its display values are kept. The two
    // lists therefore differ in length and must not be paired by position.
    EXPECT_THAT(eigenschaft<Texte>(orte, "EnumerationWerte"), ElementsAre("M", "N"));
    EXPECT_THAT(eigenschaft<Texte>(orte, "EnumerationOberflaechenwerte"),
                ElementsAre("München", "Nürnberg", "Marburg"));

    const FormatDefinitionString definition(orte, *tables);
    // For a value with several rows the first one supplies the attribute: the row of BY, not that
    // of HE.
    EXPECT_EQ(definition.getKategorieWert("M", "plz"), "80331");
    // The argument selects by the category column Land; a land without rows gives an empty list,
    // whereas an unknown column or table throws as soon as the format is built.
    EXPECT_THAT(definition.getErlaubteWerte({"HE"}), ElementsAre("M"));
    EXPECT_THAT(definition.getErlaubteWerte({"SN"}), IsEmpty());
    EXPECT_THROW(format(TabellenEnumerationFormatDaten{.tabelle = "t", .spalte = "Kreis"}), std::out_of_range);
    EXPECT_THROW(format(TabellenEnumerationFormatDaten{.tabelle = "u", .spalte = "Ort"}), std::out_of_range);
}

TEST(TableCache, RefusesADamagedTable) {
    EXPECT_THAT([] { tabelle("a;b\n1;2;3"); },
                ThrowsMessage<std::runtime_error>(
                    StrEq("Erroneous csv-file t values 1;2;3 do not correspond to header size 2")));
    // The message quotes the failed zlib condition, so only a part of it is compared.
    EXPECT_THAT([] { tabelle("a;b\n1;2", 5); }, ThrowsMessage<std::runtime_error>(HasSubstr(" != Z_OK || ")));
}

TEST_F(TextFormat, CheckBoxesTakeExactlyTheirDisplayedTexts) {
    const JaFormatDaten ja{"1"};
    const JaNeinFormatDaten jaNein{"true", "false"};
    erwarte(ja, {{"1", ""}, {"0", "feldJaFalsch"}});
    erwarte(jaNein, {{"true", ""}, {"false", ""}, {"1", "feldJaNeinFalsch"}, {"0", "feldJaNeinFalsch"}});
    // Yes comes before no, against the order of the texts.
    EXPECT_EQ(format(jaNein)->vergleiche("true", "false"), -1);

    // Only the text for yes is replaced, so the message below mixes 'J' with the stored 'false'.
    information.setWert("WertWahr", "J");
    erwarte(ja, {{"J", ""}, {"1", "feldJaFalsch"}});
    EXPECT_THAT(pruefe(jaNein, "true").text, HasSubstr("nur 'J' (für Ja) oder 'false' (für Nein)"));
    information.setWert("WertFalsch", "N");
    // The same display text leads back to each format's own stored value: "1" here, "true" for
    // jaNein.
    EXPECT_EQ(zurSpeicherung(ja, "J"), "1");
    EXPECT_EQ(zurSpeicherung(jaNein, "N"), "false");
    EXPECT_EQ(zurAnzeige(jaNein, "true"), "J");
}

TEST_F(TextFormat, APredefinedTypeReportsWhatItsVerifierFinds) {
    const test::TestDefdaten finanzaemter;
    defdaten = &finanzaemter;
    // The maximum of 2 does not hinder the 13 digits of a tax number, but the one for EMail
    // applies.
    erwarte(VordefiniertFormatDaten{1, 2, "Steuernummer"},
            {{"9181081508155", ""}, {"9181081508150", "ungueltigeSteuernummer"}});
    // Both refused values have 7 characters. The verifier's finding takes precedence, so the
    // length is reported only for an address that is otherwise valid.
    erwarte(VordefiniertFormatDaten{1, 6, "EMail"},
            {{"a@b.de", ""}, {"ab@c.de", "stringZuLang"}, {"abcdefg", "ungueltigeEmail"}});
    // Type names are case sensitive, and an unknown one throws instead of refusing the value.
    EXPECT_THROW(pruefe(VordefiniertFormatDaten{.typName = "Email"}, "a@b.de"), std::runtime_error);
}

TEST_F(TextFormat, ATestIdentificationNumberIsReportedButUsable) {
    const VordefiniertFormatDaten idNr{.typName = "IDNr"};
    EXPECT_THAT(pruefe(idNr, "02476291358"),
                FieldsAre(FormatErgebnis::testwert, "testIDNummer", HasSubstr("Testbetrieb")));
    // Only validiere knows the verdict testwert; checkValue simply refuses the same number.
    EXPECT_EQ(FormatDefinitionVordefiniert(idNr).checkValue("02476291358", nullptr), FormatErgebnis::ungueltig);
    EXPECT_EQ(FormatDefinitionVordefiniert(idNr).checkValue("86095742719", nullptr), FormatErgebnis::gueltig);
}

TEST(Konvertierungsart, IsReadInAnyCase) {
    EXPECT_EQ(konvertierungsartAusText("folge_Jahr"), Konvertierungsart::FOLGE_JAHR);
    EXPECT_EQ(konvertierungsartAusText(""), Konvertierungsart::NONE);
    EXPECT_EQ(konvertierungsartAlsText(Konvertierungsart::NONE), "NONE");
    EXPECT_THROW(konvertierungsartAusText("RUND"), std::runtime_error);
    // A number without a name in the enum throws as well.
    EXPECT_THROW(konvertierungsartAlsText(Konvertierungsart{12}), std::runtime_error);
}

} // namespace
} // namespace ombrelrules_45_0
