#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace ombrelrules_45_0 {

// Dates of a fixed width, as identification numbers contain them. A format is made of "dd", "MM" and "yy" or "yyyy".

/// Whether the text is as long as the format and names an existing day, or month. Without a year there is no
/// 29 February; two digits of a year are read by `vierstelligesJahr`.
bool istGueltigesDatum(std::string_view text, std::string_view format);

/// Where the part begins in the format, or `npos`. Throws std::invalid_argument for any but the four parts.
std::size_t positionImFormat(std::string_view format, std::string_view teil);

/// The number in that piece of the text; -1 when the piece lies outside it.
/// Throws boost::bad_lexical_cast when the piece is no number.
std::int32_t zahlAnPosition(std::string_view text, std::size_t position, std::size_t laenge);

} // namespace ombrelrules_45_0
