#pragma once
#include <cstddef>
#include <memory>

#include "platform/tween/Tween.h"

namespace platform {

// Keeps the tweens that play by themselves and advances them once a frame, in the main loop's
// frame systems (after the continuations, before the animation players): scaled tweens by the
// scaled frame time (so they stand still at time scale 0), the others by real time. Tweens advance
// in the order they were made (a renewed one as if made anew); a tween that only waits (on its
// delay, or a sequence for its next entry) moves its clock inline in the walk, without a call.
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

private:
    friend class Tween;
    friend class Sequence;
    // A tween ended or went into a sequence: the walk's end lets go of it.
    static void Release();
};

}  // namespace platform
