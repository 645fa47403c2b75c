/*
 * Pins down the text helpers of the runtime: string edits and number reading, UTF-8 measuring,
 * path levels and regular expressions. The cases concentrate on edges such as empty input,
 * malformed bytes and overflow, and state the exact result expected there.
 */
#include "rules/runtime/text/Matcher.h"
#include "rules/runtime/text/Paths.h"
#include "rules/runtime/text/Strings.h"
#include "rules/runtime/text/Utf8.h"

#include <gmock/gmock.h>

namespace ombrelrules_45_0 {
namespace {

using namespace testing;

TEST(Strings, ReplacementsAreNotScannedAgain) {
    EXPECT_EQ(replaceAll("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(replaceAll("abc", "", "x"), "abc");
    // Both characters of the set are replaced by the whole text, and the dot inside an inserted
    // (.) stays as it is.
    EXPECT_EQ(replaceChars("d.M-y", ".-", "(.)"), "d(.)M(.)y");
}

TEST(Strings, SplitKeepsEmptyPartsAndJoinRestoresThem) {
    EXPECT_THAT(split("", ','), ElementsAre(""));
    EXPECT_THAT(split(",a,,b,", ','), ElementsAre("", "a", "", "b", ""));
    EXPECT_EQ(join(split(",a,,b,", ','), ", "), ", a, , b, ");
}

TEST(Strings, OnlyTrimRightLeavesAnAllBlankTextAlone) {
    EXPECT_EQ(trimRight("   ", " "), "   ");
    EXPECT_EQ(trimLeft("   ", " "), "");
    EXPECT_EQ(trim("   "), "");
    EXPECT_EQ(trim("\t a b\r\n"), "a b");
    EXPECT_TRUE(isBlank(" \t\n"));
    EXPECT_FALSE(isBlank("\t \t"));
}

TEST(Strings, ToIntReadsAPrefixAndSaturates) {
    EXPECT_EQ(toInt(" 42abc"), 42);
    EXPECT_EQ(toInt("abc"), 0);
    // The number is 2^32 + 1, which would wrap to 1 in 32 bits.
    EXPECT_EQ(toInt("4294967297"), 2147483647);
    EXPECT_EQ(toInt("-99999999999999999999"), -2147483647 - 1);
}

TEST(Strings, IgnoringCaseComparesUpperCasedSignedBytes) {
    EXPECT_EQ(compareIgnoringCase("abc", "ABC"), 0);
    EXPECT_EQ(compareIgnoringCase("ab", "ABC"), -1);
    // Upper-casing matters here: _ is 95 and A is 65, while a would be 97. In the next case the
    // first byte of ä is 0xC3, which is -61 as a signed byte and so sorts before A.
    EXPECT_EQ(compareIgnoringCase("_", "a"), 1);
    EXPECT_EQ(compareIgnoringCase("ä", "a"), -1);
}

TEST(Utf8, EveryCharacterSurvivesARoundTrip) {
    for (char16_t c = 0; c < invalidCodePoint; ++c) {
        std::string text;
        encodeUtf8(text, c);
        std::size_t position = 0;
        ASSERT_EQ(decodeUtf8(position, text), c);
        ASSERT_EQ(position, text.size());
    }
}

TEST(Utf8, WellFormedTextIsMeasuredAndCutByCharacters) {
    EXPECT_EQ(utf8Length("für 5 €"), 7U);
    EXPECT_EQ(utf8Substring("Müller", 1, 3), "üll");
    EXPECT_EQ(utf8Substring("Müller", 4, std::string::npos), "er");
    EXPECT_EQ(utf8Substring("Müller", 9, 1), "");
}

TEST(Utf8, AnyOtherTextIsMeasuredAndCutByBytes) {
    // In turn: a byte that starts no sequence, a lone continuation byte, a cut-off sequence, a
    // wrong third byte, two overlong forms of the slash, and a character that needs four bytes.
    for (const std::string bad : {"\xFC", "\x80", "\xC3", "\xE2\x82x", "\xC0\xAF", "\xE0\x80\xAF", "😀"}) {
        std::size_t position = 0;
        EXPECT_EQ(decodeUtf8(position, bad), invalidCodePoint);
        EXPECT_EQ(position, 0U);
        // One bad sequence switches the whole text to bytes, so ü counts as 2; with the four-byte
        // character the length is 6.
        EXPECT_EQ(utf8Length("ü" + bad), 2 + bad.size());
        EXPECT_EQ(utf8Substring("ü" + bad, 2, std::string::npos), bad);
    }
}

TEST(Paths, PrefixEndsAfterTheGivenLevel) {
    EXPECT_EQ(getPathDepth("/Kontext/hgb"), 1);
    EXPECT_EQ(getPathPrefix("/Kontext/hgb", 0), "/Kontext");
    EXPECT_EQ(getPathPrefix("/Kontext/hgb", 1), "/Kontext/hgb");
    EXPECT_EQ(getPathPrefix("/Kontext/hgb", 5), "/Kontext/hgb");
}

TEST(Pattern, MatchesOnlyTheWholeSubject) {
    const Pattern pattern("[0-9]{3}|.?");
    for (const char* subject : {"123", "ü", ""})
        EXPECT_TRUE(pattern.matches(subject)) << subject;
    // A final line feed must not be skipped, and a subject that is not UTF-8 fails to match
    // without an error.
    for (const char* subject : {"1234", "a123", "123\n", "\xFC"})
        EXPECT_FALSE(pattern.matches(subject)) << subject;
}

TEST(Pattern, GroupsThatCapturedNothingAreEmpty) {
    const Pattern pattern("(a)?(b)(c)?");
    Matcher matcher(pattern, "b");
    ASSERT_TRUE(matcher.matches());
    // The count includes the whole match, so three groups give 4. Group 4 itself does not exist
    // and still reads as empty.
    EXPECT_EQ(matcher.groupCount(), 4U);
    EXPECT_THAT((std::vector{matcher.group(1), matcher.group(2), matcher.group(3), matcher.group(4)}),
                ElementsAre("", "b", "", ""));
}

TEST(Pattern, CacheKeepsValidExpressionsOnly) {
    EXPECT_EQ(&getCachedPattern("a+"), &getCachedPattern("a+"));
    // The second attempt would reveal a cache entry left behind by the first failure.
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_THAT([] { getCachedPattern("("); }, ThrowsMessage<std::runtime_error>(StrEq("Pattern ( nicht valide")));
}

} // namespace
} // namespace ombrelrules_45_0
