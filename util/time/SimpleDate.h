#pragma once

#include "util/time/Clock.h"

#include <compare>
#include <string>
#include <string_view>

namespace vexo::util {

/// A date of the proleptic Gregorian calendar. Fields are stored unchecked: 31.02. prints as it is, and in arithmetic
/// counts on into March. The calendar begins on 01.01.0001, day number 1; arithmetic does not go back beyond it.
class SimpleDate {
public:
    /// The current local date.
    SimpleDate() : SimpleDate(Instant::clock::now()) {}
    explicit SimpleDate(Instant instant);
    SimpleDate(std::int32_t year, std::int32_t month, std::int32_t day) : m_year(year), m_month(month), m_day(day) {}

    void setToday() { *this = {}; }

    /// Never true for a year below 1.
    static bool isLeapYear(std::int32_t year);
    static std::int32_t daysBeforeMonth(std::int32_t month, std::int32_t year);
    /// A year or month below 1 counts as 1, so (0, 0, n) gives n.
    static std::int64_t dayNumber(std::int32_t year, std::int32_t month, std::int32_t day);

    std::int32_t getYear() const { return m_year; }
    std::int32_t getMonth() const { return m_month; }
    std::int32_t getDay() const { return m_day; }

    void setYear(std::int32_t year) { m_year = year; }
    void setMonth(std::int32_t month) { m_month = month; }
    void setDay(std::int32_t day) { m_day = day; }

    std::int64_t getDayNumber() const { return dayNumber(m_year, m_month, m_day); }
    std::int32_t getDayOfYear() const { return daysBeforeMonth(m_month, m_year) + m_day; }

    /// The day number in milliseconds.
    std::int64_t toMilliseconds() const { return getDayNumber() * millisecondsPerDay; }
    void setFromMilliseconds(std::int64_t count) { setDayNumber(count / millisecondsPerDay); }

    void addDays(std::int64_t days) { setDayNumber(getDayNumber() + days); }
    void subtractDays(std::int64_t days) { addDays(-days); }

    /// Moves the date by the `dayNumber` of the arguments, not by calendar years and months.
    void add(std::int32_t year, std::int32_t month, std::int32_t day) { addDays(dayNumber(year, month, day)); }
    void subtract(std::int32_t year, std::int32_t month, std::int32_t day) {
        subtractDays(dayNumber(year, month, day));
    }

    SimpleDate& operator+=(std::int64_t days);
    SimpleDate& operator-=(std::int64_t days) { return *this += -days; }
    SimpleDate& operator+=(const SimpleDate& other) { return *this += other.getDayNumber(); }
    SimpleDate& operator-=(const SimpleDate& other) { return *this -= other.getDayNumber(); }
    SimpleDate operator+(std::int64_t days) const { return SimpleDate(*this) += days; }
    SimpleDate operator-(std::int64_t days) const { return SimpleDate(*this) -= days; }
    SimpleDate operator+(const SimpleDate& other) const { return SimpleDate(*this) += other; }
    SimpleDate operator-(const SimpleDate& other) const { return SimpleDate(*this) -= other; }

    bool operator==(const SimpleDate& other) const { return getDayNumber() == other.getDayNumber(); }
    std::strong_ordering operator<=>(const SimpleDate& other) const { return getDayNumber() <=> other.getDayNumber(); }

    /// "05.03.2024"
    std::string toString() const;

    /// Replaces %d (05), %m (03), %e (the *month* without a zero, 3), %y (24), %Y (2024), %C (20), %D (05.03.24) and
    /// %F (05.03.2024).
    std::string format(std::string_view pattern) const;

    /// Reads "5.3.2024". Throws boost::bad_lexical_cast and stays unchanged when a field is missing or not a number.
    void parse(std::string_view text);

private:
    void setDayNumber(std::int64_t number);

    std::int32_t m_year;
    std::int32_t m_month;
    std::int32_t m_day;
};

} // namespace vexo::util
