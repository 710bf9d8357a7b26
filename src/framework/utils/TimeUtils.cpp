/*
 * Converts tickets, whole seconds since 1970 UTC, to local date texts, formats durations, and
 * keeps a clock corrected by the server. AdjustTimeValue stores the gap between server and device
 * clocks; GetNowTicket adds it to the device time, and GetNowTicketMs and SecondsToTips build on
 * that. Until an adjustment is made they run on whatever offset the stored value starts with.
 * GetDeltaSeconds reads the device's UTC clock directly and ignores the correction.
 */
#include "framework/utils/TimeUtils.h"

#include <algorithm>
#include <cmath>

#include "platform/core/DeviceClock.h"
#include "platform/core/ServiceRegistry.h"

namespace game {
namespace {
constexpr int kMinute = 60;
constexpr int kHour = 3600;
constexpr int kDay = 86400;

std::string Pad2(int value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

// Hours are not wrapped at a day: 90061 seconds give 25:01:01, and a negative count gives
// 00:00:00.
void AppendClock(std::string& out, int seconds) {
    seconds = std::max(seconds, 0);
    out += Pad2(seconds / kHour);
    out += ':';
    out += Pad2(seconds % kHour / kMinute);
    out += ':';
    out += Pad2(seconds % kMinute);
}

int64_t LocalMsSinceDt1(DateTime dt1) {
    return DateTime::LocalNow() - dt1;
}
}  // namespace

double& TimeUtils::timeAdjustValue() { return platform::RunValue<TimeUtils, double>(); }

DateTime TimeUtils::LocalTimeOf(int64_t ticket) {
    return DateTime::LocalOfUtc(ticket * 1000);
}

std::string TimeUtils::ToTimeString(int ticket) {
    return LocalTimeOf(ticket).ToString("HH:mm:ss");
}

int TimeUtils::GetDeltaSeconds(int ticket) {
    return static_cast<int>(ticket - platform::DeviceClock::UtcNowMs() / 1000);
}

std::string TimeUtils::SecondsToString2(int seconds) {
    return Format(seconds);
}

std::string TimeUtils::Format(int totalSeconds) {
    std::string text;
    AppendClock(text, totalSeconds);
    return text;
}

// If the server says 1000000 and the device 990000, 10000 is stored; at device time 995500
// GetNowTicket then returns 1005.
void TimeUtils::AdjustTimeValue(int64_t serverMilliseconds) {
    timeAdjustValue() = static_cast<double>(serverMilliseconds - LocalMsSinceDt1(dt1));
}

int64_t TimeUtils::GetNowTicket() {
    return static_cast<int64_t>(
        std::trunc((static_cast<double>(LocalMsSinceDt1(dt1)) + timeAdjustValue()) / 1000));
}

int64_t TimeUtils::GetNowTicketMs() {
    const int64_t seconds = GetNowTicket();
    const int64_t local = platform::DeviceClock::LocalNowMs();
    // The double modulo keeps the fraction within 0..999 even for a negative clock: -1 gives 999.
    return seconds * 1000 + (local % 1000 + 1000) % 1000;
}

std::string TimeUtils::ToString(int ticket) {
    return LocalTimeOf(ticket).ToString("yyyy-MM-dd HH:mm:ss");
}

std::string TimeUtils::ToDateString(int ticket) {
    return LocalTimeOf(ticket).ToString("MM/dd");
}

std::string TimeUtils::GetDateFormat(int ticket) {
    const CivilTime civil = LocalTimeOf(ticket).Civil();
    return std::to_string(civil.month) + "月" + std::to_string(civil.day) + "日";
}

// `mm` receives the month and `ms` the minute; weekday 0 is returned as 7.
void TimeUtils::Split(uint32_t ticket, int& yr, int& mm, int& dd, int& hh, int& ms, int& ss, int& dayofweek) {
    const CivilTime civil = LocalTimeOf(ticket).Civil();
    yr = civil.year;
    mm = civil.month;
    dd = civil.day;
    hh = civil.hour;
    ms = civil.minute;
    ss = civil.second;
    dayofweek = civil.dayOfWeek == 0 ? 7 : civil.dayOfWeek;
}

// Minutes run past 59: 3725 seconds give 62:05.
std::string TimeUtils::SecondsToString(int seconds) {
    seconds = std::max(seconds, 0);
    return Pad2(seconds / kMinute) + ":" + Pad2(seconds % kMinute);
}

std::string TimeUtils::SecondsToString4(int seconds) {
    seconds = std::max(seconds, 0);
    std::string text = seconds >= kDay ? std::to_string(seconds / kDay) + "天" : "";
    const int rest = seconds % kDay;
    return text + Pad2(rest / kHour) + "时" + Pad2(rest % kHour / kMinute) + "分" + Pad2(rest % kMinute) +
           "秒";
}

// Shows just the largest unit, rounded down: 3599 gives 59分.
std::string TimeUtils::SecondsToString3(int seconds) {
    seconds = std::max(seconds, 0);
    if (seconds < kMinute) return Pad2(seconds) + "秒";
    if (seconds < kHour) return Pad2(seconds / kMinute) + "分";
    if (seconds < kDay) return Pad2(seconds / kHour) + "时";
    return std::to_string(seconds / kDay) + "天";
}

// `seconds` is the ticket of a past moment, not a length; 0 is the offline mark.
std::string TimeUtils::SecondsToTips(int seconds) {
    if (seconds == 0) return "离线";
    const int64_t d = GetNowTicket() - seconds;
    struct Unit {
        int64_t seconds;
        const char* suffix;
    };
    // Largest first, since the first match wins. The test is strict, so an age of 60 seconds still
    // gives 刚刚 and 61 gives 1分钟前; a ticket in the future gives 刚刚 too.
    static const Unit units[] = {
        {31'536'000, "年前"}, {2'592'000, "个月前"}, {kDay, "天前"}, {kHour, "小时前"}, {kMinute, "分钟前"}};
    for (const Unit& unit : units)
        if (d > unit.seconds) return std::to_string(d / unit.seconds) + unit.suffix;
    return "刚刚";
}

}  // namespace game
