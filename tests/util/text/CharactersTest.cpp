/*
 * Covers the character level of the text functions: encoding and stepping through UTF-8, the table
 * of supported characters, case mapping, and cutting or padding by characters. Positions are byte
 * offsets, whereas lengths and widths count characters, so the samples mix characters of one to
 * four bytes. Invalid bytes appear throughout, since the functions differ in how they treat them.
 */
#include "util/text/Case.h"
#include "util/text/CharTable.h"
#include "util/text/Substring.h"

#include <gtest/gtest.h>

namespace vexo::util::utf8str {
namespace {

TEST(Utf8, EveryCharacterSurvivesEncodingAndNavigation) {
    // The values sit at the edges where the encoded length changes, such as 0x7F and 0x80. A lone
    // surrogate, 0xD800, has to survive as well, although standard UTF-8 forbids it.
    for (const char32_t character : {0x0, 0x7F, 0x80, 0x7FF, 0x800, 0xD800, 0xFFFE, 0x10000, 0x10FFFF}) {
        // The leading ä takes two bytes, so the character under test starts at byte 2.
        const std::u32string characters{U'ä', character};
        const std::string text = encode(characters);
        EXPECT_TRUE(decode(text) == characters);
        EXPECT_TRUE(isValid(text));
        EXPECT_EQ(length(text), 2);
        EXPECT_EQ(prevCharPos(npos, text), 2);
        EXPECT_EQ(nextCharPos(2, text), text.size());
    }
}

TEST(Utf8, RejectsABadSequenceByteByByte) {
    // The position depends on the kind of error: the cut three-byte sequence reports 1, the cut
    // four-byte one 0. The last two are an overlong form of zero and a value above 0x10FFFF.
    const std::pair<std::string, std::size_t> textsAndErrorPositions[] = {
        {"\xFF", 0},
        {"\x80", 0},
        {"\xE2\x82", 1},
        {"\xF0\x9F\x98", 0},
        {"\xF0\x80\x80\x80", 0},
        {"\xF4\x90\x80\x80", 0},
    };
    for (const auto& [text, expected] : textsAndErrorPositions) {
        EXPECT_TRUE(decode(text) == std::u32string(text.size(), rejected));
        // One bad sequence turns the length of the whole text into its byte count, so ä adds 2
        // here instead of 1.
        EXPECT_EQ(length("ä" + text), 2 + text.size());
        std::size_t position = npos;
        EXPECT_FALSE(isValid(text, &position));
        EXPECT_EQ(position, expected);
    }
}

TEST(Utf8, KnowsByteOrderMarks) {
    EXPECT_TRUE(startsWithByteOrderMark("\xEF\xBB\xBFx"));
    // These four characters are a byte order mark of UTF-7.
    EXPECT_TRUE(startsWithByteOrderMark("+/v8"));
    EXPECT_FALSE(startsWithByteOrderMark("\xEF\xBB"));
    EXPECT_FALSE(startsWithByteOrderMark(nullptr));
}

TEST(CharTable, HoldsTheRepertoireWithItsCasePartners) {
    int inRepertoire = 0;
    int inLatin9 = 0;
    std::u32string withoutPartner;
    // The loop runs one past the 16-bit range, so charInfo must also cope with a larger value.
    for (char32_t character = 0; character <= 0x10000; ++character) {
        const CharInfo& info = charInfo(character);
        inRepertoire += info.inRepertoire();
        inLatin9 += info.isLatin9;
        if (info.charClass == CharClass::letter && info.casePartner == 0)
            withoutPartner += character;
        // ẞ maps to ß, but ß has no partner, so this pair does not lead back.
        if (info.casePartner != 0 && character != U'ẞ') {
            EXPECT_TRUE(charInfo(info.casePartner).casePartner == character);
        }
    }
    EXPECT_EQ(inRepertoire, 481);
    EXPECT_EQ(inLatin9, 186);
    EXPECT_EQ(encode(withoutPartner), "ªµºßİıĸŉǰẬ");
    EXPECT_EQ(charInfo(U'€').latin9Code, 0xA4);
}

TEST(CharTable, FindsTheFirstCharacterOutsideTheCharset) {
    // A combining mark passes after some letters only: J with U+030C is accepted, while j with it
    // is reported at byte 1, where the mark starts. © fails the Latin-9 check although ISO 8859-15
    // contains it, so the table's Latin-9 flag covers less than that charset.
    const std::tuple<const char*, bool, std::size_t> cases[] = {
        {"Jürgen\tĂ", false, npos},
        {"J\u030CD\u0302", false, npos},
        {"j\u030C", false, 1},
        {"Ω", false, 0},
        {"a😀", false, 1},
        {"Š€", true, npos},
        {"äĂ", true, 2},
        {"D\u0302", true, 1},
        {"©", true, 0},
    };
    for (const auto& [text, latin9Only, expected] : cases) {
        std::size_t position = 0;
        EXPECT_EQ(checkCharset(text, latin9Only, &position), expected == npos) << text;
        EXPECT_EQ(position, expected) << text;
    }
    // With the flag set, the expected position is that of b, behind the two-byte Ă; without it,
    // that of Ă itself.
    EXPECT_EQ(findFirstNonLatin9("a\nĂb", true), 4);
    EXPECT_EQ(findFirstNonLatin9("a\nĂb", false), 2);
}

TEST(CharTable, ListsTheRecordOfEachCodePoint) {
    testing::internal::CaptureStdout();
    printCharIndexTable();
    const std::string listing = testing::internal::GetCapturedStdout();
    // An entry such as "0x0009, " is eight characters wide, so the one for code point 9 starts at
    // 9 * 8. The line break follows code point 15.
    EXPECT_EQ(listing.find("0x0009, 0x000a, 0xffff, 0xffff, 0x000d, 0xffff, 0xffff, \n"), 9 * 8);
    EXPECT_TRUE(listing.ends_with("0xffff, 0x0288, "));
}

TEST(Case, MapsWithinTheRepertoireOnly) {
    EXPECT_EQ(toUpper("Straße"), "STRAßE");
    // ǰ has no single capital, so it grows into J plus a combining caron, and toLower joins the
    // two again.
    EXPECT_EQ(toUpper("éÿǰıω😀"), "ÉŸJ\u030Cıω😀");
    EXPECT_EQ(toLower("ÄẞJ\u030C:\u030CİΩ"), "äßǰ:\u030CİΩ");
    // The invalid byte 0xE9 comes out as U+FFE9.
    EXPECT_EQ(toLower("\xE9X"), "\uFFE9x");
    EXPECT_EQ(compareIgnoreCase("Übung", "übung"), 0);
    EXPECT_LT(compareIgnoreCase("abc", "ABCD"), 0);
}

TEST(Substring, CountsCharactersNotBytes) {
    EXPECT_EQ(left("Größe", 3), "Grö");
    EXPECT_EQ(right("Größ😀", 2), "ß😀");
    EXPECT_EQ(skip("Größe", 2) + skip("Größe", 9), "öße");
    EXPECT_EQ(dropRight("Größe", 1) + dropRight("Größe", 5), "Größ");
    // For the same invalid byte, left yields U+FFFF while right keeps the raw byte.
    EXPECT_EQ(left("a\xFF", 2), "a\uFFFF");
    EXPECT_EQ(right("a\xFF", 2), "a\xFF");
    EXPECT_EQ(padLeft("ä😀", 4, U'€'), "€€ä😀");
    EXPECT_EQ(padRight("ab", 3, '.') + padRight("12", 1, '.'), "ab.12");
    // J and its caron move as one unit; the mark at the start has no base letter and moves alone.
    EXPECT_EQ(reverse("\u0302xJ\u030C😀"), "😀J\u030Cx\u0302");
}

TEST(Substring, TakingLeavesTheRestEvenWhenItEqualsThePartTaken) {
    std::string text = "ababcd";
    // Each call shortens text: "ababcd" becomes "abab", then "ab", which equals the part just
    // taken.
    EXPECT_EQ(takeRight(text, 2), "cd");
    EXPECT_EQ(takeLeft(text, 2), "ab");
    EXPECT_EQ(text, "ab");
}

} // namespace
} // namespace vexo::util::utf8str
