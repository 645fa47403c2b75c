#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Number texts in German notation: an optional sign, digits and a decimal comma. White space around the text and behind
// the sign is ignored, and a "+" is dropped, except by `groupThousands`.

namespace vexo::util {

/// The text without one leading sign.
std::string stripSign(std::string_view text);

/// Like `stripSign`, but "0" when nothing remains.
std::string unsignedPart(std::string_view text);

/// " +0042 " gives "0042", "- 5" gives "-5", the empty text "0".
std::string normaliseInteger(std::string_view text);

/// The unsigned part with zeros in front, up to the width.
std::string padDigits(std::string_view text, std::size_t width);

/// Like `padDigits`, with a minus sign in front that does not count towards the width: "-005".
std::string padInteger(std::string_view text, std::size_t width);

/// Drops superfluous leading zeros: "007,50" gives "7,50", "-00,25" gives "-0,25", ",5" stays.
std::string normaliseDecimal(std::string_view text);

/// Makes the number begin with a digit: "-,5" gives "-0,5". A blank text gives the empty text.
std::string normaliseNumberText(std::string_view text);

/// "1234567,891" gives "1.234.567,891". Throws std::out_of_range for the empty text.
std::string groupThousands(std::string_view text);

/// Not blank, and nothing but digits and at most one comma behind the sign. A sign or a comma alone passes.
bool isDecimalText(std::string_view text);

/// At least one digit, and nothing else, behind the sign.
bool isIntegerText(std::string_view text);

/// A decimal text with exactly two digits behind its comma.
bool hasTwoDecimals(std::string_view text);

/// The decimal point of the global locale.
std::string localeDecimalPoint();

// The value of a decimal text; 0 for any other text.

double parseLocaleDouble(std::string_view text);
/// Infinite beyond the range of float.
float parseLocaleFloat(std::string_view text);
/// Cuts the fraction off and clamps to the type's range.
std::int64_t parseLocaleInt64(std::string_view text);

namespace utf8str {

/// The sum of the text's digits; other characters are ignored.
int digitSum(std::string_view text);

} // namespace utf8str
} // namespace vexo::util
