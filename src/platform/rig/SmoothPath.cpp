#include "platform/rig/SmoothPath.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/input/WorldTransform.h"
#include "platform/scene/SceneObject.h"

namespace platform {
namespace {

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
    int i = std::min(static_cast<int>(std::floor(p)), std::max(0, last - 1));
    auto at = [&](int k) { return waypoints[static_cast<size_t>(std::clamp(k, 0, last))]; };
    Vector3 local = last == 0 ? at(0) : CatmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), p - static_cast<float>(i));
    Vector3 scale = WorldTransform::Scale(*gameObject());
    return {origin.x + local.x * scale.x, origin.y + local.y * scale.y, origin.z + local.z * scale.z};
}

void DollyCart::Update() {
    if (!path) return;
    position = std::clamp(position + speed * Time::DeltaTime(), path->MinPos(), path->MaxPos());
    WorldTransform::SetPosition(*gameObject(), path->EvaluatePosition(position));
}

}  // namespace platform
