#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

// The arithmetic that check digits are made of. A text of `ziffern` holds digits only. Weights apply from its
// first digit on; digits without a weight, and weights without a digit, do not count.

namespace ombrelrules_45_0 {

using Gewichte = std::span<const std::int32_t>;

/// These three throw std::domain_error for a negative number.
std::int32_t letzteZiffer(std::int32_t n);
std::int32_t quersumme(std::int32_t n);
/// The digit sum, taken until one digit is left.
std::int32_t einstelligeQuersumme(std::int32_t n);

/// What `summe` lacks to be a multiple of `modul`: 0 to `modul` - 1.
constexpr std::int32_t ergaenzung(std::int32_t summe, std::int32_t modul) {
    return (modul - summe % modul) % modul;
}

/// The sum of digit times weight.
std::int32_t gewichteteSumme(std::string_view ziffern, Gewichte gewichte);
std::int32_t gewichteteSumme(std::string_view ziffern, std::initializer_list<std::int32_t> gewichte);

/// The sum of the digit sums of digit times weight.
std::int32_t gewichteteQuersummen(std::string_view ziffern, Gewichte gewichte);

/// The remainder of a number of any length.
std::int32_t moduloZiffernfolge(std::string_view ziffern, std::int32_t divisor);

/// The check digit that Luhn's algorithm appends.
std::int32_t luhnPruefziffer(std::string_view ziffern);

/// Whether the last digit is the Luhn check digit of the others, of which there is at least one.
bool pruefeLuhn(std::string_view ziffern);

/// The same by ISO 7064 MOD 11,10.
bool pruefeMod11_10(std::string_view ziffern);

/// ISO 7064 MOD 97-10 over digits, letters of either case (10 to 35), '+' (36) and '*' (37).
/// False when the text holds anything else.
bool pruefeMod97_10(std::string_view text);

// The methods that the Länder use for tax numbers.

bool pruefe11erVerfahren(std::string_view ziffern, std::int32_t pruefziffer, Gewichte gewichte);
bool pruefe11erVerfahrenNRW(std::string_view ziffern, std::int32_t pruefziffer, Gewichte gewichte);
bool pruefeModifiziertes11erVerfahren(std::string_view ziffern, std::int32_t pruefziffer, Gewichte gewichte);
/// Only the digits that have a summand count.
bool pruefe2erVerfahren(std::string_view ziffern, std::int32_t pruefziffer, Gewichte gewichte, Gewichte summanden);

} // namespace ombrelrules_45_0
