/*
 * Turns clock readings and Windows file times into calendar fields or into seconds and
 * microseconds since 1970. Both time-of-day functions first reduce their source to microseconds
 * since that epoch and share the final split.
 */
#include "util/time/Clock.h"

namespace vexo::util {
namespace {

using namespace std::chrono;

TimeOfDay toTimeOfDay(microseconds sinceEpoch) {
    // Both parts are cut toward zero and carry the same sign: 1.5 seconds before 1970 gives -1 and
    // -500000.
    return {duration_cast<seconds>(sinceEpoch).count(), static_cast<std::int32_t>((sinceEpoch % 1s).count())};
}

TimeZone readTimeZone() {
    ::tzset();
    // tzset has to run first, since it sets the two globals. timezone counts seconds west of UTC,
    // so one hour east gives -60 minutes.
    return {static_cast<std::int32_t>(duration_cast<minutes>(seconds(::timezone)).count()), ::daylight};
}

} // namespace

std::tm toLocalTime(Instant instant) {
    // Rounding down keeps a fractional instant before 1970 in its own second.
    const std::time_t time = system_clock::to_time_t(floor<seconds>(instant));
    std::tm local{};
    ::localtime_r(&time, &local);
    return local;
}

int getTimeOfDay(TimeOfDay* time, TimeZone* zone) {
    if (time)
        *time = toTimeOfDay(duration_cast<microseconds>(system_clock::now().time_since_epoch()));
    if (zone) {
        // Read once, at the first request; later changes of the process's time zone do not show.
        static const TimeZone processZone = readTimeZone();
        *zone = processZone;
    }
    return 0;
}

int fileTimeToTimeOfDay(TimeOfDay* time, const FileTime* fileTime) {
    constexpr std::uint64_t ticksPerMicrosecond = 10;
    constexpr microseconds fileTimeEpoch = sys_days(1601y / January / 1).time_since_epoch();
    if (time && fileTime) {
        // The high half is widened before the shift, because shifting a 32-bit value by 32 is
        // undefined.
        const std::uint64_t ticks = std::uint64_t{fileTime->high} << 32 | fileTime->low;
        *time = toTimeOfDay(fileTimeEpoch + microseconds(ticks / ticksPerMicrosecond));
    }
    return 0;
}

} // namespace vexo::util
