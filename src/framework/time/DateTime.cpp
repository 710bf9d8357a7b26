/*
 * Converts between a millisecond count from 1970 and calendar fields, and reads and writes dates
 * as text. The day number links the two forms: building a date adds the time of day to it, and
 * splitting takes it off first, then derives the fields from the remainder. Parsing builds a value
 * and splits it again as a check, while formatting splits it before filling in the pattern.
 */
#include "framework/time/DateTime.h"

#include <cstdio>

#include <array>

#include "platform/core/DeviceClock.h"

namespace game {
namespace {

int64_t FloorDiv(int64_t a, int64_t b) {
    // Division truncates towards zero, so a remainder with differing signs takes one more off: -1
    // by 86400000 gives -1, not 0. Times before 1970 depend on this.
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar, and back
// (the era-of-400-years method, exact for every date).
int64_t DaysFromCivil(int64_t year, int month, int day) {
    // Years are counted from March, which puts the leap day last; January and February therefore
    // belong to the year before.
    year -= month <= 2;
    const int64_t era = FloorDiv(year, 400);
    const int64_t yearOfEra = year - era * 400;
    // The month term gives the days before a month counted from March: 0 for March, 31 for April,
    // 306 for January.
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // For 1970-01-01 this is 4 * 146097 + 135080 - 719468 = 0.
    return era * 146097 + dayOfEra - 719468;
}

void CivilFromDays(int64_t days, CivilTime& out) {
    days += 719468;
    const int64_t era = FloorDiv(days, 146097);
    const int64_t dayOfEra = days - era * 146097;
    // Takes the leap days out before dividing by 365; day 135080 of the era gives 134991 / 365 =
    // 369.
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t monthIndex = (5 * dayOfYear + 2) / 153;
    out.day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    out.month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    out.year = static_cast<int>(yearOfEra + era * 400 + (out.month <= 2));
}

void AppendPadded(std::string& out, int value, size_t width) {
    std::string digits = std::to_string(value);
    if (digits.size() < width) out.append(width - digits.size(), '0');
    out += digits;
}

}  // namespace

std::optional<DateTime> DateTime::ParseGeneral(std::string_view text) {
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0, consumed = 0;
    char half[3] = {};
    const std::string copy(text);
    // The %n count is not among the seven conversions; comparing it with the length refuses text
    // after the half-day mark.
    if (std::sscanf(copy.c_str(), "%d/%d/%d %d:%d:%d %2s%n", &month, &day, &year, &hour, &minute, &second, half,
                    &consumed) != 7 ||
        consumed != static_cast<int>(copy.size()))
        return std::nullopt;
    const std::string_view meridiem(half);
    if ((meridiem != "AM" && meridiem != "PM") || hour < 0 || hour > 12 || minute > 59 || second > 59 ||
        minute < 0 || second < 0 || month < 1 || month > 12 || day < 1)
        return std::nullopt;
    // The remainder turns 12 AM into 0 and 12 PM into 12.
    DateTime parsed = FromCivil(year, month, day, hour % 12 + (meridiem == "PM" ? 12 : 0), minute, second);
    if (parsed.Civil().day != day) return std::nullopt;  // 31 April and the like
    return parsed;
}

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second,
                             int millisecond) {
    // Days and times are not range-checked here: a surplus carries over, so 31 April becomes 1
    // May.
    return DateTime(DaysFromCivil(year, month, day) * kMsPerDay +
                    ((hour * 60 + minute) * 60 + second) * kMsPerSecond + millisecond);
}

DateTime DateTime::LocalOfUtc(int64_t utcMilliseconds) {
    return DateTime(utcMilliseconds + platform::DeviceClock::UtcOffsetMs(utcMilliseconds));
}

DateTime DateTime::LocalNow() {
    return DateTime(platform::DeviceClock::LocalNowMs());
}

CivilTime DateTime::Civil() const {
    CivilTime civil;
    const int64_t days = FloorDiv(ms_, kMsPerDay);
    // Never negative, because the day was rounded down: -1 ms is day -1 with 86399999 ms, or
    // 23:59:59.999.
    int64_t inDay = ms_ - days * kMsPerDay;
    CivilFromDays(days, civil);
    civil.millisecond = static_cast<int>(inDay % 1000);
    inDay /= 1000;
    civil.second = static_cast<int>(inDay % 60);
    civil.minute = static_cast<int>(inDay / 60 % 60);
    civil.hour = static_cast<int>(inDay / 3600);
    // The inner remainder runs from -6 to 6, so adding 11 keeps it positive; day 0 gives 4 and day
    // -1 gives 3.
    civil.dayOfWeek = static_cast<int>((days % 7 + 11) % 7);  // 1970-01-01 was a Thursday
    return civil;
}

DateTime DateTime::Date() const {
    return DateTime(FloorDiv(ms_, kMsPerDay) * kMsPerDay);
}

std::string DateTime::ToString(std::string_view format) const {
    const CivilTime civil = Civil();
    struct Field {
        std::string_view token;
        int value;
    };
    const std::array<Field, 6> fields{{{"yyyy", civil.year},
                                       {"MM", civil.month},
                                       {"dd", civil.day},
                                       {"HH", civil.hour},
                                       {"mm", civil.minute},
                                       {"ss", civil.second}}};
    std::string out;
    for (size_t i = 0; i < format.size();) {
        bool replaced = false;
        for (const Field& field : fields) {
            // Matching is case-sensitive, which separates "MM" from "mm"; a tail shorter than the
            // token cannot match and is copied.
            if (format.substr(i, field.token.size()) != field.token) continue;
            AppendPadded(out, field.value, field.token.size());
            i += field.token.size();
            replaced = true;
            break;
        }
        if (!replaced) out += format[i++];
    }
    return out;
}

}  // namespace game
