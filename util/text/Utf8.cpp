/*
 * Converts between UTF-8 bytes and code points and finds character boundaries. decodeNext is the
 * strict centre: iteration, decoding and counting go through it, and it consumes a single byte on
 * failure so that reading can resume. Stepping and validation rely on sequenceLength instead,
 * which trusts the lead byte of two- and three-byte sequences and decodes only four-byte ones.
 */
#include "util/text/Utf8.h"

#include <algorithm>
#include <array>
#include <bit>
#include <ostream>

namespace vexo::util {

bool startsWithByteOrderMark(const char* text) {
    static constexpr auto marks = std::to_array<std::string_view>({
        "\xEF\xBB\xBF",                 // UTF-8
        "\xFE\xFF", "\xFF\xFE",         // UTF-16
        "\xF7\x64\x4C",                 // UTF-1
        "+/v8", "+/v9", "+/v+", "+/v/", // UTF-7
        "\xDD\x73\x66\x73",             // UTF-EBCDIC
    });
    // The null test has to come first, as a string_view must not be built from a null pointer.
    return text &&
           std::ranges::any_of(marks, [text = std::string_view(text)](auto mark) { return text.starts_with(mark); });
}

} // namespace vexo::util

namespace vexo::util::utf8str {
namespace {

constexpr char32_t firstTwoByteChar = 0x80;
constexpr char32_t firstThreeByteChar = 0x800;
constexpr char32_t firstFourByteChar = 0x10000;
constexpr int bitsPerContinuation = 6;
constexpr unsigned continuationTag = 0x80;
constexpr unsigned continuationPayload = 0x3F;

bool isAscii(unsigned char byte) {
    return byte < firstTwoByteChar;
}

bool isContinuation(unsigned char byte) {
    // Exactly one leading one bit means 10xxxxxx, the bytes 0x80 to 0xBF.
    return std::countl_one(byte) == 1;
}

/// The length of the sequence that a lead byte announces; 1 for every other byte.
std::size_t announcedLength(unsigned char byte) {
    // 0xE2 is 11100010 and announces 3. A continuation byte has one leading one and 0xF8 has five,
    // so both give 1.
    const auto ones = static_cast<std::size_t>(std::countl_one(byte));
    return ones >= 2 && ones <= 4 ? ones : 1;
}

bool isFourByteCharAt(std::size_t position, std::string_view text) {
    // The position is a copy, so the caller's does not move. A failed decode gives 0xFFFF, which
    // lies below the limit and so counts as no.
    return decodeNext(position, text) >= firstFourByteChar;
}

/// The length of the sequence at a position inside the text; 1 when none begins there.
std::size_t sequenceLength(std::size_t position, std::string_view text) {
    const std::size_t length = announcedLength(text[position]);
    return length == 4 && !isFourByteCharAt(position, text) ? 1 : length;
}

} // namespace

char32_t decodeNext(std::size_t& position, std::string_view text) {
    if (position >= text.size()) {
        position = npos;
        return rejected;
    }
    // The position passes the lead byte at once; the failing returns below leave it there, which
    // makes a bad sequence cost one byte.
    const unsigned char lead = text[position++];
    if (isAscii(lead))
        return lead;

    const std::size_t length = announcedLength(lead);
    const std::string_view tail = text.substr(position, length - 1);
    // The tail is empty for a stray continuation byte or an impossible lead, whose announced
    // length is 1, and short when the text is cut off.
    if (tail.empty() || tail.size() < length - 1 || !std::ranges::all_of(tail, isContinuation))
        return rejected;

    // The mask strips the length bits from the lead: 0x1F, 0x0F or 0x07 for 2, 3 or 4 bytes. E2 82
    // AC starts with 0x2, becomes 0x82 and ends as 0x20AC.
    char32_t value = lead & (0x7Fu >> length);
    for (const unsigned char byte : tail)
        value = value << bitsPerContinuation | (byte & continuationPayload);
    if (length == 4 && (value < firstFourByteChar || value > maxCodePoint))
        return rejected;

    position += tail.size();
    return value;
}

std::string& appendChar(std::string& text, char32_t character) {
    if (character < firstTwoByteChar)
        return text += static_cast<char>(character);

    const int length = character < firstThreeByteChar ? 2 : character < firstFourByteChar ? 3 : 4;
    // Only the low byte survives the cast: for length 3, 0xFF00 >> 3 is 0x1FE0, which leaves 0xE0.
    // U+20AC thus gives E2, then 82 and AC from the loop.
    const unsigned leadTag = 0xFF00u >> length;
    int shift = (length - 1) * bitsPerContinuation;
    text += static_cast<char>(leadTag | character >> shift);
    while ((shift -= bitsPerContinuation) >= 0)
        text += static_cast<char>(continuationTag | (character >> shift & continuationPayload));
    return text;
}

std::ostream& appendChar(std::ostream& stream, char32_t character) {
    return stream << encode({&character, 1});
}

std::size_t nextCharPos(std::size_t position, std::string_view text) {
    return position < text.size() ? position + sequenceLength(position, text) : npos;
}

std::size_t prevCharPos(std::size_t position, std::string_view text) {
    position = std::min(position, text.size());
    if (position == 0)
        return npos;
    if (!isAscii(text[position - 1])) {
        for (const std::size_t length : {2, 3, 4}) {
            // Looks back for a lead whose announced length ends exactly at the position. Behind
            // "a€", position 4, length 2 meets a continuation byte and length 3 meets E2 at 1, so
            // the result is 1. If nothing fits, the step is one byte.
            if (position >= length && sequenceLength(position - length, text) == length)
                return position - length;
        }
    }
    return position - 1;
}

std::size_t length(std::string_view text) {
    std::size_t count = 0;
    for (const Character character : Characters(text)) {
        if (character.value == rejected)
            return text.size();
        ++count;
    }
    return count;
}

bool isValid(std::string_view text, std::size_t* errorPosition) {
    const auto verdict = [errorPosition](bool valid, std::size_t lastSeen) {
        if (errorPosition)
            *errorPosition = lastSeen;
        return valid;
    };
    // The number of continuation bytes still owed by the last lead byte. If some are owed after
    // the loop, the text ends inside a sequence.
    std::size_t pending = 0;
    for (std::size_t position = 0; position < text.size(); ++position) {
        if (pending > 0) {
            if (!isContinuation(text[position]))
                return verdict(false, position);
            --pending;
        } else if (!isAscii(text[position])) {
            pending = sequenceLength(position, text) - 1;
            // A non-ASCII byte of length 1 is a stray continuation byte, an impossible lead or the
            // start of a bad four-byte sequence.
            if (pending == 0)
                return verdict(false, position);
        }
    }
    return verdict(pending == 0, text.empty() ? npos : text.size() - 1);
}

std::u32string decode(std::string_view text) {
    std::u32string characters;
    for (const Character character : Characters(text))
        characters += character.value;
    return characters;
}

std::string encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters)
        appendChar(text, character);
    return text;
}

} // namespace vexo::util::utf8str
