#pragma once
#include <memory>

#include "platform/core/Vector.h"
#include "platform/scene/Component.h"

namespace platform {
class SceneObject;
class Tween;
}  // namespace platform

namespace game {

// Moves a scene object by an offset in world space over a duration of scaled time, a linear tween
// that adds its share of the offset each frame (so several moves of one object add up), from the
// frame after the one in which it starts. A duration of 0 or less moves it at once. The move ends
// by itself, when killed, or when the object is gone.
class RelativeMove {
public:
    static std::shared_ptr<RelativeMove> Start(platform::SceneObject* target, platform::Vector3 offset,
                                               float duration);

    void Kill();
    bool IsActive() const;

private:
    std::shared_ptr<platform::Tween> tween_;
};

}  // namespace game
