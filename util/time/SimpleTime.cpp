/*
 * Converts a time of day to and from a count of milliseconds and does its arithmetic on that
 * count. Out-of-range hours, minutes and seconds count as 0 in the conversion, while text output
 * uses the fields as stored. Addition and subtraction bring the result back into one day before
 * storing it.
 */
#include "util/time/SimpleTime.h"

#include "util/text/Split.h"
#include "util/text/Substring.h"
#include "util/time/Placeholders.h"

#include <cstdlib>

namespace vexo::util {
namespace {

using detail::padded;

constexpr std::int32_t hoursPerDay = 24;
constexpr std::int32_t minutesPerHour = 60;
constexpr std::int32_t secondsPerMinute = 60;
constexpr std::int64_t millisecondsPerSecond = 1000;
constexpr std::int32_t noon = 12;

std::int32_t zeroUnlessBelow(std::int32_t limit, std::int32_t value) {
    // An excessive value becomes 0 rather than the limit: hour 24 counts as 0, not as 23.
    return value >= 0 && value < limit ? value : 0;
}

std::int32_t onTwelveHourClock(std::int32_t hour) {
    // Hour 0 becomes 12 and 13 becomes 1, while 12 stays.
    return hour == 0 ? noon : hour > noon ? hour - noon : hour;
}

} // namespace

SimpleTime::SimpleTime(Instant instant) {
    using namespace std::chrono;
    const std::tm local = toLocalTime(instant);
    // Measured from the second rounded down, the fraction lies between 0 and 999 even before 1970.
    const auto fraction = duration_cast<milliseconds>(instant - floor<seconds>(instant));
    *this = {local.tm_hour, local.tm_min, local.tm_sec, static_cast<std::int32_t>(fraction.count())};
}

std::int64_t SimpleTime::toMilliseconds() const {
    // The milliseconds are added as stored, without the range check that toSeconds applies to the
    // other fields.
    return toSeconds() * millisecondsPerSecond + m_millisecond;
}

std::int32_t SimpleTime::toSeconds() const {
    const std::int32_t minutes =
        zeroUnlessBelow(hoursPerDay, m_hour) * minutesPerHour + zeroUnlessBelow(minutesPerHour, m_minute);
    // 01:02:03 gives 62 * 60 + 3 = 3723; the largest result is 86399.
    return minutes * secondsPerMinute + zeroUnlessBelow(secondsPerMinute, m_second);
}

void SimpleTime::setFromMilliseconds(std::int64_t count) {
    // A count outside the day gives midnight and is not wrapped, so callers that want wrapping
    // must take the remainder first. 3723004 gives 01:02:03 and 4 milliseconds.
    const std::chrono::hh_mm_ss time(std::chrono::milliseconds(count >= 0 && count < millisecondsPerDay ? count : 0));
    m_hour = static_cast<std::int32_t>(time.hours().count());
    m_minute = static_cast<std::int32_t>(time.minutes().count());
    m_second = static_cast<std::int32_t>(time.seconds().count());
    m_millisecond = static_cast<std::int32_t>(time.subseconds().count());
}

void SimpleTime::setFromSeconds(std::uint32_t count) {
    // The constant is 64 bits wide, so the product cannot overflow; from 86400 seconds on the
    // result is midnight.
    setFromMilliseconds(count * millisecondsPerSecond);
}

std::int32_t SimpleTime::addTime(std::int32_t hour, std::int32_t minute, std::int32_t second,
                                 std::int32_t millisecond) {
    const std::int64_t sum = toMilliseconds() + SimpleTime(hour, minute, second, millisecond).toMilliseconds();
    // 23:30 plus 01:00 makes 88200000 ms: the remainder of 1800000 is stored as 00:30, and the
    // quotient 1 is returned as the days carried.
    setFromMilliseconds(sum % millisecondsPerDay);
    return static_cast<std::int32_t>(sum / millisecondsPerDay);
}

std::int32_t SimpleTime::subtractTime(std::int32_t hour, std::int32_t minute, std::int32_t second,
                                      std::int32_t millisecond) {
    const std::int64_t difference = toMilliseconds() - SimpleTime(hour, minute, second, millisecond).toMilliseconds();
    // Stores the distance between the two times, whichever is later: 01:00 minus 03:00 gives
    // 02:00, not 23:00. The quotient below is cut toward zero and is 0 in this case.
    setFromMilliseconds(std::abs(difference) % millisecondsPerDay);
    return static_cast<std::int32_t>(difference / millisecondsPerDay);
}

SimpleTime& SimpleTime::operator+=(const SimpleTime& other) {
    // The carried days are dropped, so 23:00 plus 02:00 is just 01:00. The fields are passed by
    // value, which lets a time be added to itself.
    addTime(other.m_hour, other.m_minute, other.m_second, other.m_millisecond);
    return *this;
}

SimpleTime& SimpleTime::operator-=(const SimpleTime& other) {
    subtractTime(other.m_hour, other.m_minute, other.m_second, other.m_millisecond);
    return *this;
}

std::string SimpleTime::toString() const {
    return padded(m_hour) + ':' + padded(m_minute) + ':' + padded(m_second);
}

std::string SimpleTime::format(std::string_view pattern) const {
    // 00:05 comes out as 12:05 am and 13:05 as 01:05 pm.
    const std::string hour12 = padded(onTwelveHourClock(m_hour));
    const std::string halfOfDay = m_hour < noon ? "am" : "pm";
    // As the replacements run in sequence, no value may contain a percent sign followed by a
    // placeholder letter; digits, colons, a space and am or pm do not.
    const std::initializer_list<detail::Placeholder> placeholders = {
        {"%H", padded(m_hour)},
        {"%I", hour12},
        {"%M", padded(m_minute)},
        {"%p", halfOfDay},
        {"%r", hour12 + ':' + padded(m_minute) + ':' + padded(m_second) + ' ' + halfOfDay},
        {"%R", padded(m_hour) + ':' + padded(m_minute)},
        {"%S", padded(m_second)},
        {"%T", toString()},
        {"%X", padded(m_millisecond, 3)},
    };
    return detail::fillPlaceholders(pattern, placeholders);
}

void SimpleTime::parse(std::string_view text) {
    std::string rest(text);
    // Reading from the right allows other text in front: "05.03.2024 13:05:09" gives up 09, then
    // 05, and the last two characters of the rest are the hour 13. The fields are assigned only
    // after all three were read, so an exception on the way leaves the time unchanged.
    const std::int32_t second = parseInt(takeLastToken(rest, ":"));
    const std::int32_t minute = parseInt(takeLastToken(rest, ":"));
    const std::int32_t hour = parseInt(utf8str::right(rest, 2));
    *this = {hour, minute, second, 0};
}

} // namespace vexo::util
