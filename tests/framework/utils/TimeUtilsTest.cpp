/*
 * Checks how seconds and Unix stamps turn into text, and how the current time is derived from the
 * device clock. Duration texts depend on their argument alone, so they come from a plain table.
 * The other tests first set a fake device clock with a time and a zone, because the same stamp or
 * clock reads differently in another zone. Expected times are offsets from kStamp, which keeps the
 * arithmetic visible.
 */
#include <gtest/gtest.h>

#include "framework/utils/TimeUtils.h"
#include "platform/core/ServiceRegistry.h"
#include "platform/core/DeviceClock.h"

using game::DateTime;
using game::TimeUtils;
using platform::DeviceClock;

namespace {
constexpr int64_t kHourMs = 3'600'000;
// 2024-03-05 07:08:09 UTC as a Unix second.
constexpr int kStamp = 1'709'622'489;

class TimeUtilsTest : public ::testing::Test {
protected:
    // A device whose clock reads `unixSeconds`, in the zone UTC+offsetHours.
    static void DeviceAt(int64_t unixSeconds, int64_t offsetHours = 8) {
        // The fake clock takes both the time and the zone offset in milliseconds.
        DeviceClock::SetFake(unixSeconds * 1000, offsetHours * kHourMs);
    }
    void TearDown() override {
        // Tests replace the device clock and one also sets a server time, so the services are
        // reset after each.
        platform::ResetServices();
    }
};
}  // namespace

TEST_F(TimeUtilsTest, DurationTexts) {
    struct Case {
        int seconds;
        const char* clock;    // SecondsToString2 and Format
        const char* minutes;  // SecondsToString
        const char* full;     // SecondsToString4
        const char* largest;  // SecondsToString3
    };
    // 93784 s is 86400 + 2 * 3600 + 3 * 60 + 4. The clock text keeps counting hours past a day
    // (26:03:04), the minutes text keeps counting minutes (1563:04), the full text splits off the
    // day, and the last one shows only the largest unit.
    const Case cases[] = {
        {0, "00:00:00", "00:00", "00时00分00秒", "00秒"},
        {9, "00:00:09", "00:09", "00时00分09秒", "09秒"},
        {59, "00:00:59", "00:59", "00时00分59秒", "59秒"},
        {60, "00:01:00", "01:00", "00时01分00秒", "01分"},
        {3725, "01:02:05", "62:05", "01时02分05秒", "01时"},
        {35999, "09:59:59", "599:59", "09时59分59秒", "09时"},
        {36000, "10:00:00", "600:00", "10时00分00秒", "10时"},
        {86399, "23:59:59", "1439:59", "23时59分59秒", "23时"},
        {86400, "24:00:00", "1440:00", "1天00时00分00秒", "1天"},
        {93784, "26:03:04", "1563:04", "1天02时03分04秒", "1天"},
        {360000, "100:00:00", "6000:00", "4天04时00分00秒", "4天"},
        {-5, "00:00:00", "00:00", "00时00分00秒", "00秒"},  // a passed count-down reads zero
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TimeUtils::SecondsToString2(c.seconds), c.clock) << c.seconds;
        EXPECT_EQ(TimeUtils::Format(c.seconds), c.clock) << c.seconds;
        EXPECT_EQ(TimeUtils::SecondsToString(c.seconds), c.minutes) << c.seconds;
        EXPECT_EQ(TimeUtils::SecondsToString4(c.seconds), c.full) << c.seconds;
        EXPECT_EQ(TimeUtils::SecondsToString3(c.seconds), c.largest) << c.seconds;
    }
}

TEST_F(TimeUtilsTest, StampsShowInTheDeviceZone) {
    // Only the zone matters here; the device time of 0 does not enter the conversion of a given
    // stamp.
    DeviceAt(0, 8);
    EXPECT_EQ(TimeUtils::ToTimeString(kStamp), "15:08:09");
    EXPECT_EQ(TimeUtils::ToString(kStamp), "2024-03-05 15:08:09");
    EXPECT_EQ(TimeUtils::ToDateString(kStamp), "03/05");
    EXPECT_EQ(TimeUtils::GetDateFormat(kStamp), "3月5日");
    // 07:08:09 UTC less eight hours falls on the evening before, so the date has to move as well
    // as the hour.
    DeviceAt(0, -8);
    EXPECT_EQ(TimeUtils::ToString(kStamp), "2024-03-04 23:08:09");
    EXPECT_EQ(TimeUtils::GetDateFormat(kStamp), "3月4日");

    int yr, mm, dd, hh, ms, ss, dayofweek;
    TimeUtils::Split(kStamp, yr, mm, dd, hh, ms, ss, dayofweek);
    // `ms` receives the minute, 8, and `ss` the second. Weekdays run from Monday = 1 to Sunday =
    // 7.
    EXPECT_EQ((std::vector<int>{yr, mm, dd, hh, ms, ss, dayofweek}),
              (std::vector<int>{2024, 3, 4, 23, 8, 9, 1}));
    TimeUtils::Split(kStamp - 86400, yr, mm, dd, hh, ms, ss, dayofweek);
    EXPECT_EQ(dayofweek, 7);  // Sunday
}

TEST_F(TimeUtilsTest, DeltaSecondsCountFromTheDeviceUtcSecond) {
    // The 999 ms are cut off, not rounded up; otherwise 89 seconds would remain.
    DeviceClock::SetFake(int64_t{kStamp} * 1000 + 999, 8 * kHourMs);
    EXPECT_EQ(TimeUtils::GetDeltaSeconds(kStamp + 90), 90);
    EXPECT_EQ(TimeUtils::GetDeltaSeconds(kStamp - 5), -5);
    DeviceClock::SetFake(int64_t{kStamp} * 1000, -5 * kHourMs);  // the zone plays no part
    EXPECT_EQ(TimeUtils::GetDeltaSeconds(kStamp + 90), 90);
}

TEST_F(TimeUtilsTest, NowTicketIsUnixTimeInTheUtcPlus8Zone) {
    DeviceClock::SetFake(int64_t{kStamp} * 1000 + 250, 8 * kHourMs);
    EXPECT_EQ(TimeUtils::GetNowTicket(), kStamp);
    EXPECT_EQ(TimeUtils::GetNowTicketMs(), int64_t{kStamp} * 1000 + 250);
    // The ticket reads the device's wall clock as if it stood in UTC+8. In zone 0 that wall clock
    // is eight hours behind, and so is the ticket.
    DeviceClock::SetFake(int64_t{kStamp} * 1000, 0);
    EXPECT_EQ(TimeUtils::GetNowTicket(), kStamp - 8 * 3600);

    TimeUtils::AdjustTimeValue(int64_t{kStamp} * 1000 + 40'000);  // the server is 40 s ahead
    EXPECT_EQ(TimeUtils::GetNowTicket(), kStamp + 40);
    // A second adjustment replaces the first: the ticket lands exactly on the given time, without
    // the earlier 40 s.
    TimeUtils::AdjustTimeValue(int64_t{kStamp - 8 * 3600} * 1000);
    EXPECT_EQ(TimeUtils::GetNowTicket(), kStamp - 8 * 3600);
}

TEST_F(TimeUtilsTest, TipsSayHowLongAgo) {
    DeviceAt(kStamp, 8);
    struct Case {
        int ago;
        const char* text;
    };
    // A unit starts one second after its full length: 3600 s is still 60 minutes, 3601 s is 1
    // hour. Months count 30 days, so 365 days give 12 months.
    const Case cases[] = {
        {30, "刚刚"},          {60, "刚刚"},     {61, "1分钟前"},        {3600, "60分钟前"},
        {3601, "1小时前"},     {86401, "1天前"}, {2'592'001, "1个月前"}, {31'536'000, "12个月前"},
        {31'536'001, "1年前"}, {-100, "刚刚"},  // a stamp ahead of now
    };
    for (const Case& c : cases) EXPECT_EQ(TimeUtils::SecondsToTips(kStamp - c.ago), c.text) << c.ago;
    // A stamp of 0 has a text of its own instead of an age.
    EXPECT_EQ(TimeUtils::SecondsToTips(0), "离线");
}
