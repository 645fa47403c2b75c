#pragma once

#include "rules/runtime/dates/DatumMitFormat.h"
#include "rules/runtime/values/Zeitpunkt.h"

#include <cstdint>
#include <map>

namespace ombrelrules_45_0 {

/// The number that the text gives for each of the format's letters; empty when the text does not fit the format.
std::map<char, std::uint16_t> werteDesDatums(const DatumMitFormat& datum);

/// Whether the text has the shape of the format. The date need not exist.
bool istParsebar(const DatumMitFormat& datum);

// In all of the following, a part that the format lacks is taken from 1970-01-01 00:00:00.

/// Throws std::runtime_error when the text does not fit or names no existing date and time.
Zeitpunkt parseDatumStreng(const DatumMitFormat& datum);

/// A text that does not fit reads as 1970-01-01. Throws std::out_of_range when it fits but the date does not exist.
Zeitpunkt parseDatumTolerant(const DatumMitFormat& datum);

/// Not-a-date-time when the text does not fit or the date does not exist.
Zeitpunkt parseDatum(const DatumMitFormat& datum);
/// The same, in `jahr` when the format has no year.
Zeitpunkt parseDatum(DatumMitFormat datum, std::int32_t jahr);

} // namespace ombrelrules_45_0
