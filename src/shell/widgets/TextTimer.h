#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "framework/core/TimerHandle.h"
#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

namespace game {

// A text label that counts seconds down or up once a second on the timer service (scaled game
// time). Counting down, it stops when the value reaches 0 or less and runs completedCallback.
// Starting does not write the label: the first change shows a second later, so owners call
// UpdateTimerText after starting. Owners stop their timers when they are hidden; the timer goes
// with the text timer.
class TextTimer {
public:
    using Callback = std::function<void()>;

    explicit TextTimer(bool countdown) : countdown(countdown) {}
    TextTimer(platform::Text* text, bool countdown) : text(text), countdown(countdown) {}
    TextTimer(const TextTimer&) = delete;
    TextTimer& operator=(const TextTimer&) = delete;

    int StartTimer(platform::Text* label, int seconds);
    // Milliseconds since 1970; a negative stamp starts nothing and yields 0.
    int StartTimer(platform::Text* label, int64_t timestamp);
    // Keeps a running timer (and the callbacks) with the new value.
    int StartTimer(int seconds);
    int StartTimer(int64_t timestamp);
    // Counts down the seconds from now until the stamp (milliseconds since 1970).
    int StartDeltaTimer(platform::Text* label, int64_t timestamp);
    void StopTimer();
    void UpdateTimerText();
    void UpdateTimerText(int current0);

    platform::Weak<platform::Text> text;
    bool isTimestamp = false;
    const bool countdown;
    int current = 0;
    int64_t source = 0;
    TimerHandle timer;
    Callback completedCallback;
    Callback updateCallback;

private:
    int Begin(platform::Text* label, bool timestampMode, int value, int64_t from);
    int Keep(bool timestampMode, int value, int64_t from);
    int Run();
    void Tick();

    std::shared_ptr<TextTimer*> self_ = std::make_shared<TextTimer*>(this);
};

}  // namespace game
