#pragma once
#include <string>
#include <string_view>

#include "platform/core/Vector.h"

namespace platform {

// Text forms of values as the game prints them in logs and on screen.
std::string ToText(bool value);         // "True" / "False"
std::string ToText(float value);        // shortest form that reads back to the same float
std::string ToText(double value);       // shortest form that reads back to the same double
std::string ToText(int value);
std::string ToText(long long value);
inline std::string ToText(const std::string& value) { return value; }
inline std::string ToText(std::string_view value) { return std::string(value); }
inline std::string ToText(const char* value) { return value; }
// Points and cells as the logs show them: "(x, y, z)" with six decimals, "(x, y)".
std::string ToText(const Vector3& value);
std::string ToText(const Vector2Int& value);

// The numeric format patterns "0", "0.0", "0.00", ...: fixed decimals, halves rounded away
// from zero on the shortest decimal form of the value (so 100.125 gives "100.13").
std::string FormatNumber(double value, std::string_view pattern);
std::string FormatFixed(double value, int decimals);

}  // namespace platform
