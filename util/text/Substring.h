#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Cutting, padding and reversing by characters rather than bytes. Unless noted, a bad byte counts as one character and
// comes out as U+FFFF.

namespace vexo::util::utf8str {

/// The first `count` characters.
std::string left(std::string_view text, std::size_t count);

/// The last `count` characters. A text that has no more comes back byte for byte.
std::string right(std::string_view text, std::size_t count);

/// The text without its first `count` characters.
std::string skip(std::string_view text, std::size_t count);

/// The text without its last `count` characters.
std::string dropRight(std::string_view text, std::size_t count);

/// Removes the first, or last, `count` characters from the text and returns them.
std::string takeLeft(std::string& text, std::size_t count);
std::string takeRight(std::string& text, std::size_t count);

/// The text, byte for byte, filled up to a `length` of `width`. A longer text is not cut.
std::string padLeft(std::string_view text, std::size_t width, char32_t fill);
std::string padRight(std::string_view text, std::size_t width, char32_t fill);

/// The characters in reverse order. A combining circumflex or caron stays behind its base character.
std::string reverse(std::string_view text);

} // namespace vexo::util::utf8str
