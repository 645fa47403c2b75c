/*
 * Builds edited copies of texts. The first group works on plain bytes and whole substrings, the
 * `utf8str` group on decoded characters. The keep functions share `keepIf` and differ only in the
 * predicate they hand it, while the remove functions rest on `removeAll` or on a `CharSet`.
 */
#include "util/text/Edit.h"

#include "util/text/CharSet.h"

namespace vexo::util {

std::string replaceAll(std::string_view text, std::string_view search, std::string_view replacement) {
    // An empty search text would be found at position 0 forever, without the view ever getting
    // shorter.
    if (search.empty())
        return std::string(text);
    std::string result;
    result.reserve(text.size());
    for (std::size_t found = text.find(search); found != npos; found = text.find(search)) {
        result.append(text.substr(0, found)).append(replacement);
        // Drops what has been dealt with from the view, so that the next search starts behind this
        // occurrence and never sees the replacement.
        text.remove_prefix(found + search.size());
    }
    result += text;
    return result;
}

std::string removeAll(std::string_view text, std::string_view substring) {
    std::string result;
    result.reserve(text.size());
    for (const char byte : text) {
        result += byte;
        // The result serves as a stack. After each byte only its end can hold a new occurrence,
        // including one whose parts were separated by text already removed. An empty substring
        // always matches here but shortens the result by 0.
        if (result.ends_with(substring))
            result.resize(result.size() - substring.size());
    }
    return result;
}

std::string ensurePrefix(std::string_view text, std::string_view prefix) {
    return text.starts_with(prefix) ? std::string(text) : std::string(prefix).append(text);
}

std::string ensureSuffix(std::string_view text, std::string_view suffix) {
    return text.ends_with(suffix) ? std::string(text) : std::string(text).append(suffix);
}

std::string join(const std::set<std::string>& elements, std::string_view separator) {
    std::string result;
    for (const std::string& element : elements)
        result.append(element).append(separator);
    return result;
}

std::string alternativesText(const std::vector<std::string>& alternatives) {
    if (alternatives.empty())
        return "{ leer! }";
    std::string result = alternatives.front();
    // Only the last alternative is introduced by " oder "; with two alternatives the loop runs
    // once and writes no comma.
    for (std::size_t i = 1; i < alternatives.size(); ++i)
        result.append(i + 1 < alternatives.size() ? ", " : " oder ").append(alternatives[i]);
    return result;
}

} // namespace vexo::util

namespace vexo::util::utf8str {
namespace {

std::string keepIf(std::string_view text, bool (*isWanted)(char32_t)) {
    std::string result;
    for (const Character character : Characters(text)) {
        if (isWanted(character.value))
            appendChar(result, character.value);
    }
    return result;
}

bool isGermanLetterOrDigit(char32_t character) {
    // The search is in UTF-32, where each umlaut is one element, so a match is always a whole
    // character.
    return isAsciiLetterOrDigit(character) || std::u32string_view(U"ÄÖÜäöüß").find(character) != npos;
}

} // namespace

std::string removeChar(std::string_view text, char32_t character) {
    return removeAll(text, encode({&character, 1}));
}

std::string removeCharsOf(std::string_view text, std::string_view set) {
    const CharSet unwanted(set);
    std::string result;
    for (const auto [value, begin, end] : Characters(text)) {
        // Copies the original bytes of the character instead of encoding its value anew.
        if (!unwanted.contains(value))
            result += text.substr(begin, end - begin);
    }
    return result;
}

std::string& removeCharsOfInPlace(std::string& text, std::string_view set) {
    // The filtered copy is complete before the assignment, so the set may even be a view into the
    // text itself.
    return text = removeCharsOf(text, set);
}

std::string keepDigits(std::string_view text) {
    return keepIf(text, isDigit);
}

std::string keepLettersAndDigits(std::string_view text) {
    return keepIf(text, isAsciiLetterOrDigit);
}

std::string keepGermanLettersAndDigits(std::string_view text) {
    return keepIf(text, isGermanLetterOrDigit);
}

} // namespace vexo::util::utf8str
