#include "progression/save/StoredValue.h"

#include <cmath>

namespace game {

std::string CheckStoredNumbers(const nlohmann::json& value) {
    constexpr double kLimit = 2147483648.0;
    if (value.is_number_float()) {
        const double number = value.get<double>();
        return std::isfinite(number) && std::fabs(number) < kLimit ? ""
                                                                   : "number out of range: " + value.dump();
    }
    if (value.is_structured())
        for (const auto& item : value)
            if (std::string why = CheckStoredNumbers(item); !why.empty()) return why;
    return "";
}

}  // namespace game
