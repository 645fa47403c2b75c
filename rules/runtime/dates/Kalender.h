#pragma once

#include "rules/runtime/values/Zeitpunkt.h"

#include <cstdint>

namespace ombrelrules_45_0 {

/// The year of a point in time that is given none.
inline constexpr std::uint16_t standardJahr = 1970;

/// 1 for a leap year, else 0.
constexpr std::int32_t schalttagImJahr(std::int32_t jahr) {
    return jahr % 400 == 0 || (jahr % 4 == 0 && jahr % 100 != 0) ? 1 : 0;
}

/// Whether that month has that day. The year only decides about 29 February and may be any number.
bool istTagGueltig(std::int64_t tag, std::int64_t monat, std::int32_t jahr);

Kalendertag monatsende(Kalendertag tag);

/// The latest year with these last two digits that does not lie in the future.
std::int32_t vierstelligesJahr(std::int32_t zweistelligesJahr);

/// That day at 00:00; not-a-date-time when the years 1400 to 9999 have no such day.
Zeitpunkt datumAusTagMonatJahr(std::int64_t tag, std::int64_t monat, std::int64_t jahr);

/// That time on 1 January 1970; not-a-date-time when a day has no such time.
Zeitpunkt uhrzeitAusStundeMinuteSekunde(std::int64_t stunde, std::int64_t minute, std::int64_t sekunde);

/// The date of the first at the time of day of the second; not-a-date-time when either is.
Zeitpunkt datumMitUhrzeit(Zeitpunkt datum, Zeitpunkt uhrzeit);

} // namespace ombrelrules_45_0
