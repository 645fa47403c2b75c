/*
 * Pins down how numbers become text and text becomes numbers, and what a caller gets for unusable
 * input. The conversions given a second argument are expected to hand it back on failure, while
 * parseUInt64 and parseBool throw std::bad_cast and the parseLocale functions fall back to 0.
 * Output uses a decimal comma, so a change of separator breaks several tests at once.
 */
#include "util/number/Conversions.h"
#include "util/number/NumberText.h"
#include "util/number/Version.h"

#include <gtest/gtest.h>

namespace vexo::util {
namespace {

TEST(Conversions, WritesNumbers) {
    EXPECT_EQ(toString(INT32_MIN), "-2147483648");
    EXPECT_EQ(toString(INT64_MIN), "-9223372036854775808");
    EXPECT_EQ(toString(UINT64_MAX), "18446744073709551615");
    EXPECT_EQ(toString(true), "true");
    // The float is expected with four significant digits, 3.14159 becoming 3,142.
    EXPECT_EQ(toString(0.1) + ' ' + toString(1e20) + ' ' + toString(3.14159F), "0,1 1e+20 3,142");
    // The type sets the width, so two bytes give four digits with leading zeros; the flag selects
    // capital letters.
    EXPECT_EQ(toHexString<std::uint16_t>(0xAB, false) + toHexString<std::uint8_t>(0xFA, true), "00abFA");
    EXPECT_EQ(formatFixed(2.5, 2), "2,50");
    // The lowest double has 309 digits before the comma, so the text needs 611 characters with
    // sign, comma and decimals. A short fixed buffer would not hold it.
    EXPECT_EQ(formatFixed(std::numeric_limits<double>::lowest(), 300).size(), 1 + 309 + 1 + 300);
}

TEST(Conversions, ReadsIntegersStrictly) {
    EXPECT_EQ(toInt("+42", 7), 42);
    EXPECT_EQ(toInt("-0", 7), 0);
    EXPECT_EQ(toUInt("4294967295", 7), UINT32_MAX);
    EXPECT_EQ(toInt64("2147483648", 7), 2147483648);
    // The fallback 7 must come back for spaces, a lone or doubled sign and a decimal comma.
    // 2147483648 is one above the 32-bit maximum, which toLong has to respect even where long is
    // wider.
    for (const char* text : {"", " 42", "42 ", "+", "+-1", "++1", "2147483648", "1,0"})
        EXPECT_EQ(toLong(text, 7), 7) << text;
    // strtoull would accept a minus sign and wrap "-1" to the maximum, so negative text has to be
    // refused explicitly. The last text is 2^64, one too many.
    for (const char* text : {"-1", " -1", "-0", "18446744073709551616"})
        EXPECT_THROW(parseUInt64(text), std::bad_cast) << text;
}

TEST(Conversions, ReadsFloatingPointAndTruthValues) {
    // Unlike the integers above, surrounding spaces are accepted here, and point and comma both
    // work as decimal sign. ",15E1" is 0.15 times 10.
    for (const char* text : {"1,5", "1.5", " +1,5 ", ",15E1"})
        EXPECT_EQ(parseDouble(text), 1.5) << text;
    for (const char* text : {"", "1e", "abc", "inf", "1.234,5", "1e999"})
        EXPECT_EQ(toDouble(text, 7), 7) << text;
    // 1e39 fits a double but exceeds the largest float, about 3.4e38, so the range must be checked
    // against the narrower type.
    EXPECT_EQ(toFloat("1e39", 7), 7);

    EXPECT_TRUE(parseBool("JA"));
    EXPECT_FALSE(toBool("Nein", true));
    EXPECT_THROW(parseBool(" true"), std::bad_cast);
    EXPECT_FALSE(isTrue("2"));
}

TEST(NumberText, Normalises) {
    // The rows show where the three normalisers differ: in "-00,25" normaliseDecimal alone drops a
    // zero, in "-,5" normaliseNumberText alone inserts one, and blank text becomes "0" in the
    // first two but stays empty in the third.
    const struct {
        const char *text, *integer, *decimal, *number;
    } cases[] = {
        {" +0042 ", "0042", "42", "0042"},       {"- 5", "-5", "-5", "-5"},     {"  ", "0", "0", ""},
        {"-00,25", "-00,25", "-0,25", "-00,25"}, {"-,5", "-,5", "-,5", "-0,5"}, {"-", "-0", "-0", "-0"},
    };
    for (const auto& [text, integer, decimal, number] : cases) {
        EXPECT_EQ(normaliseInteger(text), integer);
        EXPECT_EQ(normaliseDecimal(text), decimal);
        EXPECT_EQ(normaliseNumberText(text), number);
    }
    // The width counts digits without the sign, and longer numbers are not cut.
    EXPECT_EQ(padInteger("-5", 3) + padInteger("123", 2), "-005123");
}

TEST(NumberText, GroupsTheIntegerPart) {
    // Groups are counted leftwards from the comma. The sign is no digit, so "+123" gets no point,
    // and decimals stay ungrouped.
    const std::pair<const char*, const char*> cases[] = {
        {"1234567,891", "1.234.567,891"}, {"-1234", "-1.234"}, {"+123", "+123"}, {",1234", ",1234"}, {"-", "-"}};
    for (const auto& [text, grouped] : cases)
        EXPECT_EQ(groupThousands(text), grouped);
    // Callers have to rule out empty text themselves.
    EXPECT_THROW(groupThousands(""), std::out_of_range);
}

TEST(NumberText, ClassifiesAndReads) {
    // Text that is not decimal reads as 0 instead of throwing. A lone "+" does count as decimal
    // and reads as 0 too.
    const struct {
        const char* text;
        bool decimal, integer, twoDecimals;
        double value;
    } cases[] = {
        {" -12,90 ", true, false, true, -12.9}, {"- 42", true, true, false, -42},   {"+", true, false, false, 0},
        {",5", true, false, false, 0.5},        {"1,2,34", false, false, false, 0}, {"1.25", false, false, false, 0},
        {"", false, false, false, 0},
    };
    for (const auto& [text, decimal, integer, twoDecimals, value] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(isDecimalText(text), decimal);
        EXPECT_EQ(isIntegerText(text), integer);
        EXPECT_EQ(hasTwoDecimals(text), twoDecimals);
        EXPECT_EQ(parseLocaleDouble(text), value);
        // The cast cuts towards zero, so " -12,90 " must read as -12.
        EXPECT_EQ(parseLocaleInt64(text), static_cast<std::int64_t>(value));
    }
    // Forty nines overflow both types: the integer stops at its maximum, the float becomes
    // infinity.
    EXPECT_EQ(parseLocaleInt64(std::string(40, '9')), INT64_MAX);
    EXPECT_EQ(parseLocaleFloat(std::string(40, '9')), std::numeric_limits<float>::infinity());
    EXPECT_EQ(utf8str::digitSum("A1b23"), 6);
}

TEST(Version, ReadsTheFirstFourNumbers) {
    // Text between digit runs merely separates them, so "rc3" supplies a 3 and a fifth number is
    // ignored. 99999 is rejected, and the fields from there on are 0.
    const std::tuple<const char*, const char*, bool> cases[] = {{"36.0.0.0", "36, 0, 0, 0", true},
                                                                {"Rel. 1.2-rc3.4.5", "1, 2, 3, 4", true},
                                                                {"1.2.3", "1, 2, 3, 0", false},
                                                                {"1.99999.2.3", "1, 0, 0, 0", false},
                                                                {"", "", false}};
    for (const auto& [text, printed, valid] : cases) {
        // Starting from nines proves that a failed parse still overwrites the fields it could not
        // read.
        Version version(9, 9, 9, 9);
        EXPECT_EQ(version.parse(text), valid) << text;
        EXPECT_EQ(version.toString(), printed);
    }
    // The parts compare as numbers; as text, "10" would sort before "9".
    EXPECT_EQ(Version::compare(Version("1.2.9.0"), Version("1.2.10.0")), -1);
    EXPECT_EQ(createProductVersion(), Version(37, 2, 4, 0));
}

} // namespace
} // namespace vexo::util
