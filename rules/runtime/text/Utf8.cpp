/*
 * Converts between UTF-8 and single UTF-16 units, and measures and cuts texts by characters.
 * Decoding covers sequences of one to three bytes. Length and substring first check the whole text
 * and fall back to bytes if any of it fails to decode, so both count in the same unit for a given
 * text.
 */
#include "rules/runtime/text/Utf8.h"

#include <algorithm>
#include <optional>

namespace ombrelrules_45_0 {
namespace {

// These limits choose the length when encoding and expose overlong forms when decoding.
constexpr char16_t firstOfTwoBytes = 0x80;
constexpr char16_t firstOfThreeBytes = 0x800;

constexpr unsigned continuationMark = 0b1000'0000;
constexpr unsigned twoByteMark = 0b1100'0000;
constexpr unsigned threeByteMark = 0b1110'0000;
constexpr unsigned fourByteMark = 0b1111'0000;
constexpr unsigned payloadBits = 6;
constexpr unsigned payloadMask = 0b0011'1111;

/// Nothing when the text holds anything that `decodeUtf8` does not understand.
std::optional<std::size_t> countCharacters(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t position = 0; position < text.size(); ++count) {
        if (decodeUtf8(position, text) == invalidCodePoint)
            return std::nullopt;
    }
    return count;
}

/// The number of bytes of the first `count` characters of a well-formed text.
std::size_t bytesOfCharacters(std::string_view text, std::size_t count) {
    std::size_t position = 0;
    for (; count > 0 && position < text.size(); --count)
        decodeUtf8(position, text);
    return position;
}

} // namespace

// Success moves the position behind the character. A malformed sequence leaves it unchanged, so a
// caller must stop or skip by itself, while the end of the text sets it to npos.
char16_t decodeUtf8(std::size_t& position, std::string_view text) {
    if (position >= text.size()) {
        position = std::string_view::npos;
        return invalidCodePoint;
    }
    const auto lead = static_cast<unsigned char>(text[position]);
    if (lead < firstOfTwoBytes) {
        ++position;
        return lead;
    }

    const bool threeBytes = lead >= threeByteMark;
    const std::size_t length = threeBytes ? 3 : 2;
    // Refuses a stray continuation byte, a lead of four or more bytes and a sequence cut off by
    // the end.
    if (lead < twoByteMark || lead >= fourByteMark || length > text.size() - position)
        return invalidCodePoint;

    unsigned codePoint = lead - (threeBytes ? threeByteMark : twoByteMark);
    for (const unsigned char byte : text.substr(position + 1, length - 1)) {
        if ((byte & ~payloadMask) != continuationMark)
            return invalidCodePoint;
        // For E2 82 AC the lead leaves 2, then 2 * 64 + 2 = 130, then 130 * 64 + 44 = 8364, which
        // is U+20AC.
        codePoint = codePoint << payloadBits | (byte & payloadMask);
    }
    // Refuses overlong forms such as C0 80, which would be a second spelling of zero.
    if (codePoint < (threeBytes ? firstOfThreeBytes : firstOfTwoBytes))
        return invalidCodePoint;

    position += length;
    return static_cast<char16_t>(codePoint);
}

void encodeUtf8(std::string& text, char16_t codePoint) {
    const auto append = [&](unsigned mark, unsigned followingBytes) {
        // U+00E4 gives C3 from its upper bits and A4 from its lower six.
        text += static_cast<char>(mark | (codePoint >> (followingBytes * payloadBits) & payloadMask));
    };
    if (codePoint < firstOfTwoBytes) {
        text += static_cast<char>(codePoint);
    } else if (codePoint < firstOfThreeBytes) {
        append(twoByteMark, 1);
        append(continuationMark, 0);
    } else {
        append(threeByteMark, 2);
        append(continuationMark, 1);
        append(continuationMark, 0);
    }
}

std::size_t utf8Length(std::string_view text) {
    // An "a" followed by a four-byte character therefore counts as 5.
    return countCharacters(text).value_or(text.size());
}

std::string utf8Substring(std::string_view text, std::size_t first, std::size_t count) {
    // The limit keeps substr from throwing when `first` lies beyond the end.
    if (!countCharacters(text))
        return std::string(text.substr(std::min(first, text.size()), count));
    text.remove_prefix(bytesOfCharacters(text, first));
    return std::string(text.substr(0, bytesOfCharacters(text, count)));
}

} // namespace ombrelrules_45_0
