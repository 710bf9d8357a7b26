#pragma once
#include <memory>

#include "platform/core/Vector.h"

namespace platform {
class SceneObject;
}  // namespace platform

namespace game {

// Moves a scene object by an offset in world space over a duration of scaled time, a linear tween
// that adds its share of the offset each frame (so several moves of one object add up), from the
// frame after the one in which it starts. A duration of 0 or less moves it at once. The move ends
// by itself, when killed, or when the object is gone. One mover runs one move at a time and keeps
// its tween for the next move once the tween engine has let go of the last one.
class RelativeMove {
public:
    RelativeMove();
    ~RelativeMove();
    RelativeMove(RelativeMove&&) noexcept;
    RelativeMove& operator=(RelativeMove&&) noexcept;

    // Starts a move; only a mover that IsFree may start one.
    void Start(platform::SceneObject* target, platform::Vector3 offset, float duration);
    void Kill();
    bool IsActive() const;
    // No move of this mover is playing or still held by the tween engine.
    bool IsFree() const;

private:
    class MoveTween;
    std::shared_ptr<MoveTween> tween_;
};

}  // namespace game
