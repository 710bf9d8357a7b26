#pragma once
#include <memory>

#include "platform/anim/AnimationController.h"
#include "platform/anim/ClipTransition.h"
#include "platform/async/Task.h"

namespace platform {

// One play of a clip. It advances while its player does and fires its events in time order, each
// once per pass (every loop of a looping clip), and its end event once. Awaiting it completes when
// the clip reaches its end, or when the play is stopped: another clip played on its layer, the
// player disabled or destroyed, or Stop. Completions reach their awaiters in the animation step of
// the frame (not inside the call that stopped the state).
class AnimationState : public std::enable_shared_from_this<AnimationState> {
public:
    AnimationState(AnimationClip clip, float speed, AnimationEventSequence events);

    const AnimationClip& Clip() const { return clip_; }
    float speed;
    AnimationEventSequence Events;

    float Time() const { return time_; }
    // Time over length; keeps growing past 1 (a looping clip's whole part counts the loops).
    float NormalizedTime() const { return clip_.length > 0 ? time_ / clip_.length : 1; }
    void SetNormalizedTime(float normalizedTime) { time_ = normalizedTime * clip_.length; }
    bool IsPlaying() const { return !stopped_; }
    bool HasEnded() const { return ended_; }
    bool IsDone() const { return done_->done; }

    Task<void> Completion() const { return Task<void>(done_); }
    bool await_ready() const noexcept { return done_->done; }
    void await_suspend(std::coroutine_handle<> awaiting) const {
        done_->continuations.push_back([awaiting] { awaiting.resume(); });
    }
    void await_resume() const noexcept {}

    // Moves by `seconds` of player time, firing what it passes (a stopped play still moves while it
    // fades out, silently).
    void Advance(float seconds);
    void Stop();

private:
    void FirePassed(float from, float to);
    void Finish();

    AnimationClip clip_;
    float time_ = 0;
    bool started_ = false;
    bool ended_ = false;
    bool stopped_ = false;
    std::shared_ptr<detail::TaskState<void>> done_;
};

}  // namespace platform
