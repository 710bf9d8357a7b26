#include "platform/anim/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/AnimationSystem.h"

namespace platform {

AnimationState::AnimationState(AnimationClip clip, float stateSpeed, AnimationEventSequence events)
    : speed(stateSpeed),
      Events(std::move(events)),
      clip_(std::move(clip)),
      done_(std::make_shared<detail::TaskState<void>>()) {}

void AnimationState::Advance(float seconds) {
    const float from = NormalizedTime();
    time_ += seconds * speed;
    if (!stopped_) FirePassed(from, NormalizedTime());
}

// Fires, in time order, the events in (from, to] (and those at `from` on the first advance), a
// looping clip's on every pass, then the end event when its time is crossed. A callback may stop
// this play, which ends the walk.
void AnimationState::FirePassed(float from, float to) {
    struct Due {
        float at;
        std::function<void()> callback;  // a copy: a callback may change the events of this play
        bool end;
    };
    std::vector<Due> due;
    const bool first = !started_;
    started_ = true;
    auto passed = [&](float at) { return (at > from || (first && at >= from)) && at <= to; };
    const int firstPass = clip_.loop ? static_cast<int>(std::floor(from)) : 0;
    const int lastPass = clip_.loop ? static_cast<int>(std::floor(to)) : 0;
    for (int pass = firstPass; pass <= lastPass; ++pass)
        for (const AnimationEvent& e : Events.events) {
            const float at = static_cast<float>(pass) + e.normalizedTime;
            if (passed(at)) due.push_back({at, e.callback, false});
        }
    if (!ended_ && passed(Events.endNormalizedTime)) due.push_back({Events.endNormalizedTime, Events.OnEnd, true});
    if (due.empty()) return;
    std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.at < b.at; });
    auto keepAlive = shared_from_this();
    for (const Due& d : due) {
        if (stopped_) return;
        if (d.end) ended_ = true;
        if (d.callback) d.callback();
        if (d.end) Finish();
    }
}

void AnimationState::Finish() { AnimationSystem::Complete(done_); }

void AnimationState::Stop() {
    if (stopped_) return;
    stopped_ = true;
    Finish();
}

}  // namespace platform
