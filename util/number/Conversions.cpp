/*
 * Turns numbers and truth values into text and back with std::to_chars and std::from_chars, which
 * ignore the locale. Floating-point output runs through `withDecimalComma`. Input runs through
 * `read`, which is chosen by type and gives an empty optional for text it can't take; `parse`
 * turns that into an exception, the `toX` functions into their fallback. A change to `read`
 * therefore alters both families at once.
 */
#include "util/number/Conversions.h"

#include "util/number/NumberText.h"
#include "util/text/Case.h"

#include <boost/lexical_cast/bad_lexical_cast.hpp>

#include <algorithm>
#include <optional>

namespace vexo::util {
namespace {

std::string withDecimalComma(double value, std::chars_format notation, int precision) {
    // The longest text is the largest double in fixed notation: 309 digits, a sign and a point, so
    // 311 characters besides the decimals. The sum here gives 308 + 4, because sizeof counts the
    // terminator too. The conversion can't run out of room, which is why its error code is not
    // looked at.
    constexpr int longestWithoutDecimals = std::numeric_limits<double>::max_exponent10 + sizeof "-1.";
    std::string text(static_cast<std::size_t>(precision) + longestWithoutDecimals, '\0');
    const char* end = std::to_chars(text.data(), text.data() + text.size(), value, notation, precision).ptr;
    text.resize(static_cast<std::size_t>(end - text.data()));
    std::ranges::replace(text, '.', ',');
    return text;
}

template <typename T>
std::optional<T> readWhole(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Both tests are needed: "12a" converts without an error but stops at the "a", while an empty
    // or overflowing text reports an error.
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

template <std::integral T>
std::optional<T> read(std::string_view text) {
    // std::from_chars takes no "+", so it is dropped here, but not in front of a minus, or "+-5"
    // would pass as -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    return readWhole<T>(text);
}

template <std::floating_point T>
std::optional<T> read(std::string_view text) {
    // "1.234,5" becomes "1.234.5" and is refused at its second point, while "1.234" is read as
    // 1.234. The zero put in front of "inf" or "nan" makes those fail too.
    std::string normalised = normaliseNumberText(text);
    std::ranges::replace(normalised, ',', '.');
    return readWhole<T>(normalised);
}

template <>
std::optional<bool> read<bool>(std::string_view text) {
    const std::string word = utf8str::toLower(text);
    if (word == "true" || word == "yes" || word == "ja" || word == "ok" || word == "1")
        return true;
    if (word == "false" || word == "no" || word == "nein" || word == "0")
        return false;
    return std::nullopt;
}

template <typename T>
T parse(std::string_view text) {
    if (const std::optional<T> value = read<T>(text))
        return *value;
    throw boost::bad_lexical_cast(typeid(std::string), typeid(T));
}

} // namespace

template <>
std::string toString(const bool& value) {
    return value ? "true" : "false";
}

template <>
std::string toString(const float& value) {
    // General notation drops trailing zeros and turns to an exponent from five integer digits on:
    // 0.1 gives "0,1", 12346 gives "1,235e+04".
    constexpr int significantDigits = 4;
    return withDecimalComma(value, std::chars_format::general, significantDigits);
}

template <>
std::string toString(const double& value) {
    constexpr int significantDigits = 13;
    return withDecimalComma(value, std::chars_format::general, significantDigits);
}

std::string formatFixed(double value, int decimals) {
    // As with printf, a negative precision counts as not given: 2.5 with -1 gives "2,500000".
    constexpr int printfDefault = 6;
    return withDecimalComma(value, std::chars_format::fixed, decimals < 0 ? printfDefault : decimals);
}

std::int32_t parseInt(std::string_view text) {
    return parse<std::int32_t>(text);
}

std::uint32_t parseUInt(std::string_view text) {
    return parse<std::uint32_t>(text);
}

std::uint64_t parseUInt64(std::string_view text) {
    return parse<std::uint64_t>(text);
}

double parseDouble(std::string_view text) {
    return parse<double>(text);
}

float parseFloat(std::string_view text) {
    return parse<float>(text);
}

bool parseBool(std::string_view text) {
    return parse<bool>(text);
}

std::int32_t toInt(std::string_view text, std::int32_t fallback) {
    return read<std::int32_t>(text).value_or(fallback);
}

std::int32_t toLong(std::string_view text, std::int32_t fallback) {
    return toInt(text, fallback);
}

std::int64_t toInt64(std::string_view text, std::int64_t fallback) {
    return read<std::int64_t>(text).value_or(fallback);
}

std::uint32_t toUInt(std::string_view text, std::uint32_t fallback) {
    return read<std::uint32_t>(text).value_or(fallback);
}

std::uint64_t toUInt64(std::string_view text, std::uint64_t fallback) {
    return read<std::uint64_t>(text).value_or(fallback);
}

double toDouble(std::string_view text, double fallback) {
    return read<double>(text).value_or(fallback);
}

float toFloat(std::string_view text, float fallback) {
    return read<float>(text).value_or(fallback);
}

bool toBool(std::string_view text, bool fallback) {
    return read<bool>(text).value_or(fallback);
}

bool isTrue(std::string_view text) {
    return toBool(text, false);
}

} // namespace vexo::util
