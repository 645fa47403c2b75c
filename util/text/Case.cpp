/*
 * Maps text character by character: `mapNext` decodes one and looks its partner up in the
 * character table, and the callers append it. The small j with caron has no single capital, so
 * `toLower` and `toUpper` handle that pair themselves.
 */
#include "util/text/Case.h"

#include "util/text/CharTable.h"

namespace vexo::util::utf8str {
namespace {

constexpr char32_t smallJWithCaron = U'ǰ';
constexpr char32_t badByteBase = 0xFF00;

/// Decodes the next character and gives its partner if it is a letter of the case `from`.
char32_t mapNext(std::size_t& position, std::string_view text, CharSubclass from) {
    const std::size_t begin = position;
    const char32_t character = decodeNext(position, text);
    if (character == rejected) {
        // Exactly one byte is used up, whatever the decoder did to the position, so the next byte
        // gets its own chance. The byte 0xE4 becomes U+FFE4.
        position = begin + 1;
        return badByteBase + static_cast<unsigned char>(text[begin]);
    }
    const CharInfo& info = charInfo(character);
    return info.subclass == from && info.casePartner != 0 ? info.casePartner : character;
}

} // namespace

std::string toLower(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t position = 0; position < text.size();) {
        char32_t character = mapNext(position, text, CharSubclass::upperCase);
        // The "J" has already been appended as "j" when its caron arrives, so it is taken back and
        // both become one character.
        if (character == combiningCaron && result.ends_with('j')) {
            result.pop_back();
            character = smallJWithCaron;
        }
        appendChar(result, character);
    }
    return result;
}

std::string toUpper(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t position = 0; position < text.size();) {
        char32_t character = mapNext(position, text, CharSubclass::lowerCase);
        if (character == smallJWithCaron) {
            result += 'J';
            character = combiningCaron;
        }
        appendChar(result, character);
    }
    return result;
}

int compareIgnoreCase(std::string_view a, std::string_view b) {
    // The order is that of code points, not of a dictionary: "ä" sorts after "z".
    return toLower(a).compare(toLower(b));
}

} // namespace vexo::util::utf8str
