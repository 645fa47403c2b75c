/*
 * Checks RationalNumber, a fraction with 64-bit limits, from reading text through arithmetic and
 * comparison to rounding and output. Results that do not fit turn into an invalid number that
 * further arithmetic passes on, while misuse, such as asking an invalid number for its integer,
 * throws.
 */
#include "rules/runtime/values/RationalNumber.h"

#include <gmock/gmock.h>

#include <limits>

namespace ombrelrules_45_0 {
namespace {

using namespace testing;
using enum Rundungsmodus;

const RationalNumber largest = std::numeric_limits<std::int64_t>::max();
const RationalNumber smallest = std::numeric_limits<std::int64_t>::min();
// The shift needs the 64-bit operand; a plain int is too narrow for 62 places.
const RationalNumber twoTo62 = std::int64_t{1} << 62;

// Comma and point both separate decimals, a minus counts once wherever it stands, and later
// separators are skipped: "1,2,3" reads as 1.23, or 123/100. Text without digits is 0. Nineteen
// nines exceed the 64-bit maximum, as does the denominator 10^19 that nineteen decimals need.
TEST(RationalNumber, ReadsTextLeniently) {
    const std::pair<const char*, const char*> cases[] = {
        {"12,50", "25/2"},
        {"-0.5", "-1/2"},
        {"5-", "-5"},
        {"--5", "-5"},
        {"1,2,3", "123/100"},
        {"abc", "0"},
        {"0,00", "0/100"},
        {"999999999999999999", "999999999999999999"},
        {"9999999999999999999", "Ungueltiger Wert"},
        {",0000000000000000001", "Ungueltiger Wert"},
    };
    for (const auto& [text, fraction] : cases)
        EXPECT_EQ(RationalNumber(text).toString(), fraction) << text;
}

TEST(RationalNumber, ComputesExactlyAndInLowestTerms) {
    EXPECT_EQ((RationalNumber(1, 3) + RationalNumber(1, 6)).toString(), "1/2");
    EXPECT_EQ((RationalNumber(1, 4) - RationalNumber(3, 4)).toString(), "-1/2");
    EXPECT_EQ((RationalNumber(3, 4) / RationalNumber(9, -2)).toString(), "-1/6");
    EXPECT_EQ(RationalNumber(-2).kehrwert().toString(), "-1/2");
    // Multiplying the numerators first would give 3 * 2^62, which overflows, so common factors
    // must cancel beforehand; the result is 2^60.
    EXPECT_EQ(twoTo62 / 3 * RationalNumber(3, 4), twoTo62 / 4);
    EXPECT_EQ(smallest / smallest, 1);
    EXPECT_LT(largest / 7, largest / 3);
    EXPECT_EQ(RationalNumber("0,00"), 0);
    // "0,00" is held as 0/100 but equals 0, and equal numbers must have equal hashes.
    EXPECT_EQ(RationalNumber("0,00").hash(), nullRational.hash());
}

TEST(RationalNumber, WhatDoesNotFitIsInvalidAndComparesFalse) {
    // The negative limit has no positive counterpart: 2^63 is one more than the maximum, which
    // spoils its negation, absolute value and reciprocal alike. The last case shows that an
    // invalid number stays invalid even when multiplied by 0.
    const RationalNumber cases[] = {
        twoTo62 * 4,
        largest + 1,
        smallest - 1,
        RationalNumber(0) - smallest,
        smallest / -1,
        smallest.negiert(),
        smallest.betrag(),
        smallest.kehrwert(),
        largest.runde(2, kaufmaennisch),
        RationalNumber(1, 3).runde(19, kaufmaennisch),
        RationalNumber(5) / 0,
        RationalNumber(5, 0),
        nullRational.kehrwert(),
        twoTo62 * 4 * 0,
    };
    for (const RationalNumber& number : cases) {
        SCOPED_TRACE(&number - cases);
        EXPECT_TRUE(number.istUngueltig());
        // Even != is false here, as with NaN, so a negated == must not be replaced by !=.
        EXPECT_FALSE(number == 1 || number != 1 || number < 1 || number <= 1 || number > 1 || number >= 1);
        EXPECT_FALSE(1 == number || 1 != number || 1 <= number);
    }
}

// abrunden goes towards minus infinity, aufrunden towards plus infinity and kaufmaennisch takes
// halves away from zero. -0,004 thus gives -0,01 when rounded down, and otherwise 0,00 without a
// minus.
TEST(RationalNumber, RoundsByMode) {
    const struct {
        const char* number;
        std::int32_t places;
        const char* kaufmaennisch;
        const char* auf;
        const char* ab;
    } cases[] = {
        {"3,5", 0, "4", "4", "3"},
        {"-3,5", 0, "-4", "-3", "-4"},
        {"2,345", 2, "2,35", "2,35", "2,34"},
        {"-2,341", 2, "-2,34", "-2,34", "-2,35"},
        {"-0,004", 2, "0,00", "0,00", "-0,01"},
        {"1234,5", 2, "1234,50", "1234,50", "1234,50"},
    };
    for (const auto& each : cases) {
        const RationalNumber number(each.number);
        // The bare name is the rounding mode, while each.kaufmaennisch is the expected text.
        EXPECT_EQ(number.toString(each.places, kaufmaennisch), each.kaufmaennisch);
        EXPECT_EQ(number.toString(each.places, aufrunden), each.auf);
        EXPECT_EQ(number.toString(each.places, abrunden), each.ab);
        EXPECT_EQ(number.runde(each.places, abrunden), RationalNumber(each.ab));
    }
}

TEST(RationalNumber, MisuseThrows) {
    // Dividing by zero only marks the number as invalid and keeps the 5 as numerator; the
    // exception comes from ganzzahl.
    EXPECT_THAT([] { (RationalNumber(5) / 0).ganzzahl(); },
                ThrowsMessage<DivisionByZero>(
                    StrEq("In Class RationalNumber. [Zaehler=5, Nenner=1, Gekuerzt=1, WertUngueltig=1]")));
    EXPECT_THAT([] { nullRational.runde(-1, aufrunden); },
                ThrowsMessage<std::runtime_error>(HasSubstr("::runde darf")));
    // Zero reads the same at any number of places, yet negative places are refused, and the
    // message names the method called.
    EXPECT_THAT([] { nullRational.toString(-1, aufrunden); },
                ThrowsMessage<std::runtime_error>(HasSubstr("::toString darf")));
}

} // namespace
} // namespace ombrelrules_45_0
