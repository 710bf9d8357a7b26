#pragma once
#include <cstddef>
#include <memory>

#include "platform/tween/Tween.h"

namespace platform {

// Keeps the tweens that play by themselves and advances them once a frame, in the main loop's
// frame systems (after the continuations, before the animation players): scaled tweens by the
// scaled frame time (so they stand still at time scale 0), the others by real time. Tweens advance
// in the order they were made.
class TweenEngine {
public:
    static void Add(std::shared_ptr<Tween> tween);
    static void Update(float scaledDelta, float unscaledDelta);

    // Kills every playing tween whose target is `target` or whose target belongs to it (the
    // components of a scene object); returns how many.
    static int Kill(const void* target, bool complete = false);
    static bool IsTweening(const void* target);
    static void KillAll();
    static size_t PlayingCount();
};

}  // namespace platform
