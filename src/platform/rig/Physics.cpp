/*
 * Finds the nearest enabled collider on one layer by testing the ray against the bounds of
 * colliders throughout the scene's object trees. Raycast scales the direction to unit length, so
 * the distances from Enter are in world units and can be compared between boxes.
 */
#include "platform/rig/Physics.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/input/Collider.h"
#include "platform/scene/SceneObject.h"

namespace platform {
namespace {

float Axis(Vector3 v, int i) { return i == 0 ? v.x : i == 1 ? v.y : v.z; }

// Slab test: the entry distance of the ray into the box, none when it misses or lies behind.
std::optional<float> Enter(Vector3 origin, Vector3 direction, const Bounds& box) {
    // Starting at 0 drops boxes behind the origin, and an origin inside a box hits at distance 0.
    float near = 0, far = std::numeric_limits<float>::infinity();
    Vector3 e = box.extents();
    for (int i = 0; i < 3; ++i) {
        float o = Axis(origin, i), d = Axis(direction, i);
        float lo = Axis(box.center, i) - Axis(e, i), hi = Axis(box.center, i) + Axis(e, i);
        // A ray parallel to this slab never crosses its planes: it misses if it starts outside
        // them, otherwise the axis sets no limit.
        if (std::fabs(d) < 1e-9f) {
            if (o < lo || o > hi) return std::nullopt;
            continue;
        }
        float t1 = (lo - o) / d, t2 = (hi - o) / d;
        // The ray is in the box only while inside all three slabs, so the latest entry and the
        // earliest exit count.
        near = std::max(near, std::min(t1, t2));
        far = std::min(far, std::max(t1, t2));
        if (near > far) return std::nullopt;
    }
    return near;
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(Vector3 origin, Vector3 direction, int layer) {
    float length = std::sqrt(direction.x * direction.x + direction.y * direction.y + direction.z * direction.z);
    if (length == 0) return std::nullopt;
    Vector3 dir{direction.x / length, direction.y / length, direction.z / length};
    std::optional<RaycastHit> best;
    for (SceneObject* root : SceneObject::Roots())
        for (Collider* collider : root->GetComponentsInChildren<Collider>()) {
            if (collider->gameObject()->Layer() != layer || !collider->enabled()) continue;
            auto t = Enter(origin, dir, collider->bounds());
            // On equal distances the collider found first stays.
            if (!t || (best && best->distance <= *t)) continue;
            best = RaycastHit{{origin.x + dir.x * *t, origin.y + dir.y * *t, origin.z + dir.z * *t}, *t, collider};
        }
    return best;
}

}  // namespace platform
