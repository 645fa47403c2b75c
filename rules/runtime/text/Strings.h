#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ombrelrules_45_0 {

// The runtime's functions on texts. All of them work on bytes and ignore the locale.

/// What settings and meta data write for "no value".
inline constexpr std::string_view nullText = "null";
inline constexpr std::string_view whitespace = " \t\n\v\f\r";

/// Replaces from the left and does not look at a replacement again. An empty `search` changes nothing.
std::string replaceAll(std::string_view text, std::string_view search, std::string_view replacement);
std::string replaceChar(std::string_view text, char search, char replacement);
/// Replaces every byte that occurs in `characters`.
std::string replaceChars(std::string_view text, std::string_view characters, std::string_view replacement);

/// Every separator ends a part and the rest is the last one, so there is always one part more than separators.
std::vector<std::string> split(std::string_view text, char separator);
std::string join(std::span<const std::string> parts, std::string_view separator);
std::string join(std::span<const std::string> parts, char separator);

std::string trim(std::string_view text, std::string_view characters = whitespace);
std::string trimLeft(std::string_view text, std::string_view characters);
/// Unlike `trimLeft`, leaves a text alone that consists of nothing but `characters`.
std::string trimRight(std::string_view text, std::string_view characters);
/// The text without its first and last byte, whatever they are.
std::string stripQuotes(std::string_view text);

/// Only A to Z change.
std::string toLower(std::string_view text);
/// -1, 0 or 1 by the order of the upper-cased, signed bytes.
int compareIgnoringCase(std::string_view a, std::string_view b);

/// Reads as much of a decimal number as the text begins with, after white space. Gives 0 when there is none, and the
/// nearest limit when it does not fit.
std::int32_t toInt(std::string_view text);

/// True when nothing is left after trimming first blanks, then tabs, then line feeds, then carriage returns.
bool isBlank(std::string_view text);

constexpr bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

/// True for one or more of the digits 0 to 9 and nothing else.
constexpr bool isDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

constexpr bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

constexpr bool contains(std::string_view text, char c) {
    return text.find(c) != std::string_view::npos;
}

constexpr bool startsWith(std::string_view text, std::string_view prefix) {
    return text.starts_with(prefix);
}

constexpr bool endsWith(std::string_view text, std::string_view suffix) {
    return text.ends_with(suffix);
}

/// A tab counts as a blank.
constexpr bool startsWithBlank(std::string_view text) {
    return text.starts_with(' ') || text.starts_with('\t');
}

/// A tab counts as a blank.
constexpr bool endsWithBlank(std::string_view text) {
    return text.ends_with(' ') || text.ends_with('\t');
}

/// The length in bytes, in the type in which the meta data give lengths.
constexpr std::int32_t laengeVon(std::string_view text) {
    return static_cast<std::int32_t>(text.size());
}

constexpr std::string_view oderWennNull(std::string_view text, std::string_view ersatz) {
    return text == nullText ? ersatz : text;
}

constexpr bool isNullOrEmpty(std::string_view text) {
    return text.empty() || text == nullText;
}

} // namespace ombrelrules_45_0
