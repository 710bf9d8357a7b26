#include "platform/input/Camera.h"

#include <nlohmann/json.hpp>

#include "platform/input/Screen.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneObject.h"

namespace platform {
namespace {
const bool registered = ComponentRegistry::Register<Camera>("Camera");
}

Vector3 Camera::WorldToScreenPoint(Vector3 position) const {
    const Vector3 eye = gameObject()->Position();
    const float pixelsPerUnit = static_cast<float>(Screen::height) / (2 * orthographicSize);
    return {static_cast<float>(Screen::width) / 2 + (position.x - eye.x) * pixelsPerUnit,
            static_cast<float>(Screen::height) / 2 + (position.y - eye.y) * pixelsPerUnit, position.z - eye.z};
}

void Camera::Configure(const nlohmann::json& settings) {
    orthographicSize = settings.value("orthographicSize", orthographicSize);
}

}  // namespace platform
