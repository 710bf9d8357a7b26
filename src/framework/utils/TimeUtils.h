#pragma once
#include <cstdint>
#include <string>

#include "framework/time/DateTime.h"

namespace game {

// Display texts of durations and of Unix-second stamps ("tickets"). Stamps are shown in the
// device's local time. Durations below zero read as zero (a count-down that has passed shows
// 00:00:00). Main thread only.
class TimeUtils {
public:
    // The stamp's device-local time of day, "HH:mm:ss".
    static std::string ToTimeString(int ticket);
    // `ticket` minus the device's current Unix second; positive while the stamp lies ahead.
    static int GetDeltaSeconds(int ticket);
    // Hours:minutes:seconds, each at least two digits; hours are not limited (100:00:00).
    static std::string SecondsToString2(int seconds);
    static std::string Format(int totalSeconds);

    static void AdjustTimeValue(int64_t serverMilliseconds);
    // Seconds (milliseconds) since 1970-01-01 08:00:00 device-local, plus the adjustment: the Unix
    // time on a device in the UTC+8 zone.
    static int64_t GetNowTicket();
    static int64_t GetNowTicketMs();

    static std::string ToString(int ticket);       // "yyyy-MM-dd HH:mm:ss"
    static std::string ToDateString(int ticket);   // "MM/dd"
    static std::string GetDateFormat(int ticket);  // "3月5日"
    // Device-local fields of the stamp; dayofweek runs 1 (Monday) to 7 (Sunday).
    static void Split(uint32_t ticket, int& yr, int& mm, int& dd, int& hh, int& ms, int& ss, int& dayofweek);

    static std::string SecondsToString(int seconds);   // "mm:ss", minutes not limited
    static std::string SecondsToString4(int seconds);  // "1天01时02分03秒"
    static std::string SecondsToString3(int seconds);  // the largest unit only: "05秒", "02分", "03时", "2天"
    // How long ago the stamp lies: "刚刚", "5分钟前", ... "2年前"; "离线" for 0.
    static std::string SecondsToTips(int seconds);

private:
    static DateTime LocalTimeOf(int64_t ticket);

    // The server clock minus the device clock, in milliseconds, for the run.
    static double& timeAdjustValue();
    static inline const DateTime dt1 = DateTime::FromCivil(1970, 1, 1, 8, 0, 0);
};

}  // namespace game
