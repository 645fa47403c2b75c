#pragma once

#include "util/time/Clock.h"

#include <compare>
#include <string>
#include <string_view>

namespace vexo::util {

/// A time of day with milliseconds. Fields are stored unchecked; in arithmetic and comparisons an hour, minute or
/// second outside its range counts as 0.
class SimpleTime {
public:
    /// The current local time.
    SimpleTime() : SimpleTime(Instant::clock::now()) {}
    explicit SimpleTime(Instant instant);
    SimpleTime(std::int32_t hour, std::int32_t minute, std::int32_t second, std::int32_t millisecond)
        : m_hour(hour), m_minute(minute), m_second(second), m_millisecond(millisecond) {}

    void setNow() { *this = {}; }

    std::int32_t getHour() const { return m_hour; }
    std::int32_t getMinute() const { return m_minute; }
    std::int32_t getSecond() const { return m_second; }
    std::int32_t getMillisecond() const { return m_millisecond; }

    void setHour(std::int32_t hour) { m_hour = hour; }
    void setMinute(std::int32_t minute) { m_minute = minute; }
    void setSecond(std::int32_t second) { m_second = second; }
    void setMillisecond(std::int32_t millisecond) { m_millisecond = millisecond; }

    /// The time since midnight.
    std::int64_t toMilliseconds() const;
    std::int32_t toSeconds() const;

    /// A count that does not lie within a day gives midnight.
    void setFromMilliseconds(std::int64_t count);
    void setFromSeconds(std::uint32_t count);

    /// Returns the whole days carried.
    std::int32_t addTime(std::int32_t hour, std::int32_t minute, std::int32_t second, std::int32_t millisecond);

    /// Sets the *distance* between the two times: 10:00 minus 11:30 is 01:30. Returns the whole days of the
    /// difference, negative when the argument was the larger.
    std::int32_t subtractTime(std::int32_t hour, std::int32_t minute, std::int32_t second, std::int32_t millisecond);

    SimpleTime& operator+=(const SimpleTime& other);
    SimpleTime& operator-=(const SimpleTime& other);
    SimpleTime operator+(const SimpleTime& other) const { return SimpleTime(*this) += other; }
    SimpleTime operator-(const SimpleTime& other) const { return SimpleTime(*this) -= other; }

    bool operator==(const SimpleTime& other) const { return toMilliseconds() == other.toMilliseconds(); }
    std::strong_ordering operator<=>(const SimpleTime& other) const {
        return toMilliseconds() <=> other.toMilliseconds();
    }

    /// "14:05:09"
    std::string toString() const;

    /// Replaces %H (14), %I (02), %M (05), %S (09), %X (milliseconds, 007), %p (pm), %r (02:05:09 pm), %R (14:05)
    /// and %T (14:05:09).
    std::string format(std::string_view pattern) const;

    /// Reads "14:05:09". Throws boost::bad_lexical_cast and stays unchanged when a field is missing or not a number.
    void parse(std::string_view text);

private:
    std::int32_t m_hour;
    std::int32_t m_minute;
    std::int32_t m_second;
    std::int32_t m_millisecond;
};

} // namespace vexo::util
