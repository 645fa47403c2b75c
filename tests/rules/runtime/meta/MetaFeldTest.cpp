/*
 * Checks what a field's metadata answers when it is asked by key: index limits, types, lengths,
 * mandatory flags, reference numbers, validation and conversion. Questions about an unchanged
 * field go through meta() to the shared anlagen() instance. A test that needs other tables alters
 * an Entwurf first and queries its own build, so the shared instance stays as it was. Answers
 * arrive as boost::any and are unpacked by get() and ask(), while errorOf() turns a failure into
 * its message.
 */
#include "rules/runtime/boundary/DarstellungsInformation.h"
#include "rules/runtime/meta/FormalUngueltigException.h"
#include "rules/runtime/values/Pruefergebnis.h"
#include "tests/rules/runtime/support/KeyedView.h"
#include "tests/rules/runtime/support/TestDefdaten.h"
#include "tests/rules/runtime/support/Testdatenart.h"

namespace ombrelrules_45_0::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

// The reference points into the instance that anlagen() holds until the program ends, so a test
// may keep it.
const MetaFeld& meta(const std::string& name) {
    return anlagen().getMetaDataValidierung().getMetaFeld(name);
}

DarstellungsInformation darstellungMit(const std::map<std::string, std::string>& einstellungen) {
    DarstellungsInformation information;
    for (const auto& [schluessel, wert] : einstellungen)
        information.setWert(schluessel, wert);
    return information;
}

std::pair<std::int32_t, std::int32_t> laengen(const std::string& name, const MetaParameter& parameter = {}) {
    // Both limits are read as std::int32_t, because boost::any_cast accepts only the exact type
    // that was stored.
    return {ask<std::int32_t>(meta(name), "MinLaenge", parameter),
            ask<std::int32_t>(meta(name), "MaxLaenge", parameter)};
}

TEST(MetaFeld, HasALayerForEachRepeatingContainerAndItsRow) {
    // A container without an index limit adds no layer: /Kontext gives the first 1, /Kontext/gcd
    // nothing, and the row limit comes last. For flaecheErtrag, 5 belongs to /Anlage, 4 to
    // /Anlage/Flaeche and 9 to the rows.
    EXPECT_THAT(get<Indices>(meta(feld::name), "MaxIndices"), ElementsAre(1, 1));
    EXPECT_THAT(meta(feld::gesellschafterId).getMaxIndices(), ElementsAre(1, 9999));
    EXPECT_THAT(meta(feld::flaecheErtrag).getMaxIndices(), ElementsAre(5, 4, 9));
}

TEST(MetaFeld, AnswersFromItsRecordAndItsFormat) {
    const MetaFeld& aktiva = meta(feld::aktiva);
    EXPECT_EQ(aktiva.getSchluessel().size(), 49);
    EXPECT_EQ(get<std::string>(aktiva, "Feldtyp"), "GeldBetragMitCent");
    EXPECT_EQ(get<std::int32_t>(aktiva, "Nachkommastellen"), 2);
    EXPECT_EQ(get<char>(aktiva, "DezimalTrenner"), '.');
    EXPECT_EQ(get<const IMetaFeld*>(aktiva, "IndexFieldRequired4SbKzQuery"), nullptr);
    EXPECT_FALSE(aktiva.getWert("EnumerationCategoryValues").empty());
    // A known key may have an empty answer, which is not an error; an unknown key such as Vordruck
    // fails.
    EXPECT_TRUE(aktiva.getWert("Zusatzpruefung").empty());
    EXPECT_THAT(errorOf(aktiva, "Vordruck"), HasSubstr("Unbekannter Schluessel"));
    EXPECT_EQ(get<std::string>(meta(feld::flaecheArt), "Fehlertext"),
              "Das Feld '$Feld$' enthält einen ungültigen Wert.");
}

TEST(MetaFeld, IsMandatoryOnlyWhenThatHoldsForEveryIndex) {
    Entwurf entwurf = bilanzEntwurf();
    // This makes the field mandatory at index 3 alone, which is not enough for Pflichtfeld.
    // VordruckPflichtfeld keeps the jederIndex from bilanzEntwurf() and so stays true.
    entwurf.getFeld(feld::name).pflichtfeld = {3};
    const auto datenart = entwurf.build();
    EXPECT_FALSE(get<bool>(*datenart->getMetaFeld(feld::name), "Pflichtfeld"));
    EXPECT_TRUE(get<bool>(*datenart->getMetaFeld(feld::name), "VordruckPflichtfeld"));
}

TEST(MetaFeld, LengthsCountCharactersAsTheyAreDisplayed) {
    EXPECT_THAT(laengen(feld::name), Pair(1, 99999));
    EXPECT_THAT(laengen(feld::flaecheArt), Pair(1, 3));
    EXPECT_THAT(laengen(feld::mitGewinn), Pair(4, 5));

    const auto worte = darstellungMit({{"WertWahr", "gewählt"}});
    // The word for true now has 7 characters, although ä takes two bytes in UTF-8, and "false"
    // keeps its 5.
    EXPECT_THAT(laengen(feld::mitGewinn, {worte}), Pair(5, 7));
    EXPECT_THAT(laengen(feld::bilanzBeigefuegt, {worte}), Pair(7, 7));
    const auto kurz = darstellungMit({{"DatumTrenner", "."},
                                      {"DatumBereichTrenner", "-"},
                                      {"DatumReihenfolge", "TMJ"},
                                      {"DatumNullenOptional", "j"}});
    // Day and month may have one digit or two, so a date has 1+1+1+1+4 = 8 to 2+1+2+1+4 = 10
    // characters. A range is two dates and a separator: 8+1+8 = 17 and 10+1+10 = 21.
    EXPECT_THAT(laengen(feld::stichtag, {kurz}), Pair(8, 10));
    EXPECT_THAT(laengen(feld::zeitraum, {kurz}), Pair(17, 21));

    EXPECT_THAT(errorOf(meta(feld::name), "MaxLaenge", {1, 2}), HasSubstr("darf hoechstens 1 sein"));
    EXPECT_THAT(errorOf(meta(feld::stichtag), "MaxLaenge", {1}), HasSubstr("erwartet: DarstellungsInformation"));
}

TEST(MetaFeld, FindsSachbereichAndKennzahl) {
    Entwurf entwurf = anlagenEntwurf();
    // Two records share the index 2 and the later one wins, so the query yields 20 and 200, not
    // the entry marked old.
    entwurf.getFeld(feld::anlageSumme).sbKz = {{{1}, "10", "100"}, {{2}, "10", "old"}, {{2}, "20", "200"}};
    FeldDeskriptor& ertragDeskriptor = entwurf.getFeld(feld::flaecheErtrag);
    ertragDeskriptor.sbKz = {{{1, 2, 1}, "30", "300"}};
    // Layers 0 and 2 count as repetitions, so their indices are looked up as 1.
    ertragDeskriptor.sbKzRepetition1 = {0, 2};
    ertragDeskriptor.indexFieldRequired4SbKzQuery = feld::flaecheArt;
    const auto datenart = entwurf.build();

    const MetaFeld& summe = *datenart->getMetaFeld(feld::anlageSumme);
    EXPECT_THAT(summe.getSbKz({2, 1}, ""), Pair("20", "200"));
    // {3, 1} is within the limits but has no record, {0, 1} and {2, 2} lie outside the limits [5,
    // 1], and {2} lacks the row.
    for (const Indices& indices : {Indices{3, 1}, {0, 1}, {2}, {2, 2}})
        EXPECT_THAT(summe.getSbKz(indices, ""), Pair("", ""));
    // This field has no index field, so a query that names an index value finds nothing.
    EXPECT_EQ(summe.getKennzahl({2, 1}, "A"), "");

    const MetaFeld& ertrag = *datenart->getMetaFeld(feld::flaecheErtrag);
    // {5, 4, 9} is looked up as {1, 2, 1}: 5 and 9 are repetitions, and Bcd, the second of
    // format::arten, puts 2 in place of 4.
    EXPECT_EQ(ertrag.getKennzahl({5, 4, 9}, "Bcd"), "300");
    // The index value decides even where the indices equal the record, so A and an empty value
    // both miss it.
    EXPECT_EQ(ertrag.getKennzahl({1, 2, 1}, "A"), "");
    EXPECT_EQ(ertrag.getKennzahl({1, 2, 1}, ""), "");
    EXPECT_EQ(ertrag.getKennzahl({6, 4, 9}, "Bcd"), "");
}

TEST(MetaFeld, ValidatesASingleValue) {
    EXPECT_TRUE(ask<bool>(meta(feld::aktiva), "Validierung", {"1.00"s}));
    EXPECT_EQ(errorOf(meta(feld::aktiva), "Validierung", {"1"s}),
              "Der Wert '1' ist fuer das Feld '/Kontext/hgb/gaap:bs.ass' nicht gueltig.");
    EXPECT_THAT(errorOf(meta(feld::aktiva), "Validierung"), HasSubstr("MetaFeld::KEY_Validierung"));
    EXPECT_TRUE(ask<bool>(meta(feld::gesellschafterIdNr), "Validierung", {"02476291358"s}));

    const TestDefdaten defdaten;
    // The parameter is matched by its static type, so this has to be a pointer to the interface
    // and not to TestDefdaten.
    const IDefdatenSteuernummer* const parameter = &defdaten;
    // Without tax-office data the number is not examined: even x yields WAHR, as a Pruefergebnis
    // and not a bool.
    EXPECT_EQ(ask<Pruefergebnis>(meta(feld::steuernummer), "Validierung", {"x"s}), Pruefergebnis::WAHR);
    // The valid number ends in 5; the final 0 makes the check digit wrong.
    EXPECT_THAT(errorOf(meta(feld::steuernummer), "Validierung", {"9181081508150"s, parameter}),
                HasSubstr("nicht gueltig"));
}

TEST(MetaFeld, ChecksAValueInTheFormThatItConvertsFrom) {
    const TestDefdaten defdaten;
    const auto anzeige =
        darstellungMit({{"DezimalTrenner", ","}, {"KonvertiereEnumerationen", "j"}, {"KonvertiereSteuernummer", "j"}});
    const std::string faelle[][3] = {
        {feld::aktiva, "1.50", "1,50"},
        {feld::flaecheArt, "Bcd", "Bauland"},
        {feld::steuernummer, "9181081508155", "181/815/08155@91"},
    };
    // The third argument picks the direction: true goes from stored to displayed, false goes back.
    // A displayed value passed with true is rejected, because the check then expects the stored
    // form.
    for (const auto& [name, gespeichert, angezeigt] : faelle) {
        EXPECT_EQ(meta(name).convert(gespeichert, &anzeige, true, &defdaten), angezeigt);
        EXPECT_EQ(meta(name).convert(angezeigt, &anzeige, false, &defdaten), gespeichert);
        EXPECT_THROW(meta(name).convert(angezeigt, &anzeige, true, &defdaten), FormalUngueltigException);
    }
    EXPECT_THAT(
        [] { meta(feld::flaecheArt).convert("x", nullptr, false, nullptr); },
        testing::ThrowsMessage<FormalUngueltigException>(
            "Der Wert 'x' ist mit der gegebenen Darstellungsinformation formal ungueltig: Das Feld '$/[]/flaecheArt[1]$' enthält einen ungültigen Wert."));
}

TEST(MetaFeld, ConvertsLineEndsUnlessItIsUnchecked) {
    Entwurf entwurf = bilanzEntwurf();
    // The input a\r\nb has four characters, one more than allowed, so the line end must be
    // shortened before the length is checked.
    entwurf.addFeld("/Kontext/zeilen", StringFormatDaten{.maxLaenge = 3, .zeilenumbruch = true});
    entwurf.addFeld("/Kontext/roh", StringFormatDaten{.noValueValidation = true});
    const auto datenart = entwurf.build();
    EXPECT_EQ(datenart->getMetaFeld("zeilen")->convert("a\r\nb", nullptr, true, nullptr), "a\nb");
    EXPECT_EQ(datenart->getMetaFeld("roh")->convert("a\r\nb", nullptr, true, nullptr), "a\r\nb");
}

TEST(MetaFeld, AnswersTheAssignmentOfAValue) {
    const auto datenart = bilanzEntwurf().build();
    // The key joins the field's path and the name of the assignment with a semicolon. Asking for a
    // name without an entry yields an empty result and no error.
    datenart->setWertZuordnungen({{"/Kontext/hgb/gaap:bs.ass;ziel", {{"a", "b"}}}});
    const MetaFeld& aktiva = *datenart->getMetaFeld(feld::aktiva);
    EXPECT_THAT(ask<WertZuordnung>(aktiva, "WertZuordnung", {"ziel"s}), ElementsAre(Pair("a", "b")));
    EXPECT_THAT(ask<WertZuordnung>(aktiva, "WertZuordnung", {"x"s}), testing::IsEmpty());
}

} // namespace
} // namespace ombrelrules_45_0::test
