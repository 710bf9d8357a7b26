#pragma once
#include <string>
#include <vector>

namespace game {

// Short texts of large numbers.
class StringUtils {
public:
    static inline const std::vector<std::string> units{"万"};

    // Below 1,000,000 the whole number ("999999"); from there on ten-thousands with two decimals and
    // the first unit ("123.46万"), each further unit standing for another factor 100. An empty
    // unit list gives the whole number.
    static std::string NumUnit(double num);
    static std::string NumUnit(double num, const std::vector<std::string>& units);
};

}  // namespace game
