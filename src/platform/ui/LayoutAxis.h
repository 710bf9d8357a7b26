#pragma once
#include "platform/core/Vector.h"

namespace platform {

// One axis of a 2D vector: 0 the x (width), 1 the y (height).
inline float& Along(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
inline float Along(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace platform
