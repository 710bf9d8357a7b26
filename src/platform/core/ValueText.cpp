/*
 * Turns values into text through std::to_chars and std::to_string. Fixed-decimal output is rounded
 * on the decimal digits themselves rather than by binary arithmetic, so a half is judged on the
 * digits a reader would see.
 */
#include "platform/core/ValueText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace platform {
namespace {
template <typename T>
std::string Shortest(T value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    // With no format given, to_chars picks the shorter of fixed and scientific notation, so 1e20
    // comes out as "1e+20". It writes no terminator, hence the explicit end pointer.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// Adds one unit in the last place of a string of decimal digits; returns true on a carry out.
bool IncrementDigits(std::string& digits) {
    // Runs from the last digit, turning nines to zeros until one can be raised: "199" becomes
    // "200". All nines become all zeros, and the caller must prepend the 1.
    for (size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return false;
        }
        digits[i] = '0';
    }
    return true;
}
}  // namespace

std::string ToText(bool value) { return value ? "True" : "False"; }
std::string ToText(float value) { return Shortest(value); }
std::string ToText(double value) { return Shortest(value); }
std::string ToText(int value) { return std::to_string(value); }
std::string ToText(long long value) { return std::to_string(value); }

std::string FormatFixed(double value, int decimals) {
    if (!std::isfinite(value)) return Shortest(value);
    // Work on the exact decimal digits of the shortest round-trip form. In fixed notation that
    // takes up to 309 digits before the point (the largest doubles) or 324 after it (the smallest).
    char buffer[400];
    // The sign is left off here and put back at the end, so rounding works on magnitude alone.
    auto res = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed);
    if (res.ec != std::errc()) return Shortest(value);
    std::string text(buffer, res.ptr);
    size_t dot = text.find('.');
    std::string whole = dot == std::string::npos ? text : text.substr(0, dot);
    std::string frac = dot == std::string::npos ? "" : text.substr(dot + 1);
    // Only the first dropped digit decides. For 100.125 at two decimals it is the 5, so "10012"
    // becomes "10013" and then "100.13".
    bool roundUp = frac.size() > static_cast<size_t>(decimals) && frac[decimals] >= '5';
    // Cuts surplus digits or pads with zeros, so the last `decimals` digits are always the
    // fraction.
    frac.resize(decimals, '0');
    std::string digits = whole + frac;
    // For 9.99 at one decimal, "99" carries to "00" and the inserted 1 makes "100", read as
    // "10.0".
    if (roundUp && IncrementDigits(digits)) digits.insert(digits.begin(), '1');
    std::string out = digits.substr(0, digits.size() - decimals);
    if (decimals > 0) {
        out += '.';
        out.append(digits, digits.size() - decimals, std::string::npos);
    }
    // Keeps a minus off a result that rounded to zero: -0.001 at two decimals is "0.00".
    bool zero = out.find_first_not_of("0.") == std::string::npos;
    if (value < 0 && !zero) out.insert(out.begin(), '-');
    return out;
}

std::string FormatNumber(double value, std::string_view pattern) {
    size_t dot = pattern.find('.');
    // Only the count of characters after the dot matters: "0.00" gives 4 - 1 - 1 = 2.
    int decimals = dot == std::string_view::npos ? 0 : static_cast<int>(pattern.size() - dot - 1);
    return FormatFixed(value, decimals);
}

std::string ToText(const Vector3& value) {
    return "(" + std::to_string(value.x) + ", " + std::to_string(value.y) + ", " + std::to_string(value.z) + ")";
}

std::string ToText(const Vector2Int& value) {
    return "(" + std::to_string(value.x) + ", " + std::to_string(value.y) + ")";
}

}  // namespace platform
