/*
 * Checks time of day, calendar dates and their combination, above all what happens when a value
 * runs over midnight or the end of a month. SimpleTime reports surplus days to its caller, whereas
 * VexoDate carries them into its date. The expected texts also record where the format letters
 * differ from those of strftime.
 */
#include "util/time/VexoDate.h"

#include <gmock/gmock.h>

namespace vexo::util {
namespace {

TEST(SimpleTime, CarriesDaysAndSubtractsToADistance) {
    SimpleTime time(23, 59, 59, 999);
    // The sum is 34:00:00.000, so one day is returned and 10:00 remains.
    EXPECT_EQ(time.addTime(10, 0, 0, 1), 1);
    // 10:00 less 11:30 is expected to leave the distance 1:30, not 22:30, and to report no day.
    EXPECT_EQ(time.subtractTime(11, 30, 0, 0), 0);
    EXPECT_EQ(time.format("%T.%X"), "01:30:00.000");
    // Hours, minutes and seconds out of range give midnight instead of being carried.
    EXPECT_EQ(SimpleTime(25, 70, 80, 0).toMilliseconds(), 0);
    time.setFromSeconds(4'294'968); // Would wrap into the day as 32-bit milliseconds.
    // A wrapped value would show as 704, the excess of 4,294,968,000 over 2^32.
    EXPECT_EQ(time.toMilliseconds(), 0);
}

TEST(SimpleTime, KnowsTheTwelveHourClock) {
    EXPECT_EQ(SimpleTime(0, 5, 9, 7).format("%I:%M %p %X"), "12:05 am 007");
    EXPECT_EQ(SimpleTime(12, 30, 0, 0).format("%r"), "12:30:00 pm");
    EXPECT_EQ(SimpleTime(13, 0, 0, 0).format("%I %p %R"), "01 pm 13:00");
}

TEST(SimpleDate, DayNumbersConvertBackExactly) {
    EXPECT_EQ(SimpleDate::dayNumber(2000, 1, 1), 730'120);
    // Walks day by day from 1.1.0001 into the 22nd century. ASSERT_EQ stops at the first error,
    // which would otherwise repeat for the days after it.
    for (std::int64_t number = 1; number < 800'000; ++number)
        ASSERT_EQ((SimpleDate(1, 1, 1) + (number - 1)).getDayNumber(), number);
    EXPECT_EQ((SimpleDate(2024, 2, 28) + 1).toString(), "29.02.2024");
    EXPECT_EQ((SimpleDate(1900, 3, 1) - 1).toString(), "28.02.1900");
    // A day beyond the end of the month runs on into the next: February 2023 has 28 days, so the
    // 31st is 3 March.
    EXPECT_EQ(SimpleDate(2023, 2, 31), SimpleDate(2023, 3, 3));
    EXPECT_FALSE(SimpleDate::isLeapYear(0));
}

TEST(VexoDate, ParsesAndFormats) {
    VexoDate date("5.3.2024 7:05:09");
    // The date is 5 March, so %e gives the month without a leading zero, and %D puts the day
    // first, separated by points.
    EXPECT_EQ(date.format("%c|%e/%d/%y|%C|%D|%H:%M:%S"), "07:05:09 05.03.2024|3/05/24|20|05.03.24|07:05:09");
    for (const char* text : {"05.03", "07:05:09", "1.1.2000 07:05", "1.x.2000"})
        EXPECT_THROW(date.parse(text), std::bad_cast) << text;
    // The failed parses above must not have changed the date.
    EXPECT_EQ(date.toString(), "07:05:09 05.03.2024");
    EXPECT_EQ(VexoDate("31.01.2023").toString(), "00:00:00 31.01.2023");
}

TEST(VexoDate, CarriesAndBorrowsDays) {
    VexoDate date("1.3.2024 10:00:00");
    // Ten o'clock less 11:30 borrows a day, and 2024 is a leap year, hence 29 February.
    date.subtract(0, 0, 0, 11, 30, 0, 0);
    EXPECT_EQ(date.toString(), "22:30:00 29.02.2024");
    // The expected effect of 1, 1, 2 is two days. The time carries one more, as 22:30 plus 1:30
    // reaches midnight, so the date becomes 3 March.
    date.add(1, 1, 2, 1, 30, 0, 1);
    EXPECT_EQ((date - 1).format("%c %X"), "00:00:00 02.03.2024 001");

    // The argument is the later date, which makes the difference negative, though its parts are
    // counted without sign.
    const VexoDate::Difference expected{.positive = false, .days = 1, .hours = 14, .milliseconds = 1};
    EXPECT_EQ(VexoDate("1.3.2024 10:00:00").difference(date), expected);
}

TEST(VexoDate, ReadsACompactTimestampOrLeavesTheTargetAlone) {
    VexoDate date;
    EXPECT_TRUE(parseVexoDate("20230131140509", date));
    EXPECT_FALSE(parseVexoDate("", date));
    EXPECT_FALSE(parseVexoDate("abc", date));
    EXPECT_EQ(date.toString(), "14:05:09 31.01.2023");
    // A timestamp without a time resets the time to midnight.
    EXPECT_TRUE(parseVexoDate("20230131", date));
    EXPECT_EQ(date.toString(), "00:00:00 31.01.2023");
}

TEST(VexoDate, ShowsAnInstantInLocalTime) {
    // The month is left out and so is 0, January; the year counts from 1900. With tm_isdst at -1
    // mktime decides on summer time, which lets the test pass in any time zone.
    std::tm local{.tm_sec = 9, .tm_min = 5, .tm_hour = 14, .tm_mday = 31, .tm_year = 123, .tm_isdst = -1};
    const Instant instant = Instant::clock::from_time_t(std::mktime(&local)) + std::chrono::milliseconds(7);
    EXPECT_EQ(VexoDate(instant).format("%c %X"), "14:05:09 31.01.2023 007");
}

TEST(Clock, ConvertsFileTimesBeyond2038) {
    // File times count steps of 100 ns from 1601, and the first number is the distance to 1970.
    // The 70 extra steps are 7 microseconds, and 5,000,000,000 seconds no longer fit 32 bits.
    constexpr std::uint64_t ticks = 116'444'736'000'000'000 + 5'000'000'000 * 10'000'000 + 70;
    const FileTime fileTime{static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32)};
    TimeOfDay time;
    fileTimeToTimeOfDay(&time, &fileTime);
    EXPECT_THAT(time, testing::FieldsAre(5'000'000'000, 7));
}

} // namespace
} // namespace vexo::util
