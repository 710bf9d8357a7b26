#pragma once
#include <functional>

#include "platform/ui/Text.h"

namespace game {

// Rolls a whole number shown in a text.
class NumEffectUtils {
public:
    // Maps elapsed / duration (0..1) to progress; an ease or an animation curve.
    using Easing = std::function<float(float)>;
    static float Linear(float t) { return t; }

    // Counts from `start` to `end` over `duration` seconds of unscaled time, writing the rounded
    // value into the text each frame, `end` on the last. Stops early when the text goes.
    // Returns the timer id that drives it.
    static int DoNumber(platform::Text* numberText, int start, int end, float duration, Easing ease = Linear);
};

}  // namespace game
