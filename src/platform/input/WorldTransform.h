#pragma once
#include "platform/core/Vector.h"
#include "platform/scene/SceneObject.h"

namespace platform {

// World-space placement of scene objects, through the positions and scales of their parents.
class WorldTransform {
public:
    // The product of the scales of the object and all its parents.
    static Vector3 Scale(const SceneObject& object);
    // Sets the local position that puts the object at `world`.
    static void SetPosition(SceneObject& object, Vector3 world);
};

}  // namespace platform
