#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>

namespace vexo::util {

using Instant = std::chrono::system_clock::time_point;

inline constexpr std::int64_t millisecondsPerDay = 86'400'000;

/// The instant on the local calendar and clock.
std::tm toLocalTime(Instant instant);

/// The time since 1 January 1970, UTC.
struct TimeOfDay {
    std::int64_t seconds = 0;
    std::int32_t microseconds = 0;
};

struct TimeZone {
    std::int32_t minutesWest = 0;
    std::int32_t hasDaylightSaving = 0;
};

/// A Windows file time: the halves of a count of 100 nanoseconds since 1 January 1601, UTC.
struct FileTime {
    std::uint32_t low = 0;
    std::uint32_t high = 0;
};

/// Fills whichever argument is not null, and returns 0.
int getTimeOfDay(TimeOfDay* time, TimeZone* zone);

/// Does nothing when either argument is null. Returns 0.
int fileTimeToTimeOfDay(TimeOfDay* time, const FileTime* fileTime);

} // namespace vexo::util
