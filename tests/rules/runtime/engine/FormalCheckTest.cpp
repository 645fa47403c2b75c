/*
 * Exercises the check that delivered values pass before rules may read them: known field, number
 * and range of indices, usb, characters, blanks and format. Each entry yields at most one finding
 * in these tests, so the expected ids also fix the order in which the checks run. Further tests
 * show what remains for the rules: an invalid value counts as neither filled nor empty, and a
 * valid one is held in an internal form that may differ from the delivered text.
 */
#include "rules/runtime/boundary/ValidatorInternDummy.h"
#include "rules/runtime/engine/CheckCommand.h"
#include "tests/rules/runtime/engine/Lauf.h"

namespace ombrelrules_45_0::test {
namespace {

using namespace testing;
using enum Pruefergebnis;

TEST(FormalCheck, ReportsTheFirstFaultOfAnEntry) {
    // Several entries break two rules to fix their order. For {2, 0} the row below its minimum
    // wins over the number above its maximum, so lower bounds come first; for {2, 2} the number is
    // reported before the row. A forbidden character and excessive length are both reported ahead
    // of a leading blank. The length counts characters, not bytes: 99,998 letters plus ü make
    // 99,999 characters in 100,000 bytes and pass, while 100,000 blanks fail.
    const struct {
        std::string name;
        Indices indices;
        std::int32_t usb;
        std::string value;
        // Empty when the entry is expected to pass.
        std::string id;
    } cases[] = {
        {feld::name, {1, 1}, noUsb, "Müller & Söhne €", ""},
        {feld::name, {1, 2}, noUsb, "X", "zuGrosseZeile"},
        {feld::name, {1, 1, 1}, noUsb, "X", "falscheAnzahlIndices"},
        {feld::name, {1, 0}, noUsb, "X", "zuKleineZeile"},
        {feld::name, {0, 0}, noUsb, "X", "zuKleineLfdNummer"},
        {feld::name, {2, 2}, noUsb, "X", "zuGrosseLfdNummer"},
        {feld::name, {2, 0}, noUsb, "X", "zuKleineZeile"},
        {feld::name, {1, 1}, 1, "X", "usbAngegebenBeiMaxUsbNull"},
        {feld::flaecheErtrag, {5, 4, 9}, 3, "1.00", ""},
        {feld::flaecheErtrag, {1, 0, 1}, 1, "1.00", "zuKleineKontextnummer"},
        {feld::flaecheErtrag, {1, 5, 1}, 1, "1.00", "zuGrosseKontextnummer"},
        {feld::anlageSumme, {1, 1}, noUsb, "1.00", "keinUsbAngegeben"},
        {feld::anlageSumme, {1, 1}, 4, "1.00", "zuGrosserUsb"},
        {feld::anlageSumme, {1, 1}, 0, "1.00", "zuKleinerUsb"},
        {feld::name, {1, 1}, noUsb, "", "feldLeer"},
        {feld::name, {1, 1}, noUsb, " X", "fuehrendesBlank"},
        {feld::name, {1, 1}, noUsb, "X ", "nachfolgendesBlank"},
        {feld::name, {1, 1}, noUsb, " §", "ZeichenNichtImZeichensatz"},
        {feld::name, {1, 1}, noUsb, "\xF0\x9F\x98\x80", "ZeichenNichtImZeichensatz"},
        {feld::name, {1, 1}, noUsb, "M\xC3", "ZeichenNichtImZeichensatz"},
        {feld::name, {1, 1}, noUsb, std::string(99'998, 'x') + "ü", ""},
        {feld::name, {1, 1}, noUsb, std::string(100'000, ' '), "wertZuLang"},
        {feld::mitGewinn, {1, 1}, noUsb, "ja", "feldJaNeinFalsch"},
        {"/Kontext/gcd", {1}, noUsb, "X", "feldUnbekannt"},
    };
    for (const auto& [name, indices, usb, value, id] : cases) {
        // A new run for each case keeps findings from adding up.
        Lauf lauf(anlagen());
        lauf.set(name, indices, value, usb).checkAll();
        // The value is shortened in the failure message because two of the cases are about 100,000
        // characters long.
        EXPECT_EQ(lauf.ids(), id.empty() ? std::vector<std::string>() : std::vector{id})
            << name << PrintToString(indices) << value.substr(0, 20);
    }
}

TEST(FormalCheck, NamesTheFieldAndLogsAllButLowerBounds) {
    Lauf lauf(anlagen());
    lauf.log.verbose = true;
    // Breaks three different rules: context number 5 of at most 4, one index instead of two, and
    // row 0. The findings are not expected in the order of these calls.
    lauf.set(feld::flaecheErtrag, {1, 5, 1}, "1.00", 1).set(feld::aktiva, {1}, "1.00").set(feld::ticket, {1, 0}, "1");
    lauf.checkAll();

    EXPECT_THAT(
        lauf.texts(),
        ElementsAre(
            "Die Instanznummer für Kontext '/Anlage/Flaeche' wurde mit 5 spezifiziert, es sind aber maximal 4 erlaubt.",
            "Das Feld '$" + lauf.daten.getFeldpfad(lauf.instance(feld::ticket, {1, 0})) +
                "$' hat eine ungültige Zeilennummer.",
            "Für das Feld '/Kontext/hgb/gaap:bs.ass' wurden 1 Indices spezifiziert, aber 2 Indices erwartet."));
    EXPECT_EQ(lauf.ergebnis.getMeldungen()[0].regel, "formalePruefung");
    EXPECT_THAT(lauf.log.lines, Contains(HasSubstr("> hat formalen Fehler zuGrosseKontextnummer: Die Instanznummer")));
    // The row below its minimum is among the findings above but must leave no trace in the log.
    EXPECT_THAT(lauf.log.lines, Not(Contains(HasSubstr("zuKleineZeile"))));
}

TEST(FormalCheck, ReportsAnUnknownFieldOnceAndLast) {
    Lauf lauf;
    // The unknown field is stored first and under two rows, yet it gives one finding, placed after
    // the one for the empty name.
    lauf.set("/A/x", {1, 1}, "1", 2).set("/A/x", {1, 2}, "1", 2).set(feld::name, {1, 1}, "").checkAll();
    ASSERT_THAT(lauf.ids(), ElementsAre("feldLeer", "feldUnbekannt"));
    // As the finding stands for all rows of the field, its indices and usb are 0 instead of the
    // delivered ones.
    EXPECT_EQ(lauf.ergebnis.getMeldungen()[1].feld, RtInternalIdentifier("/A/x", {0, 0}, 0));
}

TEST(FormalCheck, AnInvalidValueIsNeitherFilledNorEmpty) {
    // Contrast to the loop below: a field without any value counts as empty, though with
    // uncertainty.
    Lauf().checkAll([](auto& c) { EXPECT_EQ(c.sindAlleLeer(firstRow, {reference(feld::name)}), UNSICHER_WAHR); });

    for (const Regelart art : {Regelart::FEHLER, Regelart::HINWEIS}) {
        Lauf lauf;
        // When just hints are asked for, the formal faults are not reported, but the values must
        // still be unusable for the rules.
        lauf.modus.regelart = art;
        EXPECT_TRUE(lauf.column(feld::name, {" X"}).column(feld::aktiva, {"x"}).checkAll([](auto& c) {
            EXPECT_EQ(c.sindAlleLeer(firstRow, {reference(feld::name)}), FALSCH);
            EXPECT_EQ(c.sindAlleWerthaltig(firstRow, {reference(feld::name)}), FALSCH);
            EXPECT_EQ(show(c.getZahlWert(firstRow, reference(feld::aktiva))), "invalid");
        }));
        // The two findings are the leading blank in the name and the amount that is not a number.
        EXPECT_EQ(lauf.ids().size(), art == Regelart::FEHLER ? 2 : 0);
    }
}

TEST(FormalCheck, StoresValuesInTheirInternalForm) {
    Entwurf entwurf = anlagenEntwurf();
    entwurf.getFeld(feld::name).format = StringFormatDaten{.zeilenumbruch = true};
    entwurf.getFeld(feld::ticket).format = StringFormatDaten{.noValueValidation = true};
    const auto datenart = entwurf.build();
    // Allows the line feed and the range from blank to tilde. The carriage return lies outside it,
    // but no finding is expected for the CRLF below.
    datenart->getMetaDataValidierung().setErlaubteZeichen({{u'\n'}, {u' ', u'~'}});

    Lauf lauf(*datenart);
    lauf.modus.darstellungsInformation.setWert("DezimalTrenner", ",");
    lauf.modus.darstellungsInformation.setWert("KonvertiereEnumerationen", "j");
    lauf.column(feld::name, {"a\r\nb"}).column(feld::ticket, {" §"}).column(feld::aktiva, {"1,50"});
    lauf.set(feld::flaecheArt, {1, 1, 1}, "Ähren", 1).set(feld::flaecheErtrag, {2, 3, 1}, "1,00", 1);
    lauf.checkAll([](MainValidatorController& c) {
        // The Windows line break is stored as a single line feed.
        EXPECT_EQ(c.getRohwert({feld::name, {1, 1}, noUsb}), "a\nb");
        // The field is exempt from value validation, so its blank and its special character raise
        // no fault, and rules see X in place of the text.
        EXPECT_EQ(c.getRohwert({feld::ticket, {1, 1}, noUsb}), "X");
        // The comma configured for the input is replaced by a point.
        EXPECT_EQ(c.getRohwert({feld::aktiva, {1, 1}, noUsb}), "1.50");
        EXPECT_EQ(c.getRohwert({feld::flaecheArt, {1, 1, 1}, 1}), "Ä");

        // No kind was delivered for this instance, just the yield beside it. Reading it gives the
        // key A, and the lookup through the stored values gives the matching display text Acker.
        const RtInternalIdentifier defaulted(feld::flaecheArt, {2, 3, 1}, noUsb);
        EXPECT_EQ(c.getRohwert(defaulted), "A");
        EXPECT_EQ(c.getFeldWerte().getWertOderLeer(defaulted), "Acker");
    });
    EXPECT_THAT(lauf.ids(), IsEmpty());
}

TEST(FormalCheck, TakesUniqueNamesTooAndRunsWithoutRules) {
    Lauf lauf;
    // Bypasses Lauf::set, which would replace the unique name by the path name; the check has to
    // accept both forms.
    lauf.daten.addWert(RtExternalIdentifier(feld::name, {1, 1}, noUsb), " X");
    ValidatorInternDummy noRules;
    CheckCommand(noRules, lauf.meta, lauf.log, lauf.daten).formalePruefung({}, lauf.ergebnis);
    EXPECT_THAT(lauf.ids(), ElementsAre("fuehrendesBlank"));
}

} // namespace
} // namespace ombrelrules_45_0::test
