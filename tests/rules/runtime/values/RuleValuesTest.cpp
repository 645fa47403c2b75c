/*
 * Checks the values that rules calculate with: numbers, strings and dates that carry marks for
 * uncertainty, emptiness and not applying. Number cases are written as short texts: zahl() builds
 * the operand, the operation runs, and text() prints the result with its marks, so one string
 * comparison covers value and flags together. Dates are built with tag() and compared directly.
 * The later tests cover the three-valued comparison results, calendar arithmetic up to its limits,
 * and how marks pass between dates and numbers.
 */
#include "rules/runtime/values/ORXDate.h"
#include "rules/runtime/values/ORXString.h"
#include "rules/runtime/values/Vergleich.h"
#include "rules/runtime/values/Zeitrechnung.h"

#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <gmock/gmock.h>

#include <limits>
#include <set>

namespace ombrelrules_45_0 {
namespace {

using namespace testing;
using enum Pruefergebnis;
using enum Vergleichsoperator;
using Zahl = ORXRationalNumber;

/// A number and its flags as text: '>' may be larger, '<' may be smaller, '_' empty, '!' does not apply.
Zahl zahl(std::string_view text) {
    // The marks may stand anywhere and in any order. The whole text also goes to RationalNumber,
    // so these cases rely on it reading "5!" as 5.
    const auto has = [&](char mark) { return text.find(mark) != std::string_view::npos; };
    return {RationalNumber(text),
            {.ungueltig = has('!'), .obenUnsicher = has('>'), .untenUnsicher = has('<'), .leer = has('_')}};
}

// Marks come out in the fixed order > < _ !, so expected texts must use it: "0><_" can match,
// "0_><" cannot. Fractions print reduced, 1.5 as "3/2".
std::string text(const Zahl& number) {
    return number.getWert().toString() + (number.istObenUnsicher() ? ">" : "") +
           (number.istUntenUnsicher() ? "<" : "") + (number.hatWert() ? "" : "_") + (number.istUngueltig() ? "!" : "");
}

Zeitpunkt tag(std::uint16_t year, std::uint16_t month, std::uint16_t day) {
    return Zeitpunkt(Kalendertag(year, month, day));
}

// An empty string counts as 0 that may lie on either side; passing false as second argument drops
// the downward doubt. A string that does not apply gives 0 without any doubt, but marked empty and
// not applicable.
TEST(ORXRationalNumber, AnEmptyFieldIsAnUncertainZero) {
    EXPECT_EQ(text(Zahl(ORXString("1.5"))), "3/2");
    EXPECT_EQ(text(Zahl(ORXString::leererString())), "0><_");
    EXPECT_EQ(text(Zahl(ORXString::leererString(), false)), "0>_");
    EXPECT_EQ(text(Zahl(ORXString::nichtAnwendbar())), "0_!");
}

// Marks follow the direction in which the result can move. Subtracting a value that may be larger,
// or multiplying by a negative one, turns '>' into '<'. An exact 0 times anything stays exactly 0.
// For 6 / "2<" the divisor may fall past zero, so the quotient is open both ways. The absolute
// value of "-2>" is too: the number may rise to -1 or to 5. The empty mark survives only if both
// summands are empty.
TEST(ORXRationalNumber, ArithmeticCarriesTheDirectionOfUncertainty) {
    const std::pair<Zahl, const char*> cases[] = {
        {zahl("0!") + zahl("5"), "5!"},
        {zahl("0>_") + zahl("0>_"), "0>_"},
        {zahl("10") - zahl("0>_"), "10<"},
        {zahl("-2>") * zahl("3"), "-6>"},
        {zahl("-2>") * zahl("-3"), "6<"},
        {zahl("0") * zahl("3><"), "0"},
        {zahl("0>") * zahl("0<"), "0<"},
        {zahl("6") / zahl("2>"), "3<"},
        {zahl("6") / zahl("2<"), "3><"},
        {zahl("6>") / zahl("0"), "Ungueltiger Wert"},
        {Zahl::fehlerZahl() + zahl("1>!"), "Ungueltiger Wert"},
        {zahl("-2>").betrag(), "2><"},
        {zahl("-2<").betrag(), "2>"},
        {Zahl::max(zahl("4<"), zahl("4")), "4"},
        {Zahl::max(zahl("5<"), zahl("4>")), "5><"},
        {Zahl::min(zahl("3"), zahl("4><")), "3<"},
        {Zahl::leereZahl().runde(0, Rundungsmodus::kaufmaennisch), "0><"},
    };
    // The failure text gives the zero-based position in the table, since the cases have no names.
    for (const auto& each : cases)
        EXPECT_EQ(text(each.first), each.second) << "case " << &each - cases;
}

TEST(ORXString, ConcatenationIsUncertainOnlyWhenAllOfItIs) {
    const ORXString empty = ORXString::leererString();
    EXPECT_TRUE((empty + empty + "").istUnsicher());
    EXPECT_FALSE((empty + "a").istUnsicher());
    EXPECT_TRUE((ORXString("a") + ORXString::nichtAnwendbar()).istUngueltig());
}

// Only a true outcome can be uncertain: "3>" groesser "3" is plainly FALSCH although the left side
// may be larger. "5>" against "3<" stays WAHR because both sides can only move apart, while "5<"
// may drop to 3. The abweichung operators need a difference strictly above their limit: 100 and 89
// differ by 11, which exceeds 10, but 100 and 90 do not. An operand that does not apply gives
// FALSCH even for ungleich, and even before the operator is looked at, as the last case shows.
TEST(Vergleich, AResultIsUncertainWhenAnOperandMayTurnIt) {
    const std::tuple<const char*, Vergleichsoperator, const char*, Pruefergebnis> cases[] = {
        {"5>", groesser, "3<", WAHR},
        {"5<", groesser, "3", UNSICHER_WAHR},
        {"3>", groesser, "3", FALSCH},
        {"3", groesserGleich, "3>", UNSICHER_WAHR},
        {"0>_", kleiner, "1", UNSICHER_WAHR},
        {"3<", kleinerGleich, "3>", WAHR},
        {"0>_", gleich, "0", UNSICHER_WAHR},
        {"3>", ungleich, "5", UNSICHER_WAHR},
        {"3<", ungleich, "5", WAHR},
        {"3!", ungleich, "5", FALSCH},
        {"100", abweichungUeber10, "89", WAHR},
        {"100", abweichungUeber10, "90", FALSCH},
        {"0", abweichungUeber5, "5,01<", UNSICHER_WAHR},
        {"0", abweichungUeber2, "2", FALSCH},
        {"0", abweichungUeber1, "2", WAHR},
        {"1!", Vergleichsoperator{6}, "1", FALSCH},
    };
    for (const auto& [a, op, b, expected] : cases)
        EXPECT_EQ(vergleicheZahl(op, zahl(a), zahl(b)), expected) << a << ' ' << static_cast<int>(op) << ' ' << b;
    EXPECT_EQ(vergleicheZahl(ungleich, Zahl::fehlerZahl(), zahl("1")), FALSCH);
}

// A missing operand is settled before the operator is examined. So groesser on strings returns
// false when one side is missing, but throws once both are present.
TEST(Vergleich, AMissingOperandIsFalseAndAnUnsuitableOperatorThrows) {
    EXPECT_FALSE(vergleicheDatum(ungleich, tag(2024, 1, 1), {}));
    EXPECT_FALSE(vergleicheString(ungleich, "a", ""));
    EXPECT_FALSE(vergleicheString(groesser, "", "a"));
    EXPECT_THAT(
        [] { vergleicheZahl(Vergleichsoperator{6}, zahl("1"), zahl("1")); },
        ThrowsMessage<std::runtime_error>(StrEq("Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <6>")));
    EXPECT_THAT([] { vergleicheString(groesser, "a", "b"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("nur die Vergleichsoperatoren")));
    EXPECT_THROW(vergleicheDatum(abweichungUeber1, tag(2024, 1, 1), tag(2024, 1, 1)), std::runtime_error);
}

// The results are ranked FALSCH, UNSICHER_WAHR, WAHR; "und" yields the lower and "oder" the
// higher. A value outside the three is refused with an exception.
TEST(Pruefergebnis, UndTakesTheWeakerAndOderTheStronger) {
    EXPECT_EQ(verknuepfeUnd(WAHR, UNSICHER_WAHR), UNSICHER_WAHR);
    EXPECT_EQ(verknuepfeUnd(FALSCH, UNSICHER_WAHR), FALSCH);
    EXPECT_EQ(verknuepfeOder(WAHR, UNSICHER_WAHR), WAHR);
    EXPECT_EQ(verknuepfeOder(FALSCH, UNSICHER_WAHR), UNSICHER_WAHR);
    EXPECT_THROW(verknuepfeUnd(WAHR, Pruefergebnis{3}), std::invalid_argument);
}

// Adding years maps the last day of a month to the last day of the target month, so 28 February
// 2023 becomes 29 February 2024. Adding months keeps the day number and shortens it only where the
// target month is too short: 31 January becomes 28 February, but 30 April less 13 months is 30
// March, not 31 March.
TEST(Zeitrechnung, YearsFollowTheEndOfTheMonthAndMonthsKeepTheDay) {
    EXPECT_TRUE(addiereZeit(tag(2023, 2, 28), 1, Zeiteinheit::jahr) == tag(2024, 2, 29));
    EXPECT_TRUE(addiereZeit(tag(2023, 2, 28), 12, Zeiteinheit::monat) == tag(2024, 2, 28));
    EXPECT_TRUE(addiereZeit(tag(2021, 1, 31), 1, Zeiteinheit::monat) == tag(2021, 2, 28));
    EXPECT_TRUE(addiereZeit(tag(2021, 4, 30), -13, Zeiteinheit::monat) == tag(2020, 3, 30));
}

TEST(Zeitrechnung, LargeAmountsAreKeptUpToTheEndsOfTheCalendar) {
    // 146097 days are exactly 400 Gregorian years. The product exceeds 32 bits, hence the LL. This
    // line must precede the using enum below, after which tag names the enumerator and hides the
    // function.
    EXPECT_TRUE(addiereZeit(tag(2000, 1, 1), 86400LL * 146097, Zeiteinheit::sekunde) == tag(2400, 1, 1));
    using enum Zeiteinheit;
    for (const Zeiteinheit einheit : {jahr, monat, Zeiteinheit::tag, stunde, minute, sekunde}) {
        const Zeitpunkt last(boost::posix_time::max_date_time);
        const Zeitpunkt first(boost::posix_time::min_date_time);
        // A step inwards and back has to stay inside the calendar for each unit, while one unit
        // beyond either end throws. The largest 64-bit amount must be refused as well, not wrap
        // round to a valid date.
        EXPECT_NO_THROW(addiereZeit(addiereZeit(last, -1, einheit), 1, einheit));
        EXPECT_NO_THROW(addiereZeit(addiereZeit(first, 1, einheit), -1, einheit));
        EXPECT_THROW(addiereZeit(last, 1, einheit), boost::gregorian::bad_year);
        EXPECT_THROW(addiereZeit(first, -1, einheit), boost::gregorian::bad_year);
        EXPECT_THROW(addiereZeit(first, std::numeric_limits<std::int64_t>::max(), einheit), boost::gregorian::bad_year);
    }
}

// From 31 January to 28 February counts as one full month, matching the shortened day that adding
// a month produces.
TEST(Zeitrechnung, DifferencesCountWholeUnitsTowardZero) {
    EXPECT_EQ(differenzInEinheit(tag(2000, 3, 1), tag(2001, 2, 28), Zeiteinheit::jahr), 0);
    EXPECT_EQ(differenzInEinheit(tag(2001, 3, 1), tag(2000, 3, 1), Zeiteinheit::jahr), -1);
    EXPECT_EQ(differenzInEinheit(tag(2021, 1, 31), tag(2021, 2, 28), Zeiteinheit::monat), 1);
    EXPECT_EQ(differenzInEinheit(tag(2021, 1, 15), tag(2022, 1, 14), Zeiteinheit::monat), 11);
    // The span is one microsecond short of a day backwards. Rounding down would give -1; cutting
    // toward zero gives 0.
    EXPECT_EQ(
        differenzInEinheit(tag(2021, 1, 2), tag(2021, 1, 1) + boost::posix_time::microseconds(1), Zeiteinheit::tag), 0);
}

TEST(ORXDate, FlagsTravelBetweenDatesAndNumbers) {
    const ORXDate day(tag(2024, 3, 15));
    const ORXDate missing({}, true);
    const ORXDate invalid = ORXDate::ungueltigesDatum();

    // The fraction is cut toward zero, so -2,9 months moves 15 March to 15 January, and the
    // number's doubt passes to the date.
    EXPECT_TRUE(ORXDate(day, zahl("-2,9>"), Zeiteinheit::monat) == ORXDate(tag(2024, 1, 15), true));
    EXPECT_TRUE(ORXDate(day, Zahl::fehlerZahl(), Zeiteinheit::tag) == ORXDate(Zeitpunkt()));
    EXPECT_TRUE(ORXDate(missing, zahl("1!"), Zeiteinheit::tag) == invalid);
    // With one date missing, max and min both return the known date, marked uncertain. A date that
    // does not apply outweighs a missing one.
    EXPECT_TRUE(ORXDate::max(missing, day) == day.alsUnsicher());
    EXPECT_TRUE(ORXDate::min(day, missing) == day.alsUnsicher());
    EXPECT_TRUE(ORXDate::max(day, ORXDate(tag(2020, 1, 1))) == day);
    EXPECT_TRUE(ORXDate::max(invalid, missing) == invalid);
    EXPECT_EQ(text(Zahl(day, Zeiteinheit::monat)), "3");
    EXPECT_EQ(text(Zahl(day, missing, Zeiteinheit::tag)), "0><");
    EXPECT_EQ(text(Zahl(invalid, Zeiteinheit::jahr)), "0!");
    // The set drops only the repeated missing. That day and its uncertain twin both remain shows
    // that the ordering takes the flags into account.
    EXPECT_EQ((std::set{day, missing, invalid, missing, day.alsUnsicher()}).size(), 4U);
}

} // namespace
} // namespace ombrelrules_45_0
