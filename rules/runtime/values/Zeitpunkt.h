#pragma once

#include <boost/date_time/posix_time/ptime.hpp>

namespace ombrelrules_45_0 {

/// A date of the years 1400 to 9999 and a time of day. Default-constructed it is not-a-date-time, which stands for
/// every missing or unreadable date.
using Zeitpunkt = boost::posix_time::ptime;

/// A date without a time of day.
using Kalendertag = boost::gregorian::date;

} // namespace ombrelrules_45_0
