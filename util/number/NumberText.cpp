/*
 * Takes number texts apart into a minus sign and an unsigned rest, works on the rest and joins the
 * two again. `minusOf` and `stripSign` do the splitting for nearly all functions here;
 * `groupThousands` works on the text as it stands. The `parseLocale` functions first ask
 * `isDecimalText`, so that other texts end as 0 before any conversion is tried.
 */
#include "util/number/NumberText.h"

#include "util/number/Conversions.h"
#include "util/text/Edit.h"
#include "util/text/Search.h"
#include "util/text/Split.h"
#include "util/text/Substring.h"
#include "util/text/Trim.h"

#include <algorithm>
#include <cstdlib>
#include <locale>
#include <stdexcept>

namespace vexo::util {
namespace {

bool startsWithSign(std::string_view text) {
    return text.starts_with('+') || text.starts_with('-');
}

/// "-" or nothing.
std::string minusOf(std::string_view text) {
    return trimLeft(text).starts_with('-') ? "-" : "";
}

} // namespace

std::string stripSign(std::string_view text) {
    const std::string trimmed = trim(text);
    // Only one sign goes: "--5" gives "-5", which the digit checks further down then refuse.
    return startsWithSign(trimmed) ? trimLeft(trimmed.substr(1)) : trimmed;
}

std::string unsignedPart(std::string_view text) {
    const std::string part = stripSign(text);
    return part.empty() ? "0" : part;
}

std::string normaliseInteger(std::string_view text) {
    return minusOf(text) + unsignedPart(text);
}

std::string padDigits(std::string_view text, std::size_t width) {
    return utf8str::padLeft(unsignedPart(text), width, '0');
}

std::string padInteger(std::string_view text, std::size_t width) {
    return minusOf(text) + padDigits(text, width);
}

std::string normaliseDecimal(std::string_view text) {
    const std::string part = unsignedPart(text);
    const std::string significant = trimLeft(part, "0");
    // A zero comes back only where the stripping took the last one before the comma or the end:
    // "00,25" leaves ",25" and "000" leaves nothing. ",5" had none, so it stays.
    const bool needsOneZero = part.starts_with('0') && (significant.empty() || significant.starts_with(','));
    return minusOf(text) + (needsOneZero ? "0" : "") + significant;
}

std::string normaliseNumberText(std::string_view text) {
    // This has to come first, since `unsignedPart` would turn a blank text into "0". It also never
    // returns an empty text, so `front` below has a character to look at.
    if (trim(text).empty())
        return {};
    const std::string part = unsignedPart(text);
    return minusOf(text) + (utf8str::isDigit(part.front()) ? "" : "0") + part;
}

std::string groupThousands(std::string_view text) {
    constexpr std::size_t groupSize = 3;
    if (text.empty())
        throw std::out_of_range("invalid string position");

    const std::size_t integerBegin = startsWithSign(text) ? 1 : 0;
    // Without a comma `rfind` gives npos, and the minimum makes the integer part reach to the end.
    const std::size_t integerEnd = std::min(text.rfind(','), text.size());
    const std::u32string digits = utf8str::decode(text.substr(integerBegin, integerEnd - integerBegin));

    std::string grouped(text.substr(0, integerBegin));
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A point goes where a multiple of three digits is still to come: with seven digits before
        // the second and the fifth. The test for `i > 0` keeps "123" from becoming ".123".
        if (i > 0 && (digits.size() - i) % groupSize == 0)
            grouped += '.';
        utf8str::appendChar(grouped, digits[i]);
    }
    grouped += text.substr(integerEnd);
    return grouped;
}

bool isDecimalText(std::string_view text) {
    const std::string part = stripSign(text);
    // The blank test is needed because an empty part would pass both of the others.
    return !trim(text).empty() && part.find_first_not_of("0123456789,") == npos && countChar(part, ',') <= 1;
}

bool isIntegerText(std::string_view text) {
    const std::string part = stripSign(text);
    return !part.empty() && std::ranges::all_of(part, utf8str::isDigit);
}

bool hasTwoDecimals(std::string_view text) {
    // Trimming keeps a blank behind the number from being counted as a decimal.
    return isDecimalText(text) && splitAtFirst(",", trim(text)).after.size() == 2;
}

std::string localeDecimalPoint() {
    return {std::use_facet<std::numpunct<char>>(std::locale()).decimal_point()};
}

double parseLocaleDouble(std::string_view text) {
    return isDecimalText(text) ? toDouble(text, 0.0) : 0.0;
}

float parseLocaleFloat(std::string_view text) {
    static_assert(std::numeric_limits<float>::is_iec559, "Narrowing has to overflow to infinity");
    // A one with 39 zeros still fits a double and becomes infinite here, whereas `toFloat` would
    // return its fallback.
    return static_cast<float>(parseLocaleDouble(text));
}

std::int64_t parseLocaleInt64(std::string_view text) {
    // `normaliseInteger` closes the gap in "- 5,9", at which strtoll would stop, so the result is
    // -5. The clamping is done by strtoll.
    return isDecimalText(text) ? std::strtoll(normaliseInteger(textBefore(text, ",")).c_str(), nullptr, 10) : 0;
}

int utf8str::digitSum(std::string_view text) {
    int sum = 0;
    for (const char digit : keepDigits(text))
        sum += digit - '0';
    return sum;
}

} // namespace vexo::util
