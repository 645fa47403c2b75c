/*
 * Runs values through the formatters that the registry returns for a format name and compares both
 * results of a call: the returned text and the `kzWert` written through the pointer. The fixture's
 * `expect` puts each value into one shared `field` before formatting it. Whatever a test sets on
 * that field, such as mask, decimals or identifier, stays in force for its later calls, so the
 * order of steps within a test matters.
 */
#include "tests/vexoorx2/print/PrintStateTest.h"
#include "vexoorx2/print/formatters/FormatterRegistry.h"

namespace vexo::print2::businesslogic::formatter {
namespace {

using namespace testing;

struct Case {
    std::string wert;
    std::string printed;
    // Copied from `printed` when a case names only two strings; this needs `printed` to be
    // declared, and so initialised, first.
    std::string kzWert = printed;
};

class Formatters : public PrintStateTest {
protected:
    void expect(const std::string& feldformat, const std::vector<Case>& cases) {
        field.feldformat = feldformat;
        for (const auto& each : cases) {
            field.wert = each.wert;
            const auto& formatter = FormatterRegistry::getInstance().getFormatter(feldformat);
            // Tells a formatter that leaves the pointer alone from one that writes an empty text:
            // the mask JJJJ expects "untouched", TTMM expects "".
            std::string kzWert = "untouched";
            EXPECT_EQ(formatter.format({field, state, "2023", &daten}, &kzWert), each.printed) << each.wert;
            EXPECT_EQ(kzWert, each.kzWert) << each.wert;
        }
    }

    DataField field;
    // The base class has already opened `globals`, so this is the second, inner scope.
    FormatStateVariables& locals = state.openScope();
};

TEST_F(Formatters, Numbers) {
    expect("Zahl",
           {{"-1234567", "-1.234.567"}, {"+1000", "+1.000"}, {"123", "123"}, {"1234.567", "1.234,567"}, {"", ""}});
    // Digits without a point count as cents, so "5" gives 0,05, while a point in the value is kept
    // where it stands: "1234.5" gives 1.234,5.
    field.nachkommastellen = 2;
    expect("GeldBetragMitCent", {{"123456", "1.234,56"},
                                 {"1234.5", "1.234,5"},
                                 {"123", "1,23"},
                                 {"5", "0,05"},
                                 {"-5", "-0,05"},
                                 {"-12", "-0,12"},
                                 {"-.5", "-,5"},
                                 {"", "0,00"}});
    // The mask is filled from the right, two digits each for m and a and the rest for ha, with
    // zeros for missing digits: "5" becomes 0/00/05.
    field.format = "ha/a/m";
    expect("Zahl", {{"1234567", "123/45/67"}, {"5", "0/00/05"}, {"", "0/00/00"}});
    field.format = "JJJJ";
    expect("Zahl", {{"2023", "2023", "untouched"}});
}

TEST_F(Formatters, Dates) {
    // The map runs in key order, not as listed, which is harmless because each round sets its own
    // mask. MM takes the year 2023 that `expect` passes in.
    for (const auto& [mask, cases] : std::map<std::string, std::vector<Case>>{
             {"MM", {{"05", "05.2023"}}},
             {"TTMM", {{"2412", "24.12.", ""}, {"241", "24.1.", ""}, {"2", "2", ""}}},
             {"TT.MM.", {{"24.12.", "24.12.2023", "2412"}}},
             {"JJJJMMTT", {{"20231224", "24.12.2023", ""}, {"20231", "20231", ""}}},
             {"", {{"24.12.2023", "24.12.2023", "24122023"}}},
         }) {
        field.format = mask;
        expect("Datum", cases);
    }
}

TEST_F(Formatters, SomeRangesAreClippedToTheAssessmentPeriod) {
    const auto expectKzWert = [&](const std::string& range, const std::string& kzWert) {
        expect("DatumBereich", {{range, range, kzWert}});
    };
    expectKzWert("01.07.2022-30.06.2023", "0107202230062023");
    // With this identifier the range is cut to 2023 in `kzWert` alone: a start of 01.07.2022
    // becomes 0101, the end stays 3006. A range wholly outside the year gives "keinWert"; the
    // printed text stays whole.
    field.kennung = "/Anlage/0501903";
    expectKzWert("01.07.2022-30.06.2023", "01013006");
    expectKzWert("01.07.2023-30.06.2024", "01073112");
    expectKzWert("01.01.2021-31.12.2022", "keinWert");
    expectKzWert("01.01.2024-31.12.2024", "keinWert");
    expectKzWert("01.07.2022-TT.MM.JJJJ", "01072022");
}

TEST_F(Formatters, YesAndNo) {
    expect("Ja", {{"1", "1"}});
    expect("JaNein", {{"true", "Ja", "true"}, {"false", "Nein", "false"}});
    globals.setStringVariable("k_true_drucktext", "ja (${wert})");
    // JaNein now takes only "1" as yes, so "true" turns into "Nein", whereas Ja prints its text
    // even for "X".
    locals.setStringVariable("jaWert", "1");
    expect("Ja", {{"X", "ja (X)", "X"}});
    expect("JaNein", {{"1", "ja (1)", "1"}, {"0", "0"}, {"true", "Nein", "true"}});
}

TEST_F(Formatters, PredefinedTypes) {
    expect("Steuernummer", {{"9198011310010", "198/113/10010", "9198011310010"}, {"0", "0"}});
    expect("DATUM_TTMMJJ", {{"24.12.23", "24.12.23", "241223"}});
    expect("Länderkürzel", {{"DE", "DE"}});
    expect("EMail", {{"a@xn--mller-kva.example", "a@müller.example", "a@xn--mller-kva.example"}});
    EXPECT_THAT(log.lines(), IsEmpty());

    // Values that cannot be converted are printed as they came, with one log line each, in this
    // order.
    expect("EMail", {{"a@xn--fiq228c.example", "a@xn--fiq228c.example"}, {"a@xn--!.example", "a@xn--!.example"}});
    expect("EinheitswertAktenzeichen", {{"0", "0"}});
    expect("string", {{"1234", "1234"}});
    EXPECT_THAT(log.lines(), ElementsAre(StartsWith("3 VordefiniertFormatter: Die E-Mail-Addresse"),
                                         StartsWith("4 VordefiniertFormatter: Dekodierung"),
                                         StartsWith("4 VordefiniertFormatter: convertToBescheidEWAz fehlgeschlagen"),
                                         StartsWith("4 Unbekanntes Feldformat: string.")));
}

TEST_F(Formatters, AnEnumerationPrintsItsTextOnRequest) {
    orx2::PrintDaten anlagen(block, {.meta = &test::sample::anlagen()});
    field.kennung = test::sample::feld::flaecheArt;
    field.wert = "Bcd";
    const auto print = [&] { return EnumerationFormatter().format({field, state, "", &anlagen}, nullptr); };
    EXPECT_EQ(print(), "Bcd");
    locals.setStringVariable("oberflaechenwertDrucken", "");
    EXPECT_EQ(print(), "Bauland");
}

} // namespace
} // namespace vexo::print2::businesslogic::formatter
