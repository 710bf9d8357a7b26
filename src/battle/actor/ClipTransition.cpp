/*
 * Tracks one play of a clip: AdvanceTo fires the events passed and ends the play at 1, Stop ends
 * it early without the end event, and both resume the waiting coroutines through Finish.
 */
#include "battle/actor/ClipTransition.h"

#include <utility>

#include "platform/async/Task.h"

namespace game {

// OnEnd is declared before transition_, so it is initialised first and reads the argument before
// the move empties it.
ClipState::ClipState(ClipTransitionPtr transition)
    : OnEnd(transition ? transition->endEvent : nullptr), transition_(std::move(transition)) {}

ClipState::~ClipState() { Finish(); }

void ClipState::AdvanceTo(float normalizedTime, bool loops) {
    if (done_) return;
    const float previous = normalizedTime_;
    normalizedTime_ = normalizedTime;
    // Copied: an event may play another clip, which stops this play and may drop the transition.
    const auto transition = transition_;
    for (const ClipEvent& event : transition->events) {
        // The range is half open: going from 0.2 to 0.5 fires an event at 0.2 and leaves one at
        // 0.5 for the next advance.
        if (previous <= event.normalizedTime && event.normalizedTime < normalizedTime && event.callback)
            event.callback();
        if (done_) return;
    }
    if (loops || normalizedTime < 1) return;
    done_ = true;
    if (auto onEnd = OnEnd) onEnd();
    Finish();
}

void ClipState::Stop() {
    if (done_) return;
    stopped_ = true;
    done_ = true;
    Finish();
}

void ClipState::Finish() {
    auto waiting = std::move(waiting_);
    waiting_.clear();
    for (auto handle : waiting) platform::detail::RunContained([handle] { handle.resume(); });
}

}  // namespace game
