/*
 * Describes each character of a fixed repertoire in a table built at compile time, and checks
 * texts against it. `describe` fills a record from the category lists or, for paired letters, from
 * the case ranges; `charInfo` finds it again by index or binary search. The lists depend on each
 * other: a character in `repertoire` needs a place in a category, an alphabet or an alternating
 * stretch, or the table doesn't compile.
 */
#include "util/text/CharTable.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <span>

namespace vexo::util::utf8str {
namespace {

using enum CharSubclass;

// Both ends belong to the range.
struct Range {
    char32_t first;
    char32_t last;

    constexpr bool contains(char32_t character) const { return character >= first && character <= last; }
};

// Has to stay ascending and free of overlaps, because the sparse part of the table is filled in
// this order and searched by bisection.
constexpr Range repertoire[] = {
    {0x0009, 0x000A}, {0x000D, 0x000D}, {0x0020, 0x007E}, {0x00A1, 0x00AC}, {0x00AE, 0x0107}, {0x010A, 0x011B},
    {0x011E, 0x0123}, {0x0126, 0x0131}, {0x0134, 0x015B}, {0x015E, 0x016B}, {0x016E, 0x017E}, {0x018F, 0x018F},
    {0x01A0, 0x01A1}, {0x01AF, 0x01B0}, {0x01B7, 0x01B7}, {0x01CD, 0x01D4}, {0x01DE, 0x01DF}, {0x01E4, 0x01F0},
    {0x01F4, 0x01F5}, {0x01FA, 0x01FF}, {0x0218, 0x021B}, {0x021E, 0x021F}, {0x022A, 0x022B}, {0x022E, 0x0233},
    {0x0259, 0x0259}, {0x0292, 0x0292}, {0x1E02, 0x1E03}, {0x1E0A, 0x1E0B}, {0x1E10, 0x1E11}, {0x1E1E, 0x1E21},
    {0x1E24, 0x1E27}, {0x1E30, 0x1E31}, {0x1E40, 0x1E41}, {0x1E44, 0x1E45}, {0x1E56, 0x1E57}, {0x1E60, 0x1E63},
    {0x1E6A, 0x1E6B}, {0x1E80, 0x1E85}, {0x1E8C, 0x1E93}, {0x1E9E, 0x1E9E}, {0x1EA0, 0x1EA7}, {0x1EAA, 0x1EAC},
    {0x1EAE, 0x1EC1}, {0x1EC4, 0x1ED3}, {0x1ED6, 0x1EDD}, {0x1EE4, 0x1EF9}, {0x20AC, 0x20AC},
};

// The first category that contains a character decides. Letters listed here get no partner from
// the case ranges, which matters for "Ậ": its stretch would give it U+1EAD, which is outside the
// repertoire.
struct Category {
    CharClass charClass;
    CharSubclass subclass;
    std::u32string_view members;
};

/// Everything but the letters that come in pairs.
constexpr Category categories[] = {
    {CharClass::control, control, U"\t\n\r"},
    {CharClass::separator, space, U" "},
    {CharClass::number, decimalDigit, U"0123456789"},
    {CharClass::number, other, U"²³¹¼½¾"},
    {CharClass::punctuation, other, U"!\"#%&'*,./:;?@\\¡·¿"},
    {CharClass::punctuation, openingQuote, U"«"},
    {CharClass::punctuation, closingQuote, U"»"},
    {CharClass::punctuation, openingBracket, U"([{"},
    {CharClass::punctuation, closingBracket, U")]}"},
    {CharClass::punctuation, dash, U"-"},
    {CharClass::punctuation, connector, U"_"},
    {CharClass::symbol, other, U"¦§©®°¶"},
    {CharClass::symbol, modifier, U"^`¨¯´¸"},
    {CharClass::symbol, mathematical, U"+<=>|~¬±×÷"},
    {CharClass::symbol, currency, U"$¢£¤¥€"},
    {CharClass::letter, upperCase, U"İẬẞ"},
    {CharClass::letter, lowerCase, U"ªµºßıĸŉǰ"},
};

/// Capitals whose small letters follow in the same order from `firstSmall` on.
struct Alphabet {
    Range capitals;
    char32_t firstSmall;
};

constexpr Alphabet alphabets[] = {
    {{U'A', U'Z'}, U'a'}, {{U'À', U'Ö'}, U'à'}, {{U'Ø', U'Þ'}, U'ø'},
    {{U'Ÿ', U'Ÿ'}, U'ÿ'}, {{U'Ə', U'Ə'}, U'ə'}, {{U'Ʒ', U'Ʒ'}, U'ʒ'},
};

/// Stretches in which each capital is directly followed by its small letter.
constexpr Range alternatingCases[] = {
    {0x0100, 0x012F}, {0x0134, 0x0137}, {0x0139, 0x0148}, {0x014A, 0x0177}, {0x0179, 0x017E}, {0x01A0, 0x01A1},
    {0x01AF, 0x01B0}, {0x01CD, 0x01D4}, {0x01DE, 0x01EF}, {0x01F4, 0x0233}, {0x1E02, 0x1E93}, {0x1EA0, 0x1EF9},
};

/// ISO 8859-15 gives the bytes of these Latin-1 characters...
constexpr std::u32string_view droppedFromLatin1 = U"¤¦¨´¸¼½¾";
/// ...to these.
constexpr std::u32string_view addedInLatin9 = U"€ŠšŽžŒœŸ";
/// Part of ISO 8859-15, but not counted as representable in it.
constexpr std::u32string_view notCountedAsLatin9 = U"\t\n\r©¶·";

constexpr bool isIn(std::u32string_view set, char32_t character) {
    return set.find(character) != npos;
}

// The two strings are parallel: "€" is at index 0 of the added characters and gets the code of
// "¤", 0xA4. "¤" itself has lost its place and gives 0, which stands for no code.
constexpr std::uint8_t latin9Code(char32_t character) {
    if (const std::size_t index = addedInLatin9.find(character); index != npos)
        return static_cast<std::uint8_t>(droppedFromLatin1[index]);
    return character <= U'ÿ' && !isIn(droppedFromLatin1, character) ? static_cast<std::uint8_t>(character) : 0;
}

struct LetterCase {
    CharSubclass subclass;
    char32_t partner;
};

constexpr LetterCase caseOfPairedLetter(char32_t letter) {
    for (const auto& [capitals, firstSmall] : alphabets) {
        if (capitals.contains(letter))
            return {upperCase, firstSmall + (letter - capitals.first)};
        // Shifts the letter back as if it were a small one and sees whether a capital comes out.
        // "é" (233) gives 201 with A to Z, which is outside, and then 201 again with "À" to "Ö",
        // which is "É". Where the subtraction goes below zero, it wraps around as unsigned.
        if (const char32_t capital = capitals.first + (letter - firstSmall); capitals.contains(capital))
            return {lowerCase, capital};
    }
    // The result is used without a check: for a letter in no stretch, evaluating this at compile
    // time is an error.
    const Range& stretch = *std::ranges::find_if(alternatingCases, [=](Range range) { return range.contains(letter); });
    // The distance from the start counts, not the code point itself: the stretch from 0x0139 has
    // its capitals at odd values.
    return (letter - stretch.first) % 2 == 0 ? LetterCase{upperCase, letter + 1} : LetterCase{lowerCase, letter - 1};
}

constexpr CharInfo describe(char32_t character) {
    CharInfo info{.codePoint = character, .latin9Code = latin9Code(character)};
    // The code and the flag can differ: "©" keeps its code 0xA9 but is not marked as Latin-9.
    info.isLatin9 = info.latin9Code != 0 && !isIn(notCountedAsLatin9, character);

    for (const Category& category : categories) {
        // The categories go first because some of their letters also lie within an alternating
        // stretch.
        if (isIn(category.members, character)) {
            info.charClass = category.charClass;
            info.subclass = category.subclass;
            info.casePartner = character == U'ẞ' ? U'ß' : 0; // The only mapping that has no way back.
            return info;
        }
    }
    const LetterCase letterCase = caseOfPairedLetter(character);
    info.charClass = CharClass::letter;
    info.subclass = letterCase.subclass;
    info.casePartner = letterCase.partner;
    return info;
}

// One shared record for whatever the table lacks, so that `charInfo` can always return a
// reference.
constexpr CharInfo outsideRepertoire;

// The table is indexed by code point below `directRecords`; the sparse rest follows in ascending order.
constexpr std::size_t directRecords = 0x200;
// The number of repertoire characters from 0x200 on, to be adjusted with the ranges. If it is too
// small, filling writes past the array, which doesn't compile; if it is too large, the last record
// stays empty and the assertion below fails.
constexpr std::size_t sparseRecords = 137;

constexpr auto table = [] {
    std::array<CharInfo, directRecords + sparseRecords> records;
    records.fill(outsideRepertoire); // Left to their defaults, GCC 12 emits the gaps as zeros.
    std::size_t nextSparse = directRecords;
    for (const Range range : repertoire) {
        // `nextSparse` moves on only for characters beyond the direct part, since the other branch
        // is not evaluated.
        for (char32_t character = range.first; character <= range.last; ++character)
            records[character < directRecords ? character : nextSparse++] = describe(character);
    }
    return records;
}();
static_assert(table.back().codePoint == U'€');

bool mayCarry(char32_t base, char32_t mark) {
    // Called for the two combining marks only, so the second case is the caron. Small j is left
    // out: with a caron it has a character of its own.
    return mark == combiningCircumflex ? isIn(U"DLMNdlmn", base) : base == U'J';
}

std::size_t findFirstOutsideCharset(std::string_view text, bool latin9Only) {
    // Nothing has been read yet, so a mark at the very start finds no base and is reported.
    char32_t base = rejected;
    for (const auto [value, begin, end] : Characters(text)) {
        // With `latin9Only` the marks take the ordinary path below and fail there, as they are not
        // in the table.
        if (!latin9Only && (value == combiningCircumflex || value == combiningCaron)) {
            if (!mayCarry(base, value))
                return begin;
            continue;
        }
        const CharInfo& info = charInfo(value);
        if (!(latin9Only ? info.isLatin9 : info.inRepertoire()))
            return begin;
        base = value;
    }
    return npos;
}

} // namespace

const CharInfo& charInfo(char32_t character) {
    if (character < directRecords)
        return table[character];
    const auto sparse = std::span(table).last<sparseRecords>();
    // The search gives the first record that is not below the character, which may be a different
    // one: U+0234 ends at U+0259. Hence the comparison before it is returned.
    const auto record = std::ranges::lower_bound(sparse, character, {}, &CharInfo::codePoint);
    return record != sparse.end() && record->codePoint == character ? *record : outsideRepertoire;
}

bool checkCharset(std::string_view text, bool latin9Only, std::size_t* errorPosition) {
    const std::size_t position = findFirstOutsideCharset(text, latin9Only);
    // Also written on success, when it becomes npos.
    if (errorPosition)
        *errorPosition = position;
    return position == npos;
}

std::size_t findFirstNonLatin9(std::string_view text, bool allowLineControls) {
    for (const Character character : Characters(text)) {
        const CharInfo& info = charInfo(character.value);
        // Tab, line feed and carriage return are not marked as Latin-9, so only the flag lets them
        // through. The result is the offset behind the character, where `checkCharset` reports its
        // beginning.
        if (!info.isLatin9 && !(allowLineControls && info.charClass == CharClass::control))
            return character.end;
    }
    return npos;
}

void printCharIndexTable() {
    constexpr char32_t entriesPerLine = 16;
    constexpr std::ptrdiff_t noRecord = 0xFFFF;
    for (char32_t character = 0; character <= table.back().codePoint; ++character) {
        const CharInfo& info = charInfo(character);
        // The index comes from the address of the record, so `charInfo` has to return a reference
        // into the table. "A" prints 0x0041, U+0218 as the first sparse record 0x0200, and "€" as
        // the last 0x0288. The subtraction is left out for `outsideRepertoire`, which lies in no
        // array with the others.
        std::printf("0x%04tx, ", info.inRepertoire() ? &info - table.data() : noRecord);
        if ((character + 1) % entriesPerLine == 0)
            std::putchar('\n');
    }
}

} // namespace vexo::util::utf8str
