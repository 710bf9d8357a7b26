/*
 * Rolls a number with a timer callback that writes the text at each tick and removes its own timer
 * once the end is reached or the text is gone.
 */
#include "framework/utils/NumEffectUtils.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "framework/core/TimerHandle.h"
#include "platform/core/Time.h"
#include "platform/core/ValueText.h"

namespace game {

int NumEffectUtils::DoNumber(platform::Text* numberText, int start, int end, float duration, Easing ease) {
    struct Roll {
        platform::Weak<platform::Text> text;
        float elapsed = 0;
        TimerHandle timer;
    };
    // Shared because the callback outlives this call and needs the timer handle, which is assigned
    // only once AddTimer returns.
    auto roll = std::make_shared<Roll>();
    roll->text = platform::Weak<platform::Text>(numberText);
    roll->timer = TimerHandle::AddTimer([=] {
        platform::Text* text = roll->text.Get();
        roll->elapsed += platform::Time::UnscaledDeltaTime();
        const float t = duration > 0 ? std::min(roll->elapsed / duration, 1.0f) : 1.0f;
        if (text) {
            // The last step bypasses the ease, so the text lands on `end` whatever ease(1) yields.
            const float value = t >= 1 ? static_cast<float>(end) : start + (end - start) * ease(t);
            text->text = platform::ToText(static_cast<int>(std::nearbyint(value)));
        }
        if (!text || t >= 1) roll->timer.Remove();
    });
    return roll->timer;
}

}  // namespace game
