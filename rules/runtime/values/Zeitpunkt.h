#pragma once

#include <boost/date_time/posix_time/ptime.hpp>

#include <cstdint>

namespace ombrelrules_45_0 {

inline constexpr std::int32_t erstesJahr = 1400;
inline constexpr std::int32_t letztesJahr = 9999;

/// A date within these years and a time of day. Default-constructed it is not-a-date-time, which stands for
/// every missing or unreadable date.
using Zeitpunkt = boost::posix_time::ptime;

/// A date without a time of day.
using Kalendertag = boost::gregorian::date;

} // namespace ombrelrules_45_0
