#pragma once
#include "platform/core/Vector.h"

namespace platform {

// An axis-aligned box in world space.
struct Bounds {
    Vector3 center;
    Vector3 size;
    Vector3 extents() const { return {size.x / 2, size.y / 2, size.z / 2}; }
};

}  // namespace platform
