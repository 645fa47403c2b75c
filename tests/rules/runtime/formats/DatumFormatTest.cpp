/*
 * Checks how date and date range formats judge, convert, compare and describe values. The expected
 * keys tell values that do not fit the pattern or the calendar from real dates that break a
 * further rule, such as the limit of 1900. Display settings in the fixture change the form in
 * which a value is entered, while the format string keeps describing the stored form.
 */
#include "rules/runtime/formats/Teilbekanntheit.h"
#include "tests/rules/runtime/formats/FormatTest.h"

namespace ombrelrules_45_0 {
namespace {

using namespace testing;
using enum TeilBekanntArt;
using DatumFormat = FormatTest;

constexpr DatumFormatDaten iso{.format = "yyyy-MM-dd", .pruefeAb1900 = true};
constexpr DatumBereichFormatDaten bereich{.format = "yyyyMMdd", .pruefeAb1900 = true, .trenner = "-"};

TEST_F(DatumFormat, ADateMustExistAndNotLieBefore1900) {
    erwarte(iso, {{"1900-01-01", ""},
                  {"1899-12-31", "datumFalsch"},
                  {"2024-02-30", "datumFormatFalsch"},
                  {"2024-05-00", "datumFormatFalsch"},
                  {"2024-01-01Z", "datumFormatFalsch"}});
    // Without pruefeAb1900 the year 1800 passes, but the calendar still counts: 2023 is no leap
    // year.
    erwarte(DatumFormatDaten{.format = "yyyyMMdd"},
            {{"20240229", ""}, {"18000101", ""}, {"20230229", "datumFormatFalsch"}});
    erwarte(DatumFormatDaten{.format = "dd.MM"}, {{"28.02", ""}, {"29.02", "datumFormatFalsch"}});
    EXPECT_EQ(pruefe(iso, "2024-02-30").text,
              "Das Datum im Feld '$/[]/f[1]$' ist nicht gültig. (Erforderliches Format: JJJJ-MM-TT).");
    EXPECT_EQ(eigenschaft<std::string>(iso, "Format"), "JJJJ-MM-TT");
}

TEST_F(DatumFormat, IsCheckedInItsDisplayedForm) {
    information.setWert("DatumTrenner", ".");
    information.setWert("DatumBereichTrenner", "/");
    information.setWert("DatumReihenfolge", "TMJ");
    information.setWert("DatumNullenOptional", "j");
    // With the order TMJ and optional zeros 5.3.2024 is valid input, and the stored form
    // 2024-03-05 is refused below.
    erwarte(iso, {{"5.3.2024", ""}});
    erwarte(DatumFormatDaten{.format = "MMdd"}, {{"24.12", ""}, {"24.12.", ""}});
    EXPECT_THAT(pruefe(iso, "2024-03-05").text, EndsWith("TT.MM.JJJJ)."));
    EXPECT_THAT(pruefe(bereich, "1.1.2024").text, EndsWith("TT.MM.JJJJ/TT.MM.JJJJ)."));
    EXPECT_EQ(zurSpeicherung(iso, "5.3.2024"), "2024-03-05");
    EXPECT_EQ(zurAnzeige(bereich, "20240101-20241231"), "01.01.2024/31.12.2024");
}

TEST_F(DatumFormat, OpenPartsPassWhereTheyAreAllowed) {
    const DatumFormatDaten offen{.format = "yyyy-MM-dd", .pruefeAb1900 = true, .teilBekanntArt = JahrOptional};
    // A month needs its year: 2024-05-00 passes, but 0000-05-00 gets datumFalsch. Month 13 and a
    // bare year already fail as a wrong format.
    erwarte(offen, {{"0000-00-00", ""},
                    {"2024-05-00", ""},
                    {"0000-05-00", "datumFalsch"},
                    {"2024-13-00", "datumFormatFalsch"},
                    {"2024", "datumFormatFalsch"}});
    // An open date sorts behind even the last day of the year it names.
    EXPECT_EQ(format(offen)->vergleiche("2020-00-00", "2020-12-31"), 1);
    EXPECT_EQ(eigenschaft<std::string>(offen, "TeilBekanntArt"), "JahrOptional");
}

TEST(Teilbekanntheit, NamesWhatIsWrongWithTheMarks) {
    // The ids for TagOptional, MonatOptional and JahrOptional.
    const std::pair<const char*, std::array<int, 3>> cases[] = {
        {"00.05.2020", {0, 0, 0}},    {"00.00.2020", {53, 0, 0}},   {"00.00.0000", {53, 55, 0}},
        {"15.00.2020", {53, 56, 56}}, {"00.05.0000", {55, 55, 58}}, {"0.05.2020", {60, 60, 60}},
        {"0.00.2020", {60, 61, 61}},  {"0.0.2020", {60, 60, 61}},   {"15.0.2020", {54, 57, 57}},
        {"00.0.2020", {54, 59, 59}},  {"00.0.0000", {54, 59, 62}},
    };
    // Column art - 1 belongs to the enum value art, and 0 means no fault. Thus 00.00.2020 gives 53
    // under TagOptional but passes under the other two.
    for (const auto& [text, ids] : cases) {
        for (int art = 1; art <= 3; ++art)
            EXPECT_EQ(pruefeTeilbekanntheit({text, "d.M.yyyy"}, TeilBekanntArt{art}), FormalerFehlerId{ids[art - 1]})
                << text << ", " << art;
    }
}

TEST_F(DatumFormat, ARangeNeedsTwoDatesInOrder) {
    // Equal dates are in order. Leaving out the hyphen has a key of its own, while an empty end
    // after it counts as a wrong format.
    erwarte(bereich, {
                         {"20240101-20240101", ""},
                         {"20240101", "datumBereichTrennerFehlt"},
                         {"20240101-", "datumBereichFormatFalsch"},
                         {"20240230-20240301", "datumBereichFormatFalsch"},
                         {"20240102-20240101", "datumBereichNichtGueltig"},
                         {"18991231-20240101", "datumBereichDatumFalsch"},
                     });
    // January may follow December because the end is taken to lie in the next year.
    erwarte(
        DatumBereichFormatDaten{.format = "dd.MM", .trenner = " bis ", .jahreswechsel = Jahreswechsel::endeImFolgejahr},
        {{"15.12 bis 15.01", ""}});
    // The start decides, although the first range ends later.
    EXPECT_EQ(format(bereich)->vergleiche("20240101-20241231", "20240102-20240103"), -1);
    EXPECT_EQ(eigenschaft<std::int32_t>(bereich, "MinLaenge"), 17);
    EXPECT_TRUE(format(bereich)->getWert("TeilBekanntArt").empty());
}

} // namespace
} // namespace ombrelrules_45_0
