#pragma once
#include <nlohmann/json.hpp>
#include <string_view>

#include "platform/core/Vector.h"

namespace platform {

// Readers of rig component settings: a point is [x, y, z] (z optional); a missing key keeps the
// fallback, a malformed value throws JsonFieldError naming the key.
class RigSettings {
public:
    static Vector3 ReadPoint(const nlohmann::json& value);
    static Vector3 ReadVector3(const nlohmann::json& settings, std::string_view key, Vector3 fallback);
};

}  // namespace platform
