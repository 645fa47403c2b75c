/*
 * Codes the bytes of a text so that they can be restored. Percent coding decides byte by byte, and
 * its decoder reads back the two digits behind each "%". Scrambling sends the whole text through
 * `mix` and then spreads each byte over two; unscrambling rejoins the halves and applies `mix`
 * again.
 */
#include "util/text/Coding.h"

#include "util/text/Search.h"

#include <cstdlib>
#include <stdexcept>

namespace vexo::util {
namespace {

constexpr unsigned lowNibble = 0x0F;
constexpr unsigned highNibble = 0xF0;

bool needsPercentCoding(char byte) {
    const auto value = static_cast<unsigned char>(byte);
    // The "%" must be in the list, or the decoder would take a literal one for the start of a
    // code.
    return value < 0x20 || value > 0x7F || contains("$&+,/:;=?@ #%", {&byte, 1});
}

char parseHexByte(const std::string& digits) {
    char* end = nullptr;
    const auto value = std::strtol(digits.c_str(), &end, 16);
    // No digit was read, as when the text ends right behind the "%".
    if (end == digits.c_str())
        throw std::invalid_argument("invalid stoi argument");
    return static_cast<char>(value);
}

/// Lets each byte swap some bits with its mirror image and flips others. It is its own inverse.
std::string mix(std::string_view text) {
    constexpr unsigned exchangeMask = 0b0110'1001;
    constexpr unsigned flipMask = 0b1011'0100;
    std::string mixed(text.size(), '\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned exchanged = (text[i] & ~exchangeMask) | (text[text.size() - 1 - i] & exchangeMask);
        // Every byte gets the same flips, which depend only on the size. A second pass over a text
        // of equal length therefore cancels them and swaps the exchanged bits back.
        mixed[i] = static_cast<char>(exchanged ^ text.size() ^ flipMask);
    }
    return mixed;
}

} // namespace

std::string percentEncode(std::string_view text) {
    constexpr std::string_view hexDigits = "0123456789ABCDEF";
    std::string result;
    for (const char byte : text) {
        if (needsPercentCoding(byte))
            result += {'%', hexDigits[(byte & highNibble) >> 4], hexDigits[byte & lowNibble]};
        else
            result += byte;
    }
    return result;
}

std::string percentDecode(std::string_view text) {
    constexpr std::size_t digitCount = 2;
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%') {
            result += parseHexByte(std::string(text.substr(i + 1, digitCount)));
            i += digitCount;
        } else {
            result += text[i];
        }
    }
    return result;
}

std::string scrambleText(std::string_view text) {
    std::string scrambled;
    for (const unsigned char byte : mix(text)) {
        const unsigned complement = ~byte;
        // Each half travels with its complement: 0x41 becomes 0xE1 and 0x4B.
        scrambled += static_cast<char>((complement & lowNibble) << 4 | (byte & lowNibble));
        scrambled += static_cast<char>((byte & highNibble) | (complement & highNibble) >> 4);
    }
    return scrambled;
}

std::string unscrambleText(std::string_view scrambled) {
    if (scrambled.size() % 2 != 0)
        return {};
    std::string mixed;
    // Takes the low half from the first byte and the high half from the second, so 0xE1 and 0x4B
    // give 0x41 again.
    for (std::size_t i = 0; i < scrambled.size(); i += 2)
        mixed += static_cast<char>((scrambled[i] & lowNibble) | (scrambled[i + 1] & highNibble));
    return mix(mixed);
}

} // namespace vexo::util
