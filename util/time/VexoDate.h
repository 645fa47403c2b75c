#pragma once

#include "util/time/SimpleDate.h"
#include "util/time/SimpleTime.h"

namespace vexo::util {

/// A date and a time of day in local time, without a time zone.
class VexoDate : public SimpleDate, public SimpleTime {
public:
    struct Difference {
        bool positive; ///< The first point in time is not earlier than the second.
        std::int32_t days;
        std::int32_t hours;
        std::int32_t minutes;
        std::int32_t seconds;
        std::int32_t milliseconds;

        bool operator==(const Difference&) const = default;
    };

    /// The current local date and time.
    VexoDate() : VexoDate(Instant::clock::now()) {}
    explicit VexoDate(Instant instant) : SimpleDate(instant), SimpleTime(instant) {}
    VexoDate(const SimpleDate& date, const SimpleTime& time) : SimpleDate(date), SimpleTime(time) {}
    explicit VexoDate(std::string_view text) : VexoDate() { parse(text); }

    void setNow() { *this = {}; }

    std::int64_t toMilliseconds() const { return SimpleDate::toMilliseconds() + SimpleTime::toMilliseconds(); }

    /// This minus the other. Throws boost::numeric::bad_numeric_cast when the days do not fit.
    Difference difference(const VexoDate& other) const;

    /// Moves by the time, carrying or borrowing days, and by the `dayNumber` of year, month and day.
    void add(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t hour, std::int32_t minute,
             std::int32_t second, std::int32_t millisecond);
    void subtract(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t hour, std::int32_t minute,
                  std::int32_t second, std::int32_t millisecond);

    VexoDate& operator+=(std::int64_t days);
    VexoDate& operator-=(std::int64_t days) { return *this += -days; }
    VexoDate operator+(std::int64_t days) const { return VexoDate(*this) += days; }
    VexoDate operator-(std::int64_t days) const { return VexoDate(*this) -= days; }

    bool operator==(const VexoDate& other) const { return toMilliseconds() == other.toMilliseconds(); }
    std::strong_ordering operator<=>(const VexoDate& other) const {
        return toMilliseconds() <=> other.toMilliseconds();
    }

    /// Time first: "14:05:09 31.01.2023".
    std::string toString() const;

    /// Replaces %c by `toString`, and the placeholders of both bases.
    std::string format(std::string_view pattern) const;

    /// Date first: "31.01.2023 14:05:09", or the date alone for midnight. Throws boost::bad_lexical_cast.
    void parse(std::string_view text);

private:
    void shift(std::int64_t days, std::int64_t milliseconds);
};

/// Reads "YYYYMMDDhhmmss" as far as it goes; the remaining fields become 0 and none is checked against its range.
/// Returns false and leaves the target alone when not even a year can be read.
bool parseVexoDate(const std::string& text, VexoDate& target);

} // namespace vexo::util
