/*
 * Shortens large numbers by dividing them down and adding a unit.
 */
#include "framework/utils/StringUtils.h"

#include "platform/core/ValueText.h"

namespace game {

std::string StringUtils::NumUnit(double num) {
    return NumUnit(num, units);
}

std::string StringUtils::NumUnit(double num, const std::vector<std::string>& units) {
    if (num < 1'000'000 || units.empty()) return platform::FormatNumber(num, "0");
    double v = num / 10'000;
    size_t i = 0;
    // With two units 123456789 starts as v = 12345.68, drops to 123.46 and stops at the second
    // unit; with one it stays 12345.68.
    while (v / 100 >= 1) {
        if (++i == units.size()) {
            i = units.size() - 1;
            break;
        }
        num /= 100;
        v = num / 10'000;
    }
    return platform::FormatNumber(v, "0.00") + units[i];
}

}  // namespace game
