/*
 * Moves the object once per frame by its velocity; the step callback runs first, so a velocity it
 * sets already counts this frame.
 */
#include "platform/rig/Rigidbody.h"

#include "platform/core/Time.h"
#include "platform/input/WorldTransform.h"
#include "platform/scene/SceneObject.h"

namespace platform {

void Rigidbody::Update() {
    if (onPhysicsStep) onPhysicsStep();
    const float dt = Time::DeltaTime();
    Vector3 at = gameObject()->Position();
    WorldTransform::SetPosition(*gameObject(), {at.x + velocity.x * dt, at.y + velocity.y * dt, at.z + velocity.z * dt});
}

}  // namespace platform
