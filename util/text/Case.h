#pragma once

#include <string>
#include <string_view>

// Case mapping within the repertoire of the character table; every other character stays as it is, and so does "ß".
// "ǰ" and "J" with a combining caron are partners. A bad byte b comes out as the character U+FF00 + b.

namespace vexo::util::utf8str {

std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);

/// Negative, zero or positive as the lower-cased bytes of `a` sort before, equal to or after those of `b`.
int compareIgnoreCase(std::string_view a, std::string_view b);

} // namespace vexo::util::utf8str
