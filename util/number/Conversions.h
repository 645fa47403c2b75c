#pragma once

#include <array>
#include <charconv>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

// Numbers and truth values to and from text, whatever the locale. Floating-point texts have a decimal comma.
// Each `parseX` throws boost::bad_lexical_cast (a std::bad_cast) where `toX` returns the fallback.

namespace vexo::util {

/// Integers as plain decimal text; "true" or "false"; a float with 4 and a double with 13 significant digits.
template <typename T>
requires std::is_arithmetic_v<T> std::string toString(const T& value) {
    std::array<char, std::numeric_limits<T>::digits10 + 2> buffer;
    return {buffer.data(), std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr};
}

template <>
std::string toString(const bool& value);
template <>
std::string toString(const float& value);
template <>
std::string toString(const double& value);

/// Two hexadecimal digits for each byte of the type, without a prefix.
template <std::unsigned_integral T>
std::string toHexString(T value, bool upperCase) {
    const std::string_view digits = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string text(2 * sizeof(T), '0');
    for (auto digit = text.rbegin(); value != 0; value /= digits.size())
        *digit++ = digits[value % digits.size()];
    return text;
}

/// The value rounded to that many decimals, as "%.*f" does, with a decimal comma.
std::string formatFixed(double value, int decimals);

// Integers: an optional sign ("+" only for the unsigned types), decimal digits, no blanks, within the type's range.

std::int32_t parseInt(std::string_view text);
std::uint32_t parseUInt(std::string_view text);
std::uint64_t parseUInt64(std::string_view text);

std::int32_t toInt(std::string_view text, std::int32_t fallback);
std::int32_t toLong(std::string_view text, std::int32_t fallback);
std::int64_t toInt64(std::string_view text, std::int64_t fallback);
std::uint32_t toUInt(std::string_view text, std::uint32_t fallback);
std::uint64_t toUInt64(std::string_view text, std::uint64_t fallback);

// Floating point: decimal comma or point, an optional exponent, white space around it, no thousands separators.

double parseDouble(std::string_view text);
float parseFloat(std::string_view text);

double toDouble(std::string_view text, double fallback);
float toFloat(std::string_view text, float fallback);

// Truth values, in any case but without blanks: true, yes, ja, ok, 1 and false, no, nein, 0.

bool parseBool(std::string_view text);
bool toBool(std::string_view text, bool fallback);
bool isTrue(std::string_view text);

} // namespace vexo::util
