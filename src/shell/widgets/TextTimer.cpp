/*
 * Drives a label from a one-second timer whose Tick changes the value, writes the text and runs
 * the callbacks. Starts that take a label go through StopTimer, which also drops both callbacks,
 * so owners set these after starting. Starts without a label only replace the value and keep a
 * timer that is already running.
 */
#include "shell/widgets/TextTimer.h"

#include "framework/utils/TimeUtils.h"

namespace game {

int TextTimer::Begin(platform::Text* label, bool timestampMode, int value, int64_t from) {
    StopTimer();
    text = platform::Weak<platform::Text>(label);
    return Keep(timestampMode, value, from);
}

int TextTimer::Keep(bool timestampMode, int value, int64_t from) {
    isTimestamp = timestampMode;
    current = value;
    source = from;
    // A running timer keeps its phase, so the first change of the new value can come in less than
    // a second.
    return timer > 0 ? timer : Run();
}

int TextTimer::Run() {
    // The timer may still fire in the walk that destroys this object; the token says it is gone.
    std::weak_ptr<TextTimer*> self = self_;
    timer = TimerHandle::AddTimer(1.0f, [self] {
        if (auto live = self.lock()) (*live)->Tick();
    });
    return timer;
}

int TextTimer::StartTimer(platform::Text* label, int seconds) { return Begin(label, false, seconds, seconds); }

int TextTimer::StartTimer(platform::Text* label, int64_t timestamp) {
    StopTimer();
    text = platform::Weak<platform::Text>(label);
    // By now the old timer is stopped and the new label is held, even though nothing starts.
    if (timestamp < 0) return 0;
    // Whole seconds only: a stamp of 1500 gives 1.
    return Keep(true, static_cast<int>(timestamp / 1000), timestamp);
}

int TextTimer::StartTimer(int seconds) { return Keep(false, seconds, seconds); }

int TextTimer::StartTimer(int64_t timestamp) {
    if (timestamp < 0) return 0;
    return Keep(true, static_cast<int>(timestamp / 1000), timestamp);
}

int TextTimer::StartDeltaTimer(platform::Text* label, int64_t timestamp) {
    const int seconds = TimeUtils::GetDeltaSeconds(static_cast<int>(timestamp / 1000));
    return Begin(label, false, seconds, seconds);
}

void TextTimer::StopTimer() {
    timer.Remove();
    completedCallback = nullptr;
    updateCallback = nullptr;
}

void TextTimer::UpdateTimerText() {
    platform::Text* label = text.Get();
    if (!label) return;
    label->text = isTimestamp ? TimeUtils::ToTimeString(current) : TimeUtils::SecondsToString2(current);
}

void TextTimer::UpdateTimerText(int current0) {
    current = current0;
    UpdateTimerText();
}

void TextTimer::Tick() {
    current += countdown ? -1 : 1;
    UpdateTimerText();
    if (updateCallback) updateCallback();
    // The test is the same in both directions: counting up from 0 gives 1 and goes on.
    if (current > 0) return;
    // Removed before the callback, which may start a new timer that a later removal would stop.
    timer.Remove();
    if (completedCallback) completedCallback();
}

}  // namespace game
