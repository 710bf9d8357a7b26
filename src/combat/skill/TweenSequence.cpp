/*
 * Walks a list of callbacks and pauses on top of the timer service. Callbacks run back to back in
 * the caller's stack; the first positive pause hands the walk to a timer, which resumes it at the
 * next step. playing_ gates the walk, so a callback that calls Kill ends it after itself.
 */
#include "combat/skill/TweenSequence.h"

#include "framework/core/TimerManager.h"
#include "platform/core/Time.h"

namespace game {

TweenSequence& TweenSequence::AppendCallback(std::function<void()> callback) {
    steps_.push_back({0, std::move(callback)});
    return *this;
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
    steps_.push_back({seconds, nullptr});
    return *this;
}

void TweenSequence::Play() {
    if (playing_) return;
    playing_ = true;
    RunFrom(0);
}

void TweenSequence::Kill() {
    playing_ = false;
    StopTimer();
}

void TweenSequence::StopTimer() {
    if (timer_ != 0) TimerManager::Instance().RemoveTimer(timer_);
    timer_ = 0;
}

void TweenSequence::RunFrom(size_t index) {
    for (; index < steps_.size() && playing_; ++index) {
        const Step& step = steps_[index];
        if (step.callback) {
            step.callback();
        } else if (step.interval > 0) {
            Pause(index);
            return;
        }
    }
    playing_ = false;
}

// Waits the pause at `index` on an every-frame timer, then runs the steps after it.
void TweenSequence::Pause(size_t index) {
    pauseFrame_ = platform::Time::FrameCount();
    // Time past the end of a pause is not carried over: a 0.5 s pause at 0.2 s frames ends at 0.6,
    // and the next pause counts from 0.
    waited_ = 0;
    timer_ = TimerManager::Instance().AddTimer([self = shared_from_this(), index] {
        if (platform::Time::FrameCount() == self->pauseFrame_) return;
        self->waited_ += platform::Time::DeltaTime();
        if (self->waited_ < self->steps_[index].interval) return;
        // Stopped before the walk goes on, because a later pause stores its own timer id in
        // timer_.
        self->StopTimer();
        self->RunFrom(index + 1);
    });
}

}  // namespace game
