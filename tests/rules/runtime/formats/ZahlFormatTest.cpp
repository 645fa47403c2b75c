/*
 * Checks number formats: which fault is reported for which text, how the message is worded, and
 * how values are displayed, stored and compared. The record geld describes a complete amount of
 * money and is the usual subject, while the other records set a few limits at a time, so that the
 * effect of a single one shows. Since a text can break several rules at once, many expectations
 * also fix which rule is tested first. The comma is only a display setting; stored values and the
 * limits in the records use the decimal point.
 */
#include "tests/rules/runtime/formats/FormatTest.h"

namespace ombrelrules_45_0 {
namespace {

using namespace testing;
using ZahlFormat = FormatTest;

// The lengths follow from the places: "0.00" has 4 characters, and a sign, 13 digits, the
// separator and 2 digits make 17.
constexpr ZahlFormatDaten geld{.vorzeichen = true,
                               .nullErlaubt = true,
                               .vorkommastellen = 13,
                               .nachkommastellen = 2,
                               .maxNachkommastellen = 2,
                               .minLaenge = 4,
                               .maxLaenge = 17,
                               .geldBetrag = true};

TEST_F(ZahlFormat, AnAmountHasExactlyTwoPlaces) {
    // The value of 25 nines also lacks a separator, but its size is reported first.
    // 10000000000000.00 has just 17 characters and fails because of its 14 places before the
    // point. A plus sign has its own key only when it is the sole fault.
    erwarte(geld, {
                      {"-12.34", ""},
                      {"0.00", ""},
                      {"-9999999999999.99", ""},
                      {"12", "zahlOhneDezimalTrenner"},
                      {"+5.00", "zahlMitPlus"},
                      {"1,50", "zahlHatUngueltigeZeichen"},
                      {"12.", "zahlHatUngueltigeZeichen"},
                      {".50", "zahlHatUngueltigeZeichen"},
                      {"1.2.3", "zahlHatUngueltigeZeichen"},
                      {"+-5.00", "zahlHatUngueltigeZeichen"},
                      {"-", "zahlHatUngueltigeZeichen"},
                      {"", "zahlHatUngueltigeZeichen"},
                      {"12.3", "zahlFalscheAnzahlNachkommastellen"},
                      {"12.345", "zahlFalscheAnzahlNachkommastellen"},
                      {"-0.00", "zahlNullEnthaeltVorzeichen"},
                      {"-05.00", "zahlHatFuehrendeNullen"},
                      {"10000000000000.00", "stelligkeitZuLang"},
                      {std::string(25, '9'), "stelligkeitZuLang"},
                  });
}

TEST_F(ZahlFormat, EachLimitOfTheRecordIsEnforced) {
    // Zero and signs are both forbidden by default; for "-0" a plain number reports the sign.
    erwarte(ZahlFormatDaten{.vorkommastellen = 3, .nachkommastellen = 0}, {{"999", ""},
                                                                           {"1000", "zahlZuvieleVorkommastellen"},
                                                                           {"1.0", "zahlHatDezimalTrenner"},
                                                                           {"0", "zahlIstNull"},
                                                                           {"-0", "zahlMitVorzeichen"}});
    // An amount of money reports the zero in "-0" instead. Without a setting for the decimal
    // places 1.2345 passes too.
    erwarte(ZahlFormatDaten{.geldBetrag = true}, {{"1.2345", ""}, {"-0", "zahlIstNull"}, {"-1", "zahlMitVorzeichen"}});
    // With only a maximum set, a number may have fewer places or none.
    erwarte(ZahlFormatDaten{.maxNachkommastellen = 2},
            {{"1", ""}, {"1.55", ""}, {"1.555", "zahlFalscheAnzahlNachkommastellen"}});
    // The length check counts the characters of the text including the separator: 10.50 has 5 and
    // is too long, although 10.5 is allowed. Both bounds on the value are inclusive or at least
    // admit the lower one, 10.5.
    erwarte(ZahlFormatDaten{.fuehrendeNullen = true,
                            .minLaengePruefung = 2,
                            .maxLaengePruefung = 4,
                            .minWert = "10.5",
                            .maxWert = "20"},
            {{"020", ""},
             {"10.5", ""},
             {"1", "zahlZuKurz"},
             {"10.50", "zahlZuLang"},
             {"10.4", "zahlZuKlein"},
             {"20.1", "zahlZuGross"}});
}

TEST_F(ZahlFormat, TheTextSuitsTheKindOfField) {
    information.setWert("DezimalTrenner", ",");
    // Each row picks one wording by the limits that are set. The 15 places named for geld are its
    // 13 before and 2 after the separator, and the limit 10.5 from the record appears in the
    // message as 10,5.
    const std::tuple<ZahlFormatDaten, const char*, const char*> cases[] = {
        {geld, "12",
         "Feld '$/[]/f[1]$': Geldbeträge müssen vom Format '0,00' oder '-0,00' mit genau 2 Nachkommastellen sein. Leerzeichen oder Punkte sind nicht zulässig."},
        {geld, "1234567890123456", "darf nur maximal 15 Stellen umfassen."},
        {geld, "+1,00", "Der Betrag 0,00 sowie positive Beträge müssen ohne Vorzeichen eingetragen"},
        {{.geldBetrag = true}, "x", "Volle Geldbeträge müssen als Ziffernfolge"},
        {{}, "x", "muss eine Zahl sein."},
        {{}, "+1", "Unzulässiges Vorzeichen. Werte müssen ohne"},
        {{.nachkommastellen = 0}, "x", "nur einen ganzzahligen Wert"},
        {{.nachkommastellen = 3}, "x", "vom Format '0,000' mit genau 3 Nachkommastellen"},
        {{.nachkommastellen = 2, .maxNachkommastellen = 4}, "1,5", "eine Zahl mit 2 bis 4 Nachkommastellen"},
        {{.vorzeichen = true, .vorkommastellen = 1, .nachkommastellen = 0},
         "10",
         "maximal 1 Stellen und ein negatives"},
        {{.vorkommastellen = 1}, "10", "maximal 1 Vorkommastellen enthalten."},
        {{.minWert = "10.5"}, "10,4", "größer oder gleich 10,5 sein."},
    };
    for (const auto& [daten, wert, text] : cases)
        EXPECT_THAT(pruefe(daten, wert).text, HasSubstr(text));
}

TEST_F(ZahlFormat, TheContextChoosesTheWordingOrSilence) {
    // This switches to a different text for the same fault.
    pluvTexte = true;
    EXPECT_THAT(pruefe(geld, "+1.00").text, EndsWith("dürfen kein Vorzeichen enthalten."));
    // Silence removes only the message; the value is still refused.
    ohneMeldung = true;
    EXPECT_THAT(pruefe(geld, "+1.00"), FieldsAre(FormatErgebnis::ungueltig, "", ""));
}

TEST_F(ZahlFormat, IsDisplayedWithTheConfiguredSeparator) {
    information.setWert("DezimalTrenner", ",");
    EXPECT_EQ(zurAnzeige(geld, "-1.50"), "-1,50");
    EXPECT_EQ(zurSpeicherung(geld, "-1,50"), "-1.50");
    // A fixed number of places fills the zero up to 0,00, while a span from 2 to 4 gives a plain
    // 0.
    EXPECT_EQ(format(geld)->getNullwert(*this, information), "0,00");
    EXPECT_EQ(format(ZahlFormatDaten{.nachkommastellen = 2, .maxNachkommastellen = 4})->getNullwert(*this, information),
              "0");
    // Compared as numbers; as text "9.00" would come after "10.00".
    EXPECT_EQ(format(geld)->vergleiche("9.00", "10.00"), -1);
}

TEST_F(ZahlFormat, PublishesItsLimits) {
    const ZahlFormatDaten offen{.geldBetrag = true};
    EXPECT_EQ(eigenschaft<std::string>(offen, "Feldtyp"), "GeldBetragMitCent");
    // An unset maximum is published as 0, while unset Vorkommastellen give an empty value, so
    // callers cannot treat the two alike.
    EXPECT_EQ(eigenschaft<std::int32_t>(offen, "MaxNachkommastellen"), 0);
    EXPECT_TRUE(format(offen)->getWert("Vorkommastellen").empty());
    EXPECT_EQ(eigenschaft<std::int32_t>(geld, "MaxLaenge"), 17);
    // Keys are case sensitive, and an unknown key gives an empty value rather than an exception.
    EXPECT_TRUE(format(geld)->getWert("maxLaenge").empty());
}

} // namespace
} // namespace ombrelrules_45_0
