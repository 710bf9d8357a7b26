/*
 * Evaluates a smooth curve through waypoints and drives carts along it. Each frame a cart advances
 * its own position, clamps it to the path's range and asks the path for the world point there. The
 * path keeps no state about its carts, so several can share one.
 */
#include "platform/rig/SmoothPath.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/JsonInput.h"
#include "platform/core/Time.h"
#include "platform/input/WorldTransform.h"
#include "platform/rig/RigSettings.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneObject.h"

namespace platform {
namespace {
PLATFORM_COMPONENT_KIND(SmoothPath, "SmoothPath");
PLATFORM_COMPONENT_KIND(DollyCart, "DollyCart");

// Passes through p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the tangents there.
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    auto axis = [t](float a, float b, float c, float d) {
        return 0.5f * (2 * b + (c - a) * t + (2 * a - 5 * b + 4 * c - d) * t * t + (3 * b - a - 3 * c + d) * t * t * t);
    };
    return {axis(p0.x, p1.x, p2.x, p3.x), axis(p0.y, p1.y, p2.y, p3.y), axis(p0.z, p1.z, p2.z, p3.z)};
}

}  // namespace

Vector3 SmoothPath::EvaluatePosition(float position) const {
    Vector3 origin = gameObject()->Position();
    if (waypoints.empty()) return origin;
    float p = std::clamp(position, MinPos(), MaxPos());
    int last = static_cast<int>(waypoints.size()) - 1;
    // The last waypoint ends a segment but starts none: with 4 waypoints, position 3 gives i = 2
    // and t = 1, which lands on waypoint 3.
    int i = std::min(static_cast<int>(std::floor(p)), std::max(0, last - 1));
    // Neighbours past either end repeat the end waypoint, so the first and last segments still get
    // four points.
    auto at = [&](int k) { return waypoints[static_cast<size_t>(std::clamp(k, 0, last))]; };
    Vector3 local = last == 0 ? at(0) : CatmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), p - static_cast<float>(i));
    Vector3 scale = WorldTransform::Scale(*gameObject());
    return {origin.x + local.x * scale.x, origin.y + local.y * scale.y, origin.z + local.z * scale.z};
}

void SmoothPath::Configure(const nlohmann::json& settings) {
    auto found = settings.find("waypoints");
    if (found == settings.end()) return;
    if (!found->is_array()) throw JsonFieldError("expected a list of points").Within("waypoints");
    waypoints.clear();
    for (size_t i = 0; i < found->size(); ++i) try {
            waypoints.push_back(RigSettings::ReadPoint((*found)[i]));
        } catch (JsonFieldError& e) {
            // The index goes on before the key, from the inside out, so the error names both the
            // list and the bad entry.
            throw e.Within("[" + std::to_string(i) + "]").Within("waypoints");
        }
}

void DollyCart::Configure(const nlohmann::json& settings) {
    pathName_ = settings.value("path", pathName_);
    position = settings.value("position", position);
    speed = settings.value("speed", speed);
}

SmoothPath* DollyCart::ResolvePath() {
    // The name is used only while no path is set, so a path assigned directly wins; a failed
    // lookup is tried again on the next call.
    if (!path && !pathName_.empty())
        if (SceneObject* found = SceneObject::FindByName(pathName_)) path = found->GetComponent<SmoothPath>();
    return path;
}

void DollyCart::Update() {
    if (!ResolvePath()) return;
    // A negative speed runs the cart back until it stops at 0.
    position = std::clamp(position + speed * Time::DeltaTime(), path->MinPos(), path->MaxPos());
    WorldTransform::SetPosition(*gameObject(), path->EvaluatePosition(position));
}

}  // namespace platform
