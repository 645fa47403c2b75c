#pragma once

#include "util/text/Utf8.h"

#include <cstdint>

// The repertoire: the 481 Latin characters that a filing may hold.

namespace vexo::util::utf8str {

enum class CharClass : std::uint8_t {
    control = 0,
    number = 2,
    punctuation = 4,
    letter = 5,
    symbol = 8,
    separator = 14,
    none = 20,
};

enum class CharSubclass : std::uint8_t {
    other = 0,
    control = 1,
    decimalDigit = 3,
    upperCase = 6,
    lowerCase = 7,
    modifier = 9,
    mathematical = 10,
    openingQuote = 11,
    closingQuote = 12,
    currency = 13,
    space = 15,
    openingBracket = 16,
    closingBracket = 17,
    dash = 18,
    connector = 19,
    none = 20,
};

/// What the table knows of a character. The defaults describe one outside the repertoire.
struct CharInfo {
    char32_t codePoint = rejected;
    CharClass charClass = CharClass::none;
    CharSubclass subclass = CharSubclass::none;
    std::uint8_t latin9Code = 0; ///< Its byte in ISO 8859-15, or 0.
    bool isLatin9 = false;       ///< One of the 186 graphic characters that count as representable in ISO 8859-15.
    char32_t casePartner = 0;    ///< The letter of the other case, or 0.

    constexpr bool inRepertoire() const { return codePoint != rejected; }
};

const CharInfo& charInfo(char32_t character);

/// Whether the text keeps to the repertoire, or with `latin9Only` to its Latin-9 characters. The full repertoire also
/// has D, L, M, N, d, l, m and n with a combining circumflex and J with a combining caron. `errorPosition` receives the
/// start of the first offending character, or npos.
bool checkCharset(std::string_view text, bool latin9Only, std::size_t* errorPosition = nullptr);

/// The position just *behind* the first character that is not Latin-9, or npos. `allowLineControls` lets tab, line feed
/// and carriage return pass.
std::size_t findFirstNonLatin9(std::string_view text, bool allowLineControls);

/// Lists on the standard output, for every code point up to U+20AC, the index of its record, or 0xffff without one.
void printCharIndexTable();

} // namespace vexo::util::utf8str
