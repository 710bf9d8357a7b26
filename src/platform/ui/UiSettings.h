#pragma once
#include <nlohmann/json.hpp>
#include <string_view>

#include "platform/core/Vector.h"
#include "platform/ui/Color.h"

namespace platform {

// Readers of UI element settings in template descriptions: a vector is [x, y], a colour
// [r, g, b, a] (alpha optional); a missing key keeps the fallback, a malformed one throws.
class UiSettings {
public:
    static Vector2 ReadVector2(const nlohmann::json& settings, std::string_view key, Vector2 fallback);
    static Color ReadColor(const nlohmann::json& settings, std::string_view key, Color fallback);
};

}  // namespace platform
