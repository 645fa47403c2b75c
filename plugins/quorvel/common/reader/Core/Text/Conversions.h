#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarmeko_7_43 {

class Transcoder;

/// The text in the transcoder's encoding, or in UTF-8 when that cannot express it. Never fails.
std::string transcodeToNarrow(std::u16string_view text, const Transcoder& transcoder);

/// As transcodeToNarrow(), but quicker for a text of digits, signs and points.
std::string toNarrowNumber(std::u16string_view text, const Transcoder& transcoder);

/// XML's white space: blank, tab, line feed and carriage return.
inline constexpr std::u16string_view xmlWhitespace = u" \t\r\n";

/// The text without any of its blanks, tabs and line ends, also the inner ones.
std::u16string stripWhitespace(std::u16string_view text);
/// Whether the text holds nothing but blanks, tabs and line ends; true for an empty one.
bool isWhitespace(std::u16string_view text);

/// The bytes without their terminator; none for null.
std::vector<char> toCharVector(const char* text);

std::string replaceChar(std::string text, char character, char replacement);

/// The C library's description of an error number.
std::string errnoText(int errorNumber);

} // namespace tarmeko_7_43
