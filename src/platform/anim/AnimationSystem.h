#pragma once
#include <memory>

#include "platform/async/Task.h"

namespace platform {

class AnimationPlayer;

// Advances every active animation player once a frame in the main loop's frame systems (after
// the tweens), by the scaled frame time, and then hands finished or stopped states to their
// awaiters in the order they finished.
class AnimationSystem {
public:
    static void Register(AnimationPlayer* player);
    static void Complete(const std::shared_ptr<detail::TaskState<void>>& done);
    static void Update(float scaledDelta);
};

}  // namespace platform
