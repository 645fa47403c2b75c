/*
 * Cuts texts at separators or delimiters. A separator set is matched character by character, a
 * delimiter as a whole substring. The take functions also shorten the caller's text, so that
 * repeated calls consume it piece by piece from the front or the back.
 */
#include "util/text/Split.h"

#include "util/text/CharSet.h"
#include "util/text/Search.h"
#include "util/text/Substring.h"

#include <utility>

namespace vexo::util {

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    const utf8str::CharSet set(separators);
    std::vector<std::string> pieces;
    std::size_t pieceBegin = 0;
    for (const auto [value, begin, end] : utf8str::Characters(text)) {
        if (set.contains(value)) {
            pieces.emplace_back(text.substr(pieceBegin, begin - pieceBegin));
            pieceBegin = end;
        }
    }
    // The rest is added even when empty, so n separators give n + 1 pieces: ",a" split at "," is
    // "" and "a".
    pieces.emplace_back(text.substr(pieceBegin));
    return pieces;
}

TextParts splitAtFirst(std::string_view delimiter, std::string_view text) {
    const std::size_t position = text.find(delimiter);
    if (position == npos)
        return {std::string(text), {}};
    return {std::string(text.substr(0, position)), std::string(text.substr(position + delimiter.size()))};
}

std::string takeToken(std::string& text, std::string_view delimiter) {
    std::string token = textBefore(text, delimiter);
    // The token's size is also the position of the delimiter, so no second search is needed.
    text = utf8str::skip(std::string_view(text).substr(token.size()), 1);
    return token;
}

std::string takeLastToken(std::string& text, std::string_view separators) {
    const std::size_t position = utf8str::findLastOf(text, separators);
    if (position == npos)
        return std::exchange(text, {});
    // A separator may take several bytes, hence the step by character. The token must be copied
    // before the text is cut: "a/b/c" gives "c" and leaves "a/b".
    std::string token = text.substr(utf8str::nextCharPos(position, text));
    text.resize(position);
    return token;
}

std::string textBefore(std::string_view text, std::string_view delimiter) {
    // If nothing is found, npos serves as the length and `substr` returns the whole text.
    return std::string(text.substr(0, text.find(delimiter)));
}

std::string textFrom(std::string_view text, std::string_view delimiter) {
    const std::size_t position = text.find(delimiter);
    return std::string(position == npos ? text : text.substr(position));
}

std::string textBeforeLast(std::string_view text, std::string_view delimiter) {
    return std::string(text.substr(0, text.rfind(delimiter)));
}

std::string textAfterLast(std::string_view text, std::string_view delimiter) {
    // `rfind` would find an empty delimiter at the very end and leave nothing; treating it as not
    // found returns the whole text.
    const std::size_t position = delimiter.empty() ? npos : text.rfind(delimiter);
    return std::string(position == npos ? text : text.substr(position + delimiter.size()));
}

} // namespace vexo::util
