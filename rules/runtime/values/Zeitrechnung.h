#pragma once

#include "rules/runtime/values/Zeiteinheit.h"
#include "rules/runtime/values/Zeitpunkt.h"

#include <cstdint>

namespace ombrelrules_45_0 {

// Calendar arithmetic on points in time, none of which may be not-a-date-time.

/// Months and years keep the day of the month as far as the target month is long. Years, but not months, also move the
/// last day of February to the last day of February. Throws std::out_of_range when the result leaves the calendar.
Zeitpunkt addiereZeit(Zeitpunkt zeitpunkt, std::int64_t anzahl, Zeiteinheit einheit);

/// The whole units from `von` to `bis`; negative when `bis` lies before `von`.
std::int64_t differenzInEinheit(Zeitpunkt von, Zeitpunkt bis, Zeiteinheit einheit);

/// The year, the month of the year, the day of the month, and so on.
std::int64_t bestandteil(Zeitpunkt zeitpunkt, Zeiteinheit einheit);

} // namespace ombrelrules_45_0
