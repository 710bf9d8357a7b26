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
    // The sum of the Euler angles of the object and all its parents (turns about one axis add up;
    // the mappings here do not rotate positions).
    static Vector3 EulerAngles(const SceneObject& object);
    static void SetEulerAngles(SceneObject& object, Vector3 world);
    // Moves the object under `parent` (a root without one); with `worldPositionStays` its world
    // position, angles and scale stay as they were, otherwise its local ones do.
    static void SetParent(SceneObject& object, SceneObject* parent, bool worldPositionStays);
};

}  // namespace platform
