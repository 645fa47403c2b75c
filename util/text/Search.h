#pragma once

#include "util/text/Utf8.h"

// Searching in UTF-8 texts. Positions are byte positions; npos means that nothing was found.

namespace vexo::util {

inline bool contains(std::string_view text, std::string_view substring) {
    return text.find(substring) != npos;
}

inline std::size_t findLast(std::string_view text, std::string_view substring) {
    return text.rfind(substring);
}

inline bool startsWith(std::string_view text, std::string_view prefix) {
    return text.starts_with(prefix);
}

inline bool endsWith(std::string_view text, std::string_view suffix) {
    return text.ends_with(suffix);
}

/// Whether the last of the non-overlapping occurrences, counted from the front, ends the text. False for an empty
/// substring and for one that is not shorter than the text.
bool endsWithOccurrence(std::string_view text, std::string_view substring);

std::size_t countChar(std::string_view text, char byte);

} // namespace vexo::util

namespace vexo::util::utf8str {

// A set is a text whose characters are its members. One that is not valid UTF-8 finds nothing. All four searches look
// at the characters from `start` on.

std::size_t findFirstOf(std::string_view text, std::string_view set, std::size_t start = 0);
std::size_t findLastOf(std::string_view text, std::string_view set, std::size_t start = 0);

/// A bad byte counts as a character outside the set. An empty set gives 0.
std::size_t findFirstNotOf(std::string_view text, std::string_view set, std::size_t start = 0);

/// A bad byte in the text gives npos. An empty set gives the last character.
std::size_t findLastNotOf(std::string_view text, std::string_view set, std::size_t start = 0);

/// The first occurrence of the substring within the first `count` characters.
std::size_t findInLeft(std::string_view text, std::string_view substring, std::size_t count);

} // namespace vexo::util::utf8str
