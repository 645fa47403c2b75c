/*
 * Joins the date and time-of-day bases into one point in time. Differences are taken on the
 * combined millisecond count, while adding and subtracting both go through shift, which settles
 * the time of day first and hands whole days to the date base. Text is read and written by the two
 * bases, each doing its own half.
 */
#include "util/time/VexoDate.h"

#include "util/text/Edit.h"
#include "util/text/Split.h"

#include <boost/numeric/conversion/cast.hpp>

#include <cstdio>
#include <cstdlib>

namespace vexo::util {

VexoDate::Difference VexoDate::difference(const VexoDate& other) const {
    // The distance is split without its sign, which survives only in positive: 36 hours either way
    // give 1 day and 12 hours.
    const std::int64_t distance = std::abs(toMilliseconds() - other.toMilliseconds());
    SimpleTime rest(0, 0, 0, 0);
    rest.setFromMilliseconds(distance % millisecondsPerDay);
    return {.positive = *this >= other,
            .days = boost::numeric_cast<std::int32_t>(distance / millisecondsPerDay),
            .hours = rest.getHour(),
            .minutes = rest.getMinute(),
            .seconds = rest.getSecond(),
            .milliseconds = rest.getMillisecond()};
}

void VexoDate::add(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t hour, std::int32_t minute,
                   std::int32_t second, std::int32_t millisecond) {
    shift(dayNumber(year, month, day), SimpleTime(hour, minute, second, millisecond).toMilliseconds());
}

void VexoDate::subtract(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t hour, std::int32_t minute,
                        std::int32_t second, std::int32_t millisecond) {
    shift(-dayNumber(year, month, day), -SimpleTime(hour, minute, second, millisecond).toMilliseconds());
}

void VexoDate::shift(std::int64_t days, std::int64_t milliseconds) {
    const std::chrono::milliseconds time(SimpleTime::toMilliseconds() + milliseconds);
    // Rounding down, not towards zero, keeps the remainder within a day: 01:00 less two hours is
    // -1 hour, which carries -1 day and leaves 23:00.
    const auto carry = std::chrono::floor<std::chrono::days>(time);
    SimpleTime::setFromMilliseconds((time - carry).count());
    addDays(days + carry.count());
}

VexoDate& VexoDate::operator+=(std::int64_t days) {
    addDays(days);
    return *this;
}

std::string VexoDate::toString() const {
    return SimpleTime::toString() + ' ' + SimpleDate::toString();
}

std::string VexoDate::format(std::string_view pattern) const {
    // %c is expanded first because the bases handle only their own placeholders.
    return SimpleDate::format(SimpleTime::format(replaceAll(pattern, "%c", toString())));
}

void VexoDate::parse(std::string_view text) {
    const auto [date, time] = splitAtFirst(" ", text);
    // Parsing into a copy leaves this object unchanged if either half throws.
    VexoDate parsed = *this;
    parsed.SimpleDate::parse(date);
    parsed.SimpleTime::parse(time.empty() ? "00:00:00" : time);
    *this = parsed;
}

bool parseVexoDate(const std::string& text, VexoDate& target) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // The widths cut the digits apart: "202301" gives year 2023, month 1 and zeros. Empty input
    // returns a negative count, hence the test for less than 1.
    if (std::sscanf(text.c_str(), "%4d%2d%2d%2d%2d%2d", &year, &month, &day, &hour, &minute, &second) < 1)
        return false;
    target = {{year, month, day}, {hour, minute, second, 0}};
    return true;
}

} // namespace vexo::util
