/*
 * Does calendar arithmetic by turning a date into a day number, changing that and turning it back.
 * Unchecked fields therefore survive storing and printing, but are normalised by the first
 * arithmetic operation.
 */
#include "util/time/SimpleDate.h"

#include "util/text/Split.h"
#include "util/time/Placeholders.h"

#include <algorithm>
#include <numeric>

namespace vexo::util {
namespace {

using detail::padded;

constexpr std::int32_t yearsPerCentury = 100;

// The calendar repeats itself every 400 years.
constexpr std::int32_t yearsPerCycle = 400;
// 400 * 365 days plus 97 leap days: 100 years divisible by 4, less 4 centuries, plus 1.
constexpr std::int64_t daysPerCycle = 146'097;

} // namespace

SimpleDate::SimpleDate(Instant instant) {
    constexpr std::int32_t tmBaseYear = 1900;
    // tm counts years from 1900 and months from 0, so 124 and 2 stand for March 2024.
    const std::tm local = toLocalTime(instant);
    *this = {tmBaseYear + local.tm_year, local.tm_mon + 1, local.tm_mday};
}

bool SimpleDate::isLeapYear(std::int32_t year) {
    // The remainder keeps the year within the small range of std::chrono::year without changing
    // the answer; 2000 becomes 0, which is a leap year too.
    return year > 0 && std::chrono::year(year % yearsPerCycle).is_leap();
}

std::int32_t SimpleDate::daysBeforeMonth(std::int32_t month, std::int32_t year) {
    const std::array lengths = {31, isLeapYear(year) ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Month 3 of 2024 sums 31 + 29 = 60. A month above 12 counts as all twelve lengths, and the
    // 64-bit subtraction cannot overflow for the smallest month.
    const auto monthsBefore = std::clamp<std::int64_t>(month - std::int64_t{1}, 0, std::ssize(lengths));
    return std::accumulate(lengths.begin(), lengths.begin() + monthsBefore, 0);
}

std::int64_t SimpleDate::dayNumber(std::int32_t year, std::int32_t month, std::int32_t day) {
    const std::int64_t yearsBefore = std::max(year, 1) - 1;
    // For 05.03.2024, 2023 years lie before: 505 - 20 + 5 = 490 leap days, 738395 ordinary ones,
    // 60 for the months and 5 make 738950.
    const std::int64_t leapDays = yearsBefore / 4 - yearsBefore / yearsPerCentury + yearsBefore / yearsPerCycle;
    return 365 * yearsBefore + leapDays + daysBeforeMonth(month, year) + day;
}

void SimpleDate::setDayNumber(std::int64_t number) {
    using namespace std::chrono;
    // Whole 400-year cycles are split off so that chrono's limited year range suffices. Number
    // 738950 leaves 738949 elapsed days, that is 5 cycles and 8464 days; these reach 05.03.0024,
    // and 5 * 400 years are added.
    const std::int64_t elapsed = std::max<std::int64_t>(number, 1) - 1;
    const year_month_day inCycle = sys_days(1y / January / 1) + days(elapsed % daysPerCycle);
    m_year = static_cast<std::int32_t>(elapsed / daysPerCycle * yearsPerCycle + static_cast<int>(inCycle.year()));
    m_month = static_cast<std::int32_t>(static_cast<unsigned>(inCycle.month()));
    m_day = static_cast<std::int32_t>(static_cast<unsigned>(inCycle.day()));
}

SimpleDate& SimpleDate::operator+=(std::int64_t days) {
    // The other arithmetic operators end here, so even adding 0 turns 31.02.2023 into 03.03.2023.
    addDays(days);
    return *this;
}

std::string SimpleDate::toString() const {
    return padded(m_day) + '.' + padded(m_month) + '.' + padded(m_year, 4);
}

std::string SimpleDate::format(std::string_view pattern) const {
    const std::string shortYear = padded(m_year % yearsPerCentury);
    // The replacements run one after another over the whole text, so a value must not contain a
    // placeholder itself; these hold only numbers and dots.
    const std::initializer_list<detail::Placeholder> placeholders = {
        {"%C", padded(m_year / yearsPerCentury)},
        {"%d", padded(m_day)},
        {"%D", padded(m_day) + '.' + padded(m_month) + '.' + shortYear},
        {"%e", util::toString(m_month)},
        {"%F", toString()},
        {"%m", padded(m_month)},
        {"%y", shortYear},
        {"%Y", padded(m_year, 4)},
    };
    return detail::fillPlaceholders(pattern, placeholders);
}

void SimpleDate::parse(std::string_view text) {
    std::string rest(text);
    // The tokens must be taken in the order of the text, day before month; what is left is the
    // year.
    const std::int32_t day = parseInt(takeToken(rest, "."));
    const std::int32_t month = parseInt(takeToken(rest, "."));
    *this = {parseInt(rest), month, day};
}

} // namespace vexo::util
