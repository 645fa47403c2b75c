/*
 * Covers searching, splitting, trimming and editing of UTF-8 text. Several functions take a set of
 * characters, others a whole substring, and the samples are chosen so that mixing up the two, or
 * comparing bytes instead of characters, changes the result.
 */
#include "util/text/Edit.h"
#include "util/text/Search.h"
#include "util/text/Split.h"
#include "util/text/Trim.h"

#include <gmock/gmock.h>

namespace vexo::util {
namespace {

using namespace utf8str;
using testing::ElementsAre;
using testing::FieldsAre;

TEST(Search, FindsMembersOfASetByCharacter) {
    // Results are byte offsets: in "äöä😀" the characters start at 0, 2, 4 and 6. An invalid set
    // yields npos in all four searches, and an invalid byte in the text makes the last search fail
    // although an x follows it.
    const struct {
        const char *text, *set;
        std::size_t firstOf, lastOf, firstNotOf, lastNotOf;
    } cases[] = {
        {"äöä😀", "ä", 0, 4, 2, 6},      {"  ", " ", 0, 1, npos, npos},           {"aä", "", npos, npos, 0, 1},
        {"a\xFFx", "a", 0, 0, 1, npos}, {"ab", "a\xFF", npos, npos, npos, npos},
    };
    for (const auto& [text, set, firstOf, lastOf, firstNotOf, lastNotOf] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(findFirstOf(text, set), firstOf);
        EXPECT_EQ(findLastOf(text, set), lastOf);
        EXPECT_EQ(findFirstNotOf(text, set), firstNotOf);
        EXPECT_EQ(findLastNotOf(text, set), lastNotOf);
    }
    EXPECT_EQ(findFirstOf("aba", "a", 1), 2);
}

TEST(Search, FindsSubstrings) {
    // The limit counts characters while the result counts bytes: x is the third character but
    // stands at byte 4.
    EXPECT_EQ(findInLeft("äöx", "x", 3), 4);
    EXPECT_EQ(findInLeft("äöx", "x", 2), npos);
    EXPECT_TRUE(endsWithOccurrence("xab", "ab"));
    // The first occurrence has to be the one at the end, and it must not start the text; here "aa"
    // is already found at 0.
    EXPECT_FALSE(endsWithOccurrence("aaa", "aa"));
    EXPECT_FALSE(endsWithOccurrence("ab", "ab"));
}

TEST(Split, KeepsEmptyPieces) {
    // Three delimiters give four pieces, and empty text gives one empty piece.
    EXPECT_THAT(split("a;€b;", ";€"), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(split("", ";"), ElementsAre(""));
    EXPECT_THAT(splitAtFirst("::", "a::b::c"), FieldsAre("a", "b::c"));
    EXPECT_THAT(splitAtFirst("T", "2023"), FieldsAre("2023", ""));
}

TEST(Split, TakesTokensFromEitherEnd) {
    std::string text = "a, b😀€c";
    // The second argument is a set, so the comma alone ends the token and the space stays in the
    // text.
    EXPECT_EQ(takeToken(text, ", "), "a");
    EXPECT_EQ(takeLastToken(text, ":€"), "c");
    // Without a delimiter the token is the whole rest, and text ends up empty.
    EXPECT_EQ(takeToken(text, "/"), " b😀");
    EXPECT_EQ(text, "");
}

TEST(Split, CutsAtADelimiterOrNotAtAll) {
    // The four functions share one signature, so the type of the first serves for the table.
    // textFrom keeps the delimiter.
    const std::pair<decltype(&textBefore), const char*> cases[] = {
        {textBefore, "a"}, {textFrom, ".b.c"}, {textBeforeLast, "a.b"}, {textAfterLast, "c"}};
    for (const auto& [cut, expected] : cases) {
        EXPECT_EQ(cut("a.b.c", "."), expected);
        EXPECT_EQ(cut("abc", "."), "abc");
    }
}

TEST(Trim, RemovesOnlyMembersOfTheSet) {
    EXPECT_EQ(trim(" a😀 "), "a😀");
    EXPECT_EQ(trim(" \t a\xFF b\xC3 \r\n"), "a\xFF b\xC3");
    EXPECT_EQ(trimLeft("  ") + trimRight("  "), "");
    EXPECT_EQ(trim(" a ", ""), " a ");
    // Ĥ is C4 A4 and ä is C3 A4, so trimming byte by byte would tear Ĥ apart.
    EXPECT_EQ(trimRight("Ĥä😀ä", "ä😀"), "Ĥ");
    std::string text = " a ";
    EXPECT_EQ(trimInPlace(text), "a");
}

TEST(Edit, ReplacesAndRemoves) {
    // The scan goes on behind the inserted text; otherwise the new a's would be replaced without
    // end.
    EXPECT_EQ(replaceAll("banana", "a", "aa"), "baanaanaa");
    EXPECT_EQ(replaceAll("ab", "", "x") + removeAll("ab", ""), "abab");
    // Removal repeats until nothing is left to find: "xaabby" becomes "xaby", then "xy".
    EXPECT_EQ(removeAll("xaabby", "ab"), "xy");
    EXPECT_EQ(removeChar("a€b€", U'€'), "ab");
    EXPECT_EQ(removeCharsOf("Mäxchen😀\xFF", "äx"), "Mchen😀\xFF");
    EXPECT_EQ(keepGermanLettersAndDigits("Grün-straße é1"), "Grünstraße1");
    EXPECT_EQ(keepLettersAndDigits("Grün 1") + keepDigits("a2"), "Grn12");
}

TEST(Edit, Joins) {
    // The parts come out sorted, with the separator after the last one too.
    EXPECT_EQ(join({"b", "a"}, ";"), "a;b;");
    EXPECT_EQ(alternativesText({}), "{ leer! }");
    EXPECT_EQ(alternativesText({"a"}), "a");
    EXPECT_EQ(alternativesText({"a", "b", "c"}), "a, b oder c");
    EXPECT_EQ(ensureSuffix(ensurePrefix("/dir", "/"), "/"), "/dir/");
}

} // namespace
} // namespace vexo::util
