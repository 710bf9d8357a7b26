/*
 * Turns JSON settings into vectors; ReadVector3 finds the key and leaves the shape check to
 * ReadPoint, where a missing z becomes 0.
 */
#include "platform/rig/RigSettings.h"

#include "platform/core/JsonInput.h"

namespace platform {

Vector3 RigSettings::ReadPoint(const nlohmann::json& value) {
    if (!value.is_array() || value.size() < 2 || value.size() > 3)
        throw JsonFieldError("expected a list of 2 or 3 numbers");
    return {JsonInput::ToFloat(value[0]), JsonInput::ToFloat(value[1]),
            value.size() == 3 ? JsonInput::ToFloat(value[2]) : 0.0f};
}

Vector3 RigSettings::ReadVector3(const nlohmann::json& settings, std::string_view key, Vector3 fallback) {
    auto found = settings.find(key);
    if (found == settings.end()) return fallback;
    try {
        return ReadPoint(*found);
    } catch (JsonFieldError& e) {
        // ReadPoint does not know which setting it reads, so the key is added to the error here.
        throw e.Within(key);
    }
}

}  // namespace platform
