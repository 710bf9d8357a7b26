#pragma once
#include <functional>

#include "platform/core/Vector.h"
#include "platform/scene/Component.h"

namespace platform {

// A physics body without collisions: once per frame, after the other components' updates, it runs
// its physics step (where owners set the velocity) and then moves its object by velocity × the
// scaled frame time.
class Rigidbody : public Component {
public:
    Vector3 velocity;
    std::function<void()> onPhysicsStep;

    int ExecutionOrder() const override { return 100; }
    void Update() override;
};

}  // namespace platform
