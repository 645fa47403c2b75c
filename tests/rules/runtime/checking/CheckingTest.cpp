/*
 * Covers the display settings for dates and decimals, the conversions that follow from them, and
 * the lookup of error texts. The helpers build a DarstellungsKonfiguration from a plain map; its
 * constructor already validates, so a bad setting throws before any conversion is tried. The
 * lookup tests then check which combinations of key, id and pre-filled flag yield a text, yield
 * none or throw.
 */
#include "rules/runtime/checking/DarstellungsKonfiguration.h"
#include "rules/runtime/checking/FehlerLookup.h"
#include "rules/runtime/checking/UngueltigeDarstellungsInformationException.h"

#include <gmock/gmock.h>

namespace ombrelrules_45_0 {
namespace {

using namespace testing;
using Settings = std::map<std::string, std::string>;

DarstellungsKonfiguration konfiguration(const Settings& settings) {
    DarstellungsInformation information;
    for (const auto& [key, value] : settings)
        information.setWert(key, value);
    // 2023 is the year assumed for dates that state none, so the range tests below depend on it.
    return {'.', information, 2023};
}

Settings dates(const char* trenner, const char* reihenfolge, const char* bereichTrenner = "-",
               const char* nullenOptional = "n") {
    return {{"DatumTrenner", trenner},
            {"DatumReihenfolge", reihenfolge},
            {"DatumBereichTrenner", bereichTrenner},
            {"DatumNullenOptional", nullenOptional}};
}

DatumsFormatKonfiguration anzeige(const Settings& settings) {
    return konfiguration(settings).getDatumsFormatKonfiguration();
}

// Several cases hold more than one fault, which fixes the order of the checks. In the third,
// incomplete date settings win over the bad decimal separator. The cases with a space as separator
// take the faults away one by one: first the order of the parts is reported, then the value 'ja',
// and at last the space itself. The text "null" counts as a bad separator, not as a missing
// setting.
TEST(DarstellungsKonfiguration, NamesTheFirstBadSetting) {
    const std::pair<Settings, const char*> cases[] = {
        {{{"DezimalTrenner", ";"}}, "Ungueltiger Dezimaltrenner ';'"},
        {{{"DezimalTrenner", "null"}}, "Ungueltiger Dezimaltrenner 'null'"},
        {{{"DezimalTrenner", ";"}, {"DatumTrenner", "."}}, "Wenn fuer einen der Schluessel"},
        {{{"DatumNullenOptional", "j"}}, "DatumNullenOptional gewaehlt"},
        {dates("", "TMJ", "-", "j"), "DatumNullenOptional gewaehlt"},
        {dates(" ", "jmt"), "Ungueltige Reihenfolge 'jmt'"},
        {dates(".", "TMM"), "Ungueltige Reihenfolge 'TMM'"},
        {dates(" ", "TMJ", "-", "ja"), "Schluessel 'DatumNullenOptional' hat unzulaessigen Wert 'ja'"},
        {dates(" ", "TMJ"), "Datumstrenner darf nicht das Leerzeichen"},
        {dates("..", "TMJ"), "Datumstrenner darf nur ein Zeichen umfassen ('..')"},
        {dates(".", "TMJ", ""), "DatumsBereichtrenner darf nur ein Zeichen"},
        {dates("-", "TMJ"), "DatumTrenner und DatumBereichTrenner muessen verschieden"},
    };
    // Building the configuration is enough to throw; the result is not needed.
    for (const auto& each : cases)
        EXPECT_THAT([&] { konfiguration(each.first); },
                    ThrowsMessage<UngueltigeDarstellungsInformationException>(StartsWith(each.second)));
}

TEST(DatumsFormatKonfiguration, DerivesTheDisplayedFormatAndItsLengths) {
    // The setting decides the order and the separator, the given format decides which parts
    // appear: a format without a day yields none. A format with an unknown part such as HH comes
    // back unchanged.
    EXPECT_EQ(anzeige(dates("/", "JMT")).getDarstellungsformat("dd.MM.yyyy"), "yyyy/MM/dd");
    EXPECT_EQ(anzeige(dates("", "TMJ")).getDarstellungsformat("yyyy-MM"), "MMyyyy");
    EXPECT_EQ(anzeige(dates("/", "JMT")).getDarstellungsformat("dd.MM.yyyy HH"), "dd.MM.yyyy HH");

    const auto german = anzeige(dates(".", "TMJ", "-", "j"));
    // With optional zeros, day and month shrink to one digit and the last dot may be missing, so
    // the minimum is 3. The maximum of 6 has both zeros and the closing dot.
    EXPECT_EQ(german.getMinLaengeDatum("MM-dd"), std::ssize(std::string("1.2")));
    EXPECT_EQ(german.getMaxLaengeDatum("MM-dd"), std::ssize(std::string("01.02.")));
    // The displayed separator counts, not the stored " bis ": 10 + 1 + 10 = 21.
    EXPECT_EQ(german.getMaxLaengeDatumBereich("yyyyMMdd", " bis "), std::ssize(std::string("01.01.2023-31.12.2023")));
}

TEST(DatumsFormatKonfiguration, ConvertsInBothDirections) {
    const auto german = anzeige(dates(".", "TMJ", "-", "j"));
    EXPECT_EQ(german.konvertiereDatumZurSpeicherung("5.3.2024", "yyyy-MM-dd", false), "2024-03-05");
    // The closing dot is accepted, and the parts change places because the stored form puts the
    // month first.
    EXPECT_EQ(german.konvertiereDatumZurSpeicherung("24.12.", "MMdd", false), "1224");
    // With true as the last argument, parts that are zero are converted too, here a whole date and
    // below a day.
    EXPECT_EQ(german.konvertiereDatumZurSpeicherung("00.00.0000", "yyyyMMdd", true), "00000000");
    EXPECT_EQ(german.konvertiereDatumZurDarstellung("2024-05-00", "yyyy-MM-dd", true), "00.05.2024");
    // The end lies in 2024, which has that day.
    EXPECT_EQ(german.konvertiereDatumBereichZurSpeicherung("1.12.-29.2.", "MM-dd", "/", Jahreswechsel::endeImFolgejahr),
              "12-01/02-29");
    EXPECT_EQ(german.konvertiereDatumBereichZurDarstellung("2023010120231231", "yyyyMMdd", "", Jahreswechsel::keiner),
              "01.01.2023-31.12.2023");
    // Without date settings there is no display format to apply, so even a text that is no date
    // passes through.
    EXPECT_EQ(anzeige({}).konvertiereDatumZurDarstellung("abc", "yyyyMMdd", false), "abc");
}

TEST(FehlerLookup, PreFilledDataRewordSomeFormalErrors) {
    int reworded = 0;
    for (std::int32_t id = 1; id <= 86; ++id) {
        const std::string standard = lookupFormalenFehlertext(FormalerFehlerId{id}, false);
        EXPECT_THAT(standard, EndsWith(".")) << id;
        // Adds one for each id whose text differs between the two variants. The total must be
        // adapted when a text gains or loses its own wording for pre-filled data.
        reworded += standard != lookupFormalenFehlertext(FormalerFehlerId{id}, true);
    }
    EXPECT_EQ(reworded, 21);
    EXPECT_EQ(lookupFormalenFehlertext(FormalerFehlerId::keinFehler, true), "");
    // 87 is the first id past the range of the loop and has no text; it must throw rather than
    // return an empty one.
    EXPECT_THAT([] { lookupFormalenFehlertext(FormalerFehlerId{87}, true); },
                ThrowsMessage<std::runtime_error>(StrEq("Unbekannte fehlerId '87'\n")));
}

TEST(FehlerLookup, KeyAndIdMustBelongTogether) {
    // For this key the number of the id does not matter, and the placeholder for the field name is
    // left for the caller to fill.
    EXPECT_EQ(lookupFehlertext("ungueltigeEmail", VerifierFehlerId{1234}, false),
              "Feld '$<fieldName>$': ungültige E-Mail-Adresse.");
    // keinFehler is decided before the key is looked up, so an unknown key does not throw here.
    EXPECT_EQ(lookupFehlertext("unbekannt", VerifierFehlerId::keinFehler, false), "");
    EXPECT_THAT(lookupFehlertext("ungueltigeBundessteuernummer", VerifierFehlerId{301}, true),
                HasSubstr("Die angegebene"));
    EXPECT_THAT([] { lookupFehlertext("ungueltigeIBAN", VerifierFehlerId{605}, false); },
                ThrowsMessage<std::runtime_error>(
                    StrEq("Unbekannte Kombination aus errorKey 'ungueltigeIBAN' und fehlerId '605'\n")));
}

TEST(FehlerLookup, UtilTextsDropALeadingFieldReference) {
    const UtilFehlerLookup util;
    EXPECT_THAT(util.getFehlertext("ungueltigeBIC", VerifierFehlerId::bicAufbau), StartsWith("Ungültiger BIC: Der"));
    // Not every text loses its reference: this one still begins with the field.
    EXPECT_THAT(util.getFehlertext("testIDNummer", VerifierFehlerId::idNrTestnummer), StartsWith("Feld '"));
    EXPECT_THAT(util.getFehlertext("ungueltigesDatumMMJJ", VerifierFehlerId::datumUngueltig), StartsWith("Das Datum"));
}

} // namespace
} // namespace ombrelrules_45_0
