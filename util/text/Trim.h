#pragma once

#include <string>
#include <string_view>

// Removing the members of a set from the ends of a text. The right end is trimmed by characters, the left end by bytes:
// there a non-ASCII member acts as its separate bytes.

namespace vexo::util {

inline constexpr std::string_view whitespace = " \t\r\n";

std::string trim(std::string_view text, std::string_view set = whitespace);
std::string trimLeft(std::string_view text, std::string_view set = whitespace);
std::string trimRight(std::string_view text, std::string_view set = whitespace);

std::string& trimInPlace(std::string& text, std::string_view set = whitespace);
std::string& trimLeftInPlace(std::string& text, std::string_view set = whitespace);
std::string& trimRightInPlace(std::string& text, std::string_view set = whitespace);

} // namespace vexo::util
