#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ombrelrules_45_0 {

// The runtime knows the characters up to U+FFFE. A text with any other, or with a malformed sequence, is measured and
// cut by bytes.

inline constexpr char16_t invalidCodePoint = 0xFFFF;

/// The character at the byte `position`, which then moves past it. A malformed, overlong or four-byte sequence gives
/// `invalidCodePoint` and leaves `position` where it is; at the end of the text `position` becomes `npos`.
char16_t decodeUtf8(std::size_t& position, std::string_view text);

/// Appends one to three bytes.
void encodeUtf8(std::string& text, char16_t codePoint);

std::size_t utf8Length(std::string_view text);

/// At most `count` characters from the one with the index `first`, counted as `utf8Length` counts them.
std::string utf8Substring(std::string_view text, std::size_t first, std::size_t count);

} // namespace ombrelrules_45_0
