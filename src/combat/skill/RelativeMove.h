#pragma once
#include <memory>

#include "platform/core/Vector.h"
#include "platform/scene/Component.h"

namespace platform {
class SceneObject;
}

namespace game {

// Moves a scene object by an offset in world space over a duration of scaled time, a share of the
// offset in every frame after the one in which it starts, so that several moves of one object add
// up. A duration of 0 or less moves it at once. The move ends by itself, when killed, or when the
// object is gone.
class RelativeMove : public std::enable_shared_from_this<RelativeMove> {
public:
    static std::shared_ptr<RelativeMove> Start(platform::SceneObject* target, platform::Vector3 offset,
                                               float duration);

    void Kill();
    bool IsActive() const { return timer_ != 0; }

private:
    RelativeMove(platform::SceneObject* target, platform::Vector3 offset, float duration);
    void Step(float deltaTime);
    void Shift(platform::SceneObject& target, float share) const;

    platform::Weak<platform::SceneObject> target_;
    platform::Vector3 offset_;
    float duration_;
    float elapsed_ = 0;
    int timer_ = 0;
};

}  // namespace game
