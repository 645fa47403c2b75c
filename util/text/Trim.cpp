/*
 * Trims by narrowing a view from either end and copying or erasing only once the bounds are known.
 * The copying and the in-place operations share the same search at the right end, so they agree on
 * what counts as a trailing member.
 */
#include "util/text/Trim.h"

#include "util/text/CharSet.h"

#include <algorithm>

namespace vexo::util {
namespace {

std::string_view withoutLeading(std::string_view text, std::string_view set) {
    // For a text made up of members alone the search gives npos, which substr would answer with an
    // exception; the size gives an empty view instead.
    return text.substr(std::min(text.find_first_not_of(set), text.size()));
}

std::string_view withoutTrailing(std::string_view text, std::string_view set) {
    const utf8str::CharSet members(set);
    while (!text.empty()) {
        // The text is not empty here, so prevCharPos finds a start and the range has a character
        // to deliver.
        const utf8str::Character last = *utf8str::Characters(text, utf8str::prevCharPos(npos, text));
        if (!members.contains(last.value))
            break;
        text = text.substr(0, last.begin);
    }
    return text;
}

} // namespace

std::string trim(std::string_view text, std::string_view set) {
    return trimRight(withoutLeading(text, set), set);
}

std::string trimLeft(std::string_view text, std::string_view set) {
    return std::string(withoutLeading(text, set));
}

std::string trimRight(std::string_view text, std::string_view set) {
    return std::string(withoutTrailing(text, set));
}

std::string& trimInPlace(std::string& text, std::string_view set) {
    return trimRightInPlace(trimLeftInPlace(text, set), set);
}

std::string& trimLeftInPlace(std::string& text, std::string_view set) {
    // When nothing but members is found, npos as the count erases the whole text.
    return text.erase(0, text.find_first_not_of(set));
}

std::string& trimRightInPlace(std::string& text, std::string_view set) {
    // The view is a prefix of the text, so its size is the position to cut at.
    return text.erase(withoutTrailing(text, set).size());
}

} // namespace vexo::util
