/*
 * Checks how German date texts become points in time, how those are written back, and how ranges
 * and partly known dates are completed. Most cases are tables of literal texts; the helpers turn
 * each result into a string, with "none" for a missing date, so that valid and invalid outcomes
 * compare alike. Parsing comes in several strengths: one reports a bad text as no date, one
 * throws, and one substitutes a default for some inputs. The range tests build on this by giving
 * the start and the end their own completion or year.
 */
#include "rules/runtime/dates/DatumBereich.h"
#include "rules/runtime/dates/DatumBereichText.h"
#include "rules/runtime/dates/DatumParser.h"
#include "rules/runtime/dates/Datumsformat.h"
#include "rules/runtime/dates/DeutscheZeit.h"
#include "rules/runtime/dates/FesteDatumsbreite.h"
#include "rules/runtime/dates/Kalender.h"
#include "rules/runtime/dates/TeilbekanntesDatum.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <ctime>

namespace ombrelrules_45_0 {
namespace {

using namespace testing;
using enum Bereichsgrenze;

constexpr const char* isoFormat = "yyyy-MM-dd'T'HH:mm:ss";

// Reads strictly, so a mistyped time in a test table throws instead of turning into a missing
// date.
Zeitpunkt zeit(const std::string& iso) {
    return parseDatumStreng({iso, isoFormat});
}

// A missing date is caught here and does not reach the formatter.
std::string text(Zeitpunkt zeitpunkt, std::string_view format = "yyyy-MM-dd") {
    return zeitpunkt.is_not_a_date_time() ? "none" : formatiereDatum(zeitpunkt, format);
}

TEST(DeutscheZeit, ChangesAtOneOClockUtcInAnyTimeZone) {
    // The offset grows from one to two hours at 01:00 UTC on 31 March, so 00:59 becomes 01:59 and
    // 01:00 becomes 03:00. On 27 October it shrinks again, from 02:59 back to 02:00. The last pair
    // moves into the next year.
    const std::pair<const char*, const char*> cases[] = {
        {"2024-03-31T00:59:00", "2024-03-31T01:59:00"}, {"2024-03-31T01:00:00", "2024-03-31T03:00:00"},
        {"2024-10-27T00:59:00", "2024-10-27T02:59:00"}, {"2024-10-27T01:00:00", "2024-10-27T02:00:00"},
        {"2024-12-31T23:30:00", "2025-01-01T00:30:00"},
    };
    // POSIX zone strings count westwards: EST5EDT lies behind UTC and JST-9 ahead of it. The
    // result must not depend on this setting.
    for (const char* zone : {"EST5EDT", "JST-9", "UTC0"}) {
        setenv("TZ", zone, 1);
        // The C library takes over a changed TZ reliably after this call.
        tzset();
        for (const auto& [utc, german] : cases)
            EXPECT_EQ(text(toDeutscheLokalzeit(zeit(utc)), isoFormat), german) << zone;
    }
}

TEST(DatumParser, ReadsOnlyExistingDatesThatFitTheFormat) {
    // yyyy-M-d takes single digits where yyyy-MM-dd insists on two, and the separators must be
    // those of the format. 1399 lies before the first year that Boost's calendar supports. A
    // format without a year uses the one passed below, and a plain time falls on 1970-01-01.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"20240229", "yyyyMMdd", "2024-02-29"}, {"20230229", "yyyyMMdd", "none"},
        {"2024-2-3", "yyyy-M-d", "2024-02-03"}, {"2024-2-3", "yyyy-MM-dd", "none"},
        {"24.12.2024", "dd-MM-yyyy", "none"},   {"2024102003", "yyyy-MM-dd", "none"},
        {"1399-12-31", "yyyy-MM-dd", "none"},   {"abc", "yyyy-MM-dd", "none"},
        {"24.12", "dd.MM", "2023-12-24"},       {"24.12.", "dd.MM.", "2023-12-24"},
        {"23:59", "HH:mm", "1970-01-01"},       {"24:00", "HH:mm", "none"},
    };
    for (const auto& [value, format, expected] : cases)
        EXPECT_EQ(text(parseDatum({value, format}, 2023)), expected) << value << " as " << format;
}

TEST(DatumParser, StrictAndTolerantReadingFailDifferently) {
    const DatumMitFormat noDate{"abc", "yyyy-MM-dd"};
    const DatumMitFormat noSuchDay{"2024-02-30", "yyyy-MM-dd"};
    // This check looks at the shape of the text, not at the calendar, so 30 February passes it.
    EXPECT_FALSE(istParsebar(noDate));
    EXPECT_TRUE(istParsebar(noSuchDay));
    EXPECT_THAT([&] { parseDatumStreng(noDate); }, ThrowsMessage<std::runtime_error>(HasSubstr("\"datumPartsList\"")));
    EXPECT_THAT([&] { parseDatumStreng(noSuchDay); }, ThrowsMessage<std::runtime_error>(HasSubstr("einzelnen Werte")));
    // Tolerance covers a text that does not match the format, which becomes 1970-01-01. A matching
    // text with an impossible day still throws, so callers must be ready for that.
    EXPECT_EQ(text(parseDatumTolerant(noDate)), "1970-01-01");
    EXPECT_THROW(parseDatumTolerant(noSuchDay), std::out_of_range);
}

TEST(Datumsformat, WritesTwoDigitsAndKeepsATrailingSeparator) {
    const Zeitpunkt day = datumAusTagMonatJahr(5, 3, 2024);
    // Single letters in the format still write two digits, unlike in parsing, where d and M accept
    // one.
    EXPECT_EQ(text(day, "d.M.yyyy"), "05.03.2024");
    EXPECT_EQ(text(day, "dd.MM."), "05.03.");
    EXPECT_EQ(text(day, "yyyyMMdd"), "20240305");
    // This pattern has neither day nor month, yet the result shows day, month and year, without
    // leading zeros.
    EXPECT_EQ(text(day, "yy/yy"), "5/3/2024");
}

TEST(Kalender, NumbersOutsideTheirRangeGiveNoDate) {
    EXPECT_EQ(text(datumAusTagMonatJahr(29, 2, 1900)), "none");
    // 65537 would turn into a valid 1 if it were cut to 16 bits before the range check.
    EXPECT_EQ(text(datumAusTagMonatJahr(65536 + 1, 1, 2024)), "none");
    EXPECT_EQ(text(uhrzeitAusStundeMinuteSekunde(-1, 0, 0)), "none");
    // A two-digit year means the current year or one of the 99 before it. If the current year were
    // 2024, 24 would give 2024 and 25 would give 1925.
    EXPECT_EQ(vierstelligesJahr(getAktuellesJahr() % 100), getAktuellesJahr());
    EXPECT_EQ(vierstelligesJahr((getAktuellesJahr() + 1) % 100), getAktuellesJahr() - 99);
}

TEST(FesteDatumsbreite, ChecksThePartsThatTheFormatHas) {
    // 29 February needs a year that makes it valid, so ddMM rejects 2902 while ddMMyy accepts
    // 290224. 1302 fails because its month would be 13, 010 is shorter than its format, and 0a01
    // contains a letter.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"290224", "ddMMyy", true}, {"290223", "ddMMyy", false}, {"2902", "ddMM", false},
        {"1302", "MMdd", false},    {"1224", "MMyy", true},      {"2024", "yyyy", true},
        {"31", "dd", false},        {"010", "ddMM", false},      {"0a01", "ddMM", false},
    };
    for (const auto& [value, format, valid] : cases)
        EXPECT_EQ(istGueltigesDatum(value, format), valid) << value << " as " << format;
}

TEST(TeilbekanntesDatum, OpenPartsAreCompletedForEitherEnd) {
    // Zeros stand for the unknown parts and become the first or last possible value; for
    // 00.02.2024 that is 29 as the end, because 2024 is a leap year. A text shorter than its
    // format stays unchanged at either end.
    const std::tuple<DatumMitFormat, const char*, const char*> cases[] = {
        {{"20230000", "yyyyMMdd"}, "20230101", "20231231"},
        {{"00.02.2024", "dd.MM.yyyy"}, "01.02.2024", "29.02.2024"},
        {{"2023", "yyyyMMdd"}, "2023", "2023"},
        {{"2023", "yyyy-MM-dd"}, "2023", "2023"},
    };
    for (const auto& [datum, anfang, ende] : cases) {
        for (const Bereichsgrenze grenze : {Anfang, Ende}) {
            // The completion rewrites the text in place, so each end starts from its own copy.
            DatumMitFormat completed = datum;
            ergaenzeTeilbekanntesDatum(completed, grenze);
            EXPECT_EQ(completed.text, grenze == Anfang ? anfang : ende);
        }
    }
}

TEST(TeilbekanntesDatum, MissingPartsAreCompletedForEitherEnd) {
    // Here the parts are absent from the format itself. The last argument supplies the year when
    // the format has none, as for 02 with 2023, which ends on 28 February; in the other cases 2000
    // has no effect.
    EXPECT_EQ(text(parseDatumFuerGrenze({"2023", "yyyy"}, Anfang, 2000)), "2023-01-01");
    EXPECT_EQ(text(parseDatumFuerGrenze({"2023", "yyyy"}, Ende, 2000)), "2023-12-31");
    EXPECT_EQ(text(parseDatumFuerGrenze({"02.2024", "MM.yyyy"}, Ende, 2000)), "2024-02-29");
    EXPECT_EQ(text(parseDatumFuerGrenze({"02", "MM"}, Ende, 2023)), "2023-02-28");
    EXPECT_EQ(text(parseDatumFuerGrenze({"13.2024", "MM.yyyy"}, Ende, 2000)), "none");
    EXPECT_EQ(text(parseDatumFuerGrenze({"abc", "MM.yyyy"}, Ende, 2000)), "none");
}

TEST(TeilbekanntesDatum, TheMoreIsOpenTheLaterItSorts) {
    // Each key must be later than the one before. An open day sorts after the last day of its
    // month, an open month after the whole year but still before 1 January of the next, and a
    // fully unknown date last.
    Zeitpunkt previous = datumAusTagMonatJahr(30, 12, 2020);
    for (const char* value : {"31.12.2020", "00.12.2020", "00.00.2020", "01.01.2021", "00.00.0000"}) {
        const Zeitpunkt key = parseTeilbekanntAlsObergrenze({value, "dd.MM.yyyy"});
        EXPECT_TRUE(previous < key) << value;
        previous = key;
    }
}

TEST(DatumBereichText, IsCutAtTheWholeSeparatorOrInTheMiddle) {
    // The separator is matched as one string, blanks included. Without a separator the 16
    // characters are cut into 8 and 8, and a text that lacks the separator serves as both start
    // and end.
    EXPECT_THAT(teileDatumBereich("01.01 bis 31.12", " bis "), FieldsAre("01.01", "31.12"));
    EXPECT_THAT(teileDatumBereich("2023010120231231", ""), FieldsAre("20230101", "20231231"));
    EXPECT_THAT(teileDatumBereich("01.01", "-"), FieldsAre("01.01", "01.01"));
}

TEST(DatumBereichText, ARangeMayCrossTheEndOfTheYear) {
    const auto years = [](const char* range, Jahreswechsel jahreswechsel) {
        const auto [anfang, ende] = zerlegeDatumBereich(range, "-", "dd.MM", false, 2023, jahreswechsel);
        return anfang.text + " " + ende.text;
    };
    // Without a turn of the year both ends get 2023, even though the start then lies after the
    // end.
    EXPECT_EQ(years("15.12-15.01", Jahreswechsel::keiner), "15.12.2023 15.01.2023");
    // The end is completed with 2024, in which 29 February exists.
    EXPECT_EQ(years("15.12-29.02", Jahreswechsel::endeImFolgejahr), "15.12.2023 29.02.2024");
    EXPECT_EQ(years("15.12-15.01", Jahreswechsel::anfangImVorjahr), "15.12.2022 15.01.2023");
    // The start moves to the previous year just when it would otherwise lie after the end, so this
    // range stays within 2023.
    EXPECT_EQ(years("15.01-15.12", Jahreswechsel::anfangImVorjahr), "15.01.2023 15.12.2023");
}

TEST(DatumBereich, ValidRangesOverlapWhenTheyShareAnInstant) {
    const auto days = [](int first, int last) {
        return DatumBereich(datumAusTagMonatJahr(first, 1, 2024), datumAusTagMonatJahr(last, 1, 2024));
    };
    // Ends belong to the range, so 5-10 and 10-12 share the 10th.
    EXPECT_TRUE(ueberschneidetEinen(days(5, 10), std::vector{days(1, 4), days(10, 12)}));
    // The reversed range 8-6 matches nothing, although both of its days lie between 5 and 10.
    EXPECT_FALSE(ueberschneidetEinen(days(5, 10), std::vector{days(1, 4), days(11, 12), days(8, 6)}));
    EXPECT_THROW(days(1, 32), std::runtime_error);
}

} // namespace
} // namespace ombrelrules_45_0
