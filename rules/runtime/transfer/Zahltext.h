#pragma once

#include "rules/runtime/values/RationalNumber.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace ombrelrules_45_0 {

// Numbers as field values. Where a text is searched for its decimal separator, '.' goes before ','.

/// Invalid when the number is too long.
RationalNumber leseZahl(std::string_view text, char trenner);

/// Rounded half away from zero to exactly that many places after a comma.
/// Throws std::runtime_error when the number is invalid, or too long with these places.
std::string schreibeZahl(const RationalNumber& zahl, std::size_t stellen);

/// Pads with zeros to at least that many places. A whole number gets `trenner`, if it gets any places.
std::string fuelleNachkommastellen(std::string text, std::size_t stellen, char trenner);

/// Removes trailing zeros beyond that many places, and a separator that has none left.
std::string kuerzeNachkommastellen(std::string text, std::size_t stellen);

} // namespace ombrelrules_45_0
