#pragma once
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// The fields of a civil date and time; dayOfWeek runs 0 (Sunday) to 6 (Saturday).
struct CivilTime {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0, millisecond = 0;
    int dayOfWeek = 4;
};

// A civil (clock-face) date and time with millisecond resolution, counted in milliseconds from
// 1970-01-01 00:00:00 of the same clock face. The game clock holds local time in it; the zone is
// not part of the value, so arithmetic is plain millisecond arithmetic on the proleptic calendar.
class DateTime {
public:
    static constexpr int64_t kMsPerSecond = 1000;
    static constexpr int64_t kMsPerDay = 86'400'000;

    constexpr DateTime() = default;
    static constexpr DateTime FromMilliseconds(int64_t milliseconds) { return DateTime(milliseconds); }
    static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              int millisecond = 0);
    // The device's local clock face at a UTC instant, and now.
    static DateTime LocalOfUtc(int64_t utcMilliseconds);
    static DateTime LocalNow();

    constexpr int64_t Milliseconds() const { return ms_; }
    CivilTime Civil() const;
    DateTime Date() const;  // midnight of the same day
    DateTime AddMilliseconds(int64_t milliseconds) const { return DateTime(ms_ + milliseconds); }
    DateTime AddSeconds(int64_t seconds) const { return AddMilliseconds(seconds * kMsPerSecond); }
    DateTime AddDays(int64_t days) const { return AddMilliseconds(days * kMsPerDay); }

    // Reads "M/d/yyyy h:mm:ss AM" (12-hour clock 0-12, "AM" or "PM"); nothing for any other text or
    // an impossible date.
    static std::optional<DateTime> ParseGeneral(std::string_view text);

    // The fields "yyyy", "MM", "dd", "HH", "mm" and "ss" replaced, zero-padded; every other
    // character is copied ("yyyy-MM-dd HH:mm:ss").
    std::string ToString(std::string_view format) const;

    friend constexpr auto operator<=>(DateTime, DateTime) = default;
    friend constexpr int64_t operator-(DateTime a, DateTime b) { return a.ms_ - b.ms_; }  // milliseconds

private:
    constexpr explicit DateTime(int64_t milliseconds) : ms_(milliseconds) {}
    int64_t ms_ = 0;
};

}  // namespace game
