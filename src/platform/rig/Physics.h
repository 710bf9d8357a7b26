#pragma once
#include <optional>

#include "platform/core/Vector.h"

namespace platform {

class Collider;

struct RaycastHit {
    Vector3 point;
    float distance = 0;
    Collider* collider = nullptr;
};

// Rays against the box colliders of active objects.
class Physics {
public:
    // The nearest hit along the ray among colliders on objects of `layer`; none on a miss.
    static std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, int layer);
};

}  // namespace platform
