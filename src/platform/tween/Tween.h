#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/tween/Ease.h"

namespace platform {

class SceneObject;
class Sequence;

enum class LoopType { Restart, Yoyo };

// One tween: a change over a duration, after a delay, repeated for a number of loops, on scaled
// frame time or on real time. A tween made during a frame starts advancing in the next frame (the
// frame it was made in does not count). The value it starts from is read when it starts, so a tween
// placed after another in a sequence starts where that one left off. It plays by itself; a tween
// placed in a sequence is driven by the sequence instead (its delay then shifts its place there).
// It ends when it completes, when it is killed, or when its target is destroyed (then silently).
class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Callback = std::function<void()>;
    static constexpr int kInfiniteLoops = -1;

    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);  // kInfiniteLoops repeats for ever
    Tween& SetUpdate(bool independentOfTimeScale);                   // true: real time
    // What Kill by target finds the tween by: the target, and the object that owns it (the scene
    // object of a component), when there is one.
    Tween& SetTarget(const void* target, const void* owner = nullptr);
    Tween& OnStart(Callback callback);
    Tween& OnUpdate(Callback callback);
    Tween& OnStepComplete(Callback callback);  // the end of every loop
    Tween& OnComplete(Callback callback);
    Tween& OnKill(Callback callback);  // whenever it ends: completed, killed or target gone

    // Ends the tween where it stands, or first jumps it to its end and completes it. Killing a tween
    // placed in a sequence kills the outermost sequence.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }
    void Pause() { paused_ = true; }
    void Play() { paused_ = false; }

    bool IsActive() const { return !ended_; }
    bool IsPlaying() const { return !ended_ && !paused_; }
    bool IsComplete() const { return complete_; }
    bool IsNested() const { return parent_ != nullptr; }
    // Whether the tween can be renewed: it has ended, stands in no sequence, and nobody holds it
    // but the one asking (the engine lets go of an ended tween at the end of its frame's walk).
    bool CanRenew() const { return ended_ && !parent_ && weak_from_this().use_count() == 1; }

    float Delay() const { return delay_; }
    // One loop's length, or every loop's (infinite for endless loops).
    float Duration(bool includeLoops = true) const;
    int Loops() const { return loops_; }
    int CompletedLoops() const { return completedLoops_; }
    // Time played, without the delay.
    float Elapsed(bool includeLoops = true) const;
    Ease GetEase() const { return ease_ == Ease::Unset ? EaseCurve::kDefault : ease_; }
    bool IsIndependentOfTimeScale() const { return unscaled_; }
    const void* Target() const { return target_; }
    const void* TargetOwner() const { return targetOwner_; }

    int64_t CreatedFrame() const { return createdFrame_; }

protected:
    explicit Tween(float duration);

    // Reads the values the tween starts from (once, when it first plays).
    virtual void Startup() {}
    // Shows the tween at `time` into the loop numbered `loop`; false when its target is gone.
    virtual bool Render(float time, int loop) = 0;
    // A loop has just ended and another begins (sequences rewind their parts here).
    virtual void Rewind() {}
    // Makes a tween that CanRenew new again for another use, playing by itself from the next frame:
    // every setting, callback and step played goes back to that of a tween just made with the same
    // duration, and Clear forgets what its kind added. Throws for a tween that cannot be renewed.
    void Renew();
    virtual void Clear() {}
    void SetDuration(float duration) { duration_ = duration; }
    // The eased share of the loop at `time`, with yoyo loops running backwards. Inline: a moving
    // tween asks for it every frame.
    float Progress(float time, int loop) const {
        float share = duration_ > 0 ? time / duration_ : 1;
        if (loopType_ == LoopType::Yoyo && loop % 2 == 1) share = 1 - share;
        return EaseCurve::Evaluate(GetEase(), share);
    }
    // Render shows nothing new before `time` of the first loop (a sequence waiting for its next
    // entry), so steps before it only move the clock; 0, the default, renders every step.
    void SetQuietUntil(float time) { quietUntil_ = time; }

private:
    friend class Sequence;
    friend class TweenEngineWalk;
    // Inline, so the engine's walk moves the clock of a wait (the tween's delay, or the time until
    // a sequence's next entry) without a call.
    void Step(float scaledDelta, float unscaledDelta, int64_t frame);
    // Moves to `time` since the start (without delay), running the loops in between.
    void Goto(double time);
    // Shows `time` of the loop being played, short of its end.
    void Show(float time);
    // The time since the start (without delay) once `delta` more has played.
    double After(float delta) const { return static_cast<double>(completedLoops_) * duration_ + loopTime_ + delta; }
    void End(bool completed);
    // Runs the callback if there is one; the check is inline, as most tweens set few callbacks.
    void Fire(const Callback& callback) {
        if (callback) Call(callback);
    }
    void Call(const Callback& callback);
    Tween* Outermost();

    float duration_;
    float delay_ = 0;
    float delayElapsed_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Ease::Unset;
    bool unscaled_ = false;
    bool paused_ = false;
    bool started_ = false;
    bool complete_ = false;
    bool ended_ = false;
    int completedLoops_ = 0;
    float loopTime_ = 0;
    float quietUntil_ = 0;
    int64_t createdFrame_;
    const void* target_ = nullptr;
    const void* targetOwner_ = nullptr;
    Tween* parent_ = nullptr;
    Callback onStart_, onUpdate_, onStepComplete_, onComplete_, onKill_;
};

inline void Tween::Step(float scaledDelta, float unscaledDelta, int64_t frame) {
    if (ended_ || paused_ || parent_ || createdFrame_ == frame) return;
    float delta = unscaled_ ? unscaledDelta : scaledDelta;
    if (delta <= 0) return;
    if (delayElapsed_ < delay_) {
        delayElapsed_ += delta;
        if (delayElapsed_ < delay_) return;
        delta = delayElapsed_ - delay_;
        delayElapsed_ = delay_;
    }
    // In the first loop the time is the loop's own, a sum of two floats that rounds as After's does.
    // Before the loop's next change there is nothing to show: only the clock moves (Goto would do
    // the same, and would fire the update callback, so a tween with one goes there). Short of the
    // loop's end it shows the time, as Goto would (a moving tween's every frame).
    if (started_ && completedLoops_ == 0) {
        const float at = loopTime_ + delta;
        if (at < quietUntil_) {
            if (onUpdate_) return Goto(After(delta));
            loopTime_ = at;
            return;
        }
        if (static_cast<double>(loopTime_) + delta < duration_) return Show(at);
    }
    Goto(After(delta));
}

}  // namespace platform
