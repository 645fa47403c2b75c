/*
 * Implements the byte-wise text helpers: replacing, splitting, joining, trimming, comparing and
 * reading numbers. They keep no state and return new strings, so the caller's text is left
 * untouched.
 */
#include "rules/runtime/text/Strings.h"

#include <boost/algorithm/string/replace.hpp>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace ombrelrules_45_0 {
namespace {

constexpr char lowerCase(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The signed result gives one order whether or not char is signed: bytes from 0x80 on are negative
// and sort before ASCII.
constexpr signed char upperCase(char c) {
    return static_cast<signed char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
}

} // namespace

std::string replaceAll(std::string_view text, std::string_view search, std::string_view replacement) {
    return boost::algorithm::replace_all_copy(std::string(text), search, replacement);
}

std::string replaceChar(std::string_view text, char search, char replacement) {
    std::string result(text);
    std::ranges::replace(result, search, replacement);
    return result;
}

std::string replaceChars(std::string_view text, std::string_view characters, std::string_view replacement) {
    std::string result;
    for (const char c : text) {
        if (contains(characters, c))
            result += replacement;
        else
            result += c;
    }
    return result;
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    // Each round cuts off one part with its separator: "a,,b" gives "a", "" and "b", and an empty
    // text gives one empty part.
    for (std::size_t end = 0; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1))
        parts.emplace_back(text.substr(0, end));
    parts.emplace_back(text);
    return parts;
}

std::string join(std::span<const std::string> parts, std::string_view separator) {
    std::string result;
    for (const std::string& part : parts) {
        // Compares addresses, not contents, so a part equal to the first one still gets its
        // separator.
        if (&part != &parts.front())
            result += separator;
        result += part;
    }
    return result;
}

std::string join(std::span<const std::string> parts, char separator) {
    return join(parts, std::string_view(&separator, 1));
}

std::string trim(std::string_view text, std::string_view characters) {
    // A text made up of nothing but `characters` passes trimRight unchanged and is then emptied by
    // trimLeft.
    return trimLeft(trimRight(text, characters), characters);
}

std::string trimLeft(std::string_view text, std::string_view characters) {
    // When nothing else is found the position is npos, and substr would throw without the limit.
    return std::string(text.substr(std::min(text.find_first_not_of(characters), text.size())));
}

std::string trimRight(std::string_view text, std::string_view characters) {
    const std::size_t last = text.find_last_not_of(characters);
    return std::string(last == std::string_view::npos ? text : text.substr(0, last + 1));
}

std::string stripQuotes(std::string_view text) {
    return text.size() < 2 ? std::string() : std::string(text.substr(1, text.size() - 2));
}

std::string toLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), lowerCase);
    return result;
}

int compareIgnoringCase(std::string_view a, std::string_view b) {
    const auto less = [](std::string_view x, std::string_view y) {
        return std::ranges::lexicographical_compare(x, y, {}, upperCase, upperCase);
    };
    return less(a, b) ? -1 : less(b, a) ? 1 : 0;
}

std::int32_t toInt(std::string_view text) {
    using Limits = std::numeric_limits<std::int32_t>;
    // The copy supplies the terminating zero that strtoll needs. Reading into 64 bits first lets
    // "3000000000" be clamped to 2147483647 rather than wrap.
    const long long number = std::strtoll(std::string(text).c_str(), nullptr, 10);
    return static_cast<std::int32_t>(std::clamp<long long>(number, Limits::min(), Limits::max()));
}

bool isBlank(std::string_view text) {
    // Each character is trimmed once, in this order, so "\t \t" is not blank: the space is exposed
    // only after the pass for spaces.
    return trim(trim(trim(trim(text, " "), "\t"), "\n"), "\r").empty();
}

} // namespace ombrelrules_45_0
