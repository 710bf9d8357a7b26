/*
 * Checks DateTime as a count of milliseconds from 1970 against civil fields, day arithmetic,
 * formatting and parsing. The tables pair literal inputs with independently written results, with
 * emphasis on times before 1970, leap days and the odd hours of the twelve-hour clock. Parsing
 * reports bad text through an empty optional, which the table compares directly.
 */
#include <gtest/gtest.h>

#include "framework/time/DateTime.h"

using game::DateTime;

TEST(DateTimeTest, CivilFieldsRoundTrip) {
    struct Case {
        int year, month, day, hour, minute, second, millisecond;
        int64_t milliseconds;
        int dayOfWeek;
    };
    // The last column counts weekdays from Sunday as 0, so Thursday 1970-01-01 is 4. The row with
    // -1 is the last millisecond of 1969, the 1900 row is the start of NTP time, and the 2036 row
    // is where its 32-bit seconds wrap: 4,294,967,296 - 2,208,988,800 = 2,085,978,496.
    const Case cases[] = {
        {1970, 1, 1, 0, 0, 0, 0, 0, 4},
        {1969, 12, 31, 23, 59, 59, 999, -1, 3},
        {1900, 1, 1, 0, 0, 0, 0, -2'208'988'800'000, 1},
        {2000, 2, 29, 12, 0, 0, 0, 951'825'600'000, 2},
        {2024, 1, 1, 0, 0, 0, 500, 1'704'067'200'500, 1},
        {2036, 2, 7, 6, 28, 16, 0, 2'085'978'496'000, 4},
    };
    for (const Case& c : cases) {
        DateTime time =
            DateTime::FromCivil(c.year, c.month, c.day, c.hour, c.minute, c.second, c.millisecond);
        EXPECT_EQ(time.Milliseconds(), c.milliseconds) << c.year;
        auto civil = DateTime::FromMilliseconds(c.milliseconds).Civil();
        EXPECT_EQ(civil.year, c.year);
        EXPECT_EQ(civil.month, c.month);
        EXPECT_EQ(civil.day, c.day);
        EXPECT_EQ(civil.hour, c.hour);
        EXPECT_EQ(civil.minute, c.minute);
        EXPECT_EQ(civil.second, c.second);
        EXPECT_EQ(civil.millisecond, c.millisecond);
        EXPECT_EQ(civil.dayOfWeek, c.dayOfWeek) << c.year;
    }
}

TEST(DateTimeTest, DateIsMidnightAlsoBefore1970) {
    EXPECT_EQ(DateTime::FromCivil(2024, 3, 5, 7, 8, 9).Date(), DateTime::FromCivil(2024, 3, 5));
    // This time is -3,600,000 ms. Division that rounds towards zero would land on 1970-01-01; the
    // day must round down, to -86,400,000.
    EXPECT_EQ(DateTime::FromCivil(1969, 12, 31, 23, 0, 0).Date(), DateTime::FromCivil(1969, 12, 31));
    EXPECT_EQ(DateTime::FromCivil(2024, 2, 28, 22).AddDays(1).Date(), DateTime::FromCivil(2024, 2, 29));
}

TEST(DateTimeTest, FormatsPaddedFieldsAndCopiesTheRest) {
    DateTime time = DateTime::FromCivil(2024, 3, 5, 7, 8, 9, 10);
    EXPECT_EQ(time.ToString("yyyy-MM-dd HH:mm:ss"), "2024-03-05 07:08:09");
    EXPECT_EQ(time.ToString("HH:mm:ss"), "07:08:09");
    EXPECT_EQ(time.ToString("MM/dd"), "03/05");
    // The year is padded too: 987 prints as 0987.
    EXPECT_EQ(DateTime::FromCivil(987, 12, 31, 23, 59, 59).ToString("yyyy.MM.dd HH-mm-ss"),
              "0987.12.31 23-59-59");
}

TEST(DateTimeTest, ParsesTheGeneralTwelveHourForm) {
    struct Case {
        const char* text;
        std::optional<DateTime> expected;
    };
    // Hours 00 and 12 with AM both mean midnight, and 12 PM stays 12 while 3 PM becomes 15. A day
    // the month lacks, such as 4/31, hour 13, a missing AM or PM and trailing text each give no
    // value.
    const Case cases[] = {
        {"11/30/2018 00:00:00 AM", DateTime::FromCivil(2018, 11, 30)},
        {"11/30/2018 12:00:00 AM", DateTime::FromCivil(2018, 11, 30)},
        {"1/2/2024 3:04:05 PM", DateTime::FromCivil(2024, 1, 2, 15, 4, 5)},
        {"12/31/2024 12:59:59 PM", DateTime::FromCivil(2024, 12, 31, 12, 59, 59)},
        {"4/31/2024 1:00:00 AM", std::nullopt},
        {"13/1/2024 1:00:00 AM", std::nullopt},
        {"1/1/2024 13:00:00 PM", std::nullopt},
        {"1/1/2024 1:00:00", std::nullopt},
        {"1/1/2024 1:00:00 AMX", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(DateTime::ParseGeneral(c.text), c.expected) << c.text;
}
