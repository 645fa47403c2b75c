#pragma once

#include <string>
#include <string_view>
#include <vector>

// Taking texts apart. A *delimiter* is searched for as a whole; each character of a set of *separators* separates.

namespace vexo::util {

/// The pieces between the separators, empty ones included. There is always at least one.
std::vector<std::string> split(std::string_view text, std::string_view separators);

struct TextParts {
    std::string before;
    std::string after;
};

/// What stands before and after the first occurrence of the delimiter. Without one, everything stands before.
TextParts splitAtFirst(std::string_view delimiter, std::string_view text);

/// Removes and returns what stands before the delimiter. Of the delimiter only the first character is removed. Without
/// a delimiter the whole text is taken. Bad bytes in the rest become U+FFFF.
std::string takeToken(std::string& text, std::string_view delimiter);

/// Removes the last separator and what follows, and returns the latter. Without a separator the whole text is taken.
std::string takeLastToken(std::string& text, std::string_view separators);

// Each of these gives the whole text when the delimiter does not occur.

std::string textBefore(std::string_view text, std::string_view delimiter);
/// Includes the delimiter.
std::string textFrom(std::string_view text, std::string_view delimiter);
std::string textBeforeLast(std::string_view text, std::string_view delimiter);
/// An empty delimiter does not occur.
std::string textAfterLast(std::string_view text, std::string_view delimiter);

} // namespace vexo::util
