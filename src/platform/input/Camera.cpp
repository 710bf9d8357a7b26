/*
 * Maps points between world, screen and viewport for a camera that looks along +z. PixelsPerUnit
 * gives the one scale both directions share, and the viewport mappings go through the screen ones.
 * Screen size and the object's position are read on each call, so results follow a resize or a
 * move at once.
 */
#include "platform/input/Camera.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <numbers>

#include "platform/input/Screen.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneObject.h"

namespace platform {
namespace {
PLATFORM_COMPONENT_KIND(Camera, "Camera");

float Width() { return static_cast<float>(Screen::Current().width); }
float Height() { return static_cast<float>(Screen::Current().height); }
}  // namespace

float Camera::PixelsPerUnit(float distance) const {
    // A 1080 pixel high screen at size 5 shows 10 units, so 108 pixels each.
    if (orthographic) return Height() / (2 * orthographicSize);
    // Dividing by 360 halves the angle while turning it to radians: 60 degrees at distance 10
    // gives 10 * tan(30°), about 5.77 units.
    const float halfHeight = distance * std::tan(fieldOfView * std::numbers::pi_v<float> / 360);
    // At or behind the eye there is no usable scale; 0 makes WorldToScreenPoint answer the
    // screen's centre.
    return halfHeight > 0 ? Height() / (2 * halfHeight) : 0;
}

Vector3 Camera::WorldToScreenPoint(Vector3 position) const {
    const Vector3 eye = gameObject()->Position();
    const float distance = position.z - eye.z;
    const float ppu = PixelsPerUnit(distance);
    return {Width() / 2 + (position.x - eye.x) * ppu, Height() / 2 + (position.y - eye.y) * ppu, distance};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 position) const {
    const Vector3 eye = gameObject()->Position();
    const float ppu = PixelsPerUnit(position.z);
    // Avoids dividing by that zero scale: the point is placed on the camera's axis.
    if (ppu == 0) return {eye.x, eye.y, eye.z + position.z};
    return {eye.x + (position.x - Width() / 2) / ppu, eye.y + (position.y - Height() / 2) / ppu, eye.z + position.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 position) const {
    return ScreenToViewportPoint(WorldToScreenPoint(position));
}

Vector3 Camera::ViewportToWorldPoint(Vector3 position) const {
    return ScreenToWorldPoint(ViewportToScreenPoint(position));
}

Vector3 Camera::ViewportToScreenPoint(Vector3 position) {
    return {position.x * Width(), position.y * Height(), position.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 position) {
    return {position.x / Width(), position.y / Height(), position.z};
}

Camera* Camera::main() {
    Camera* best = nullptr;
    for (SceneObject* root : SceneObject::Roots())
        for (Camera* camera : root->GetComponentsInChildren<Camera>())
            if (camera->IsActiveAndEnabled() && (!best || camera->depth < best->depth)) best = camera;
    return best;
}

void Camera::Configure(const nlohmann::json& settings) {
    // Each current value is its own default, so absent keys leave the field alone. A key of the
    // wrong type makes value() throw.
    orthographic = settings.value("orthographic", orthographic);
    orthographicSize = settings.value("orthographicSize", orthographicSize);
    fieldOfView = settings.value("fieldOfView", fieldOfView);
    depth = settings.value("depth", depth);
    renderShadows = settings.value("renderShadows", renderShadows);
}

}  // namespace platform
