/*
 * Converts texts between wide and narrow form and strips or tests white space. The narrow
 * conversions rely on Transcoder::transcodeTo() reporting a text it cannot express as
 * std::runtime_error, which sends that text to UTF-8 instead. The functions share no state.
 */
#include "reader/Core/Text/Conversions.h"

#include "reader/Core/Text/Transcoder.h"
#include "reader/Core/Text/Unicode.h"

#include <algorithm>
#include <stdexcept>
#include <system_error>

namespace tarmeko_7_43 {

std::string transcodeToNarrow(std::u16string_view text, const Transcoder& transcoder) {
    try {
        return transcoder.transcodeTo(text);
    } catch (const std::runtime_error&) {
        return toUtf8(text);
    }
}

std::string toNarrowNumber(std::u16string_view text, const Transcoder& transcoder) {
    // These characters have the same single byte in UTF-8 and ISO-8859-15, so copying unit by unit
    // suffices: "-12.50" becomes six bytes. "1,5" has a comma and goes through the transcoder.
    if (text.find_first_not_of(u"0123456789+-.") == text.npos)
        return {text.begin(), text.end()};
    return transcodeToNarrow(text, transcoder);
}

namespace {

bool isWhitespaceChar(char16_t c) {
    return xmlWhitespace.find(c) != xmlWhitespace.npos;
}

} // namespace

std::u16string stripWhitespace(std::u16string_view text) {
    std::u16string stripped(text);
    std::erase_if(stripped, isWhitespaceChar);
    return stripped;
}

bool isWhitespace(std::u16string_view text) {
    return std::ranges::all_of(text, isWhitespaceChar);
}

std::vector<char> toCharVector(const char* text) {
    // A string_view must not be built from null, so null becomes an empty text.
    const std::string_view bytes = text ? text : "";
    return {bytes.begin(), bytes.end()};
}

std::string replaceChar(std::string text, char character, char replacement) {
    std::ranges::replace(text, character, replacement);
    return text;
}

std::string errnoText(int errorNumber) {
    return std::generic_category().message(errorNumber);
}

} // namespace tarmeko_7_43
