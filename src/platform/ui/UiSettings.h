#pragma once
#include <nlohmann/json.hpp>
#include <initializer_list>
#include <stdexcept>
#include <string>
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
    // An enum value by name, `names` in the order of the enum's values.
    template <typename E>
    static E ReadChoice(const nlohmann::json& settings, std::string_view key, E fallback,
                        std::initializer_list<const char*> names) {
        auto found = settings.find(key);
        if (found == settings.end()) return fallback;
        int index = 0;
        for (const char* name : names) {
            if (found->is_string() && found->get<std::string>() == name) return static_cast<E>(index);
            ++index;
        }
        throw std::invalid_argument("unknown \"" + std::string(key) + "\"");
    }
};

}  // namespace platform
