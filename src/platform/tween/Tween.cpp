/*
 * Turns a running clock into calls of Render, Rewind and the callbacks. Time since the start comes
 * in through Goto, which runs Startup on its first call, then shows and reports every loop passed
 * on the way before it shows the one the time falls in. Playing stops in End, whether the tween
 * completed, was killed or lost its target. A callback may kill the tween it belongs to, so ended_
 * is looked at again before more is shown or fired.
 */
#include "platform/tween/Tween.h"

#include <cmath>
#include <exception>
#include <limits>
#include <stdexcept>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/tween/TweenEngine.h"

namespace platform {

Tween::Tween(float duration) : duration_(duration > 0 ? duration : 0), createdFrame_(Time::FrameCount()) {}

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    delay_ = seconds > 0 ? seconds : 0;
    return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
    // A count of 0 or below, other than kInfiniteLoops, becomes one loop, so the index of the last
    // loop in Goto is never negative.
    loops_ = loops == kInfiniteLoops || loops > 0 ? loops : 1;
    loopType_ = type;
    return *this;
}
Tween& Tween::SetUpdate(bool independentOfTimeScale) {
    unscaled_ = independentOfTimeScale;
    return *this;
}
Tween& Tween::SetTarget(const void* target, const void* owner) {
    target_ = target;
    targetOwner_ = owner;
    return *this;
}
Tween& Tween::OnStart(Callback callback) {
    onStart_ = std::move(callback);
    return *this;
}
Tween& Tween::OnUpdate(Callback callback) {
    onUpdate_ = std::move(callback);
    return *this;
}
Tween& Tween::OnStepComplete(Callback callback) {
    onStepComplete_ = std::move(callback);
    return *this;
}
Tween& Tween::OnComplete(Callback callback) {
    onComplete_ = std::move(callback);
    return *this;
}
Tween& Tween::OnKill(Callback callback) {
    onKill_ = std::move(callback);
    return *this;
}

float Tween::Duration(bool includeLoops) const {
    if (!includeLoops) return duration_;
    // An endless tween without length counts as 0 long, because Goto plays it as a single loop.
    if (loops_ == kInfiniteLoops) return duration_ > 0 ? std::numeric_limits<float>::infinity() : 0;
    return duration_ * static_cast<float>(loops_);
}

float Tween::Elapsed(bool includeLoops) const {
    // The last loop is not added to completedLoops_, so 3 finished loops of 2 seconds give 2 * 2 +
    // 2 = 6.
    return includeLoops ? static_cast<float>(completedLoops_) * duration_ + loopTime_ : loopTime_;
}

float Tween::Progress(float time, int loop) const {
    float share = duration_ > 0 ? time / duration_ : 1;
    // Mirrored before easing, so a backward loop retraces the same curve: a quarter into loop 1 is
    // eased at 0.75.
    if (loopType_ == LoopType::Yoyo && loop % 2 == 1) share = 1 - share;
    return EaseCurve::Evaluate(GetEase(), share);
}

Tween* Tween::Outermost() {
    Tween* top = this;
    while (top->parent_) top = top->parent_;
    return top;
}

void Tween::Kill(bool complete) {
    if (Tween* top = Outermost(); top != this) return top->Kill(complete);
    if (ended_) return;
    // The jump starts a tween that has not started yet and fires its callbacks on the way. An
    // endless tween has no end to jump to and just stops.
    if (complete && loops_ != kInfiniteLoops) Goto(Duration());
    if (!ended_) End(false);
}

void Tween::Renew() {
    if (!CanRenew()) throw std::logic_error("only an ended tween that nobody else holds can be renewed");
    delay_ = delayElapsed_ = 0;
    loops_ = 1;
    loopType_ = LoopType::Restart;
    ease_ = Ease::Unset;
    unscaled_ = paused_ = started_ = complete_ = ended_ = false;
    completedLoops_ = 0;
    loopTime_ = quietUntil_ = 0;
    createdFrame_ = Time::FrameCount();
    target_ = targetOwner_ = nullptr;
    onStart_ = onUpdate_ = onStepComplete_ = onComplete_ = onKill_ = nullptr;
    Clear();
    // CanRenew asks for a single holder, so the engine has already dropped the tween and it cannot
    // be listed twice.
    TweenEngine::Add(shared_from_this());
}

void Tween::Goto(double time) {
    if (ended_) return;
    if (!started_) {
        started_ = true;
        Startup();
        Fire(onStart_);
        if (ended_) return;
    }
    // The first loop's time until its next change is the time itself: nothing to show yet.
    if (completedLoops_ == 0) {
        const float at = static_cast<float>(time);
        if (at < quietUntil_) {
            loopTime_ = at;
            Fire(onUpdate_);
            return;
        }
    }
    // Without length, endless loops would never move the clock on, so such a tween plays once and
    // finishes at its first step.
    const bool endless = loops_ == kInfiniteLoops && duration_ > 0;
    const int loops = endless ? 0 : (duration_ > 0 ? loops_ : 1);
    const bool finished = !endless && time >= static_cast<double>(duration_) * loops;
    int loop = loops - 1;
    float at = duration_;
    if (!finished) {
        // With 3 loops of 2 seconds, time 5 is loop 2 at 1. Time 6 is finished and stays loop 2 at
        // 2, its end, rather than the start of a fourth loop.
        loop = time < duration_ ? 0 : static_cast<int>(std::floor(time / duration_));
        at = static_cast<float>(time - static_cast<double>(loop) * duration_);
    }
    // A long step skips no loop: from 0.5 to 2.25 with loops of 1 second, loops 0 and 1 are both
    // shown at their end and reported, then loop 2 is shown at 0.25.
    while (completedLoops_ < loop) {
        if (!Render(duration_, completedLoops_)) return End(false);
        ++completedLoops_;
        loopTime_ = 0;
        Fire(onStepComplete_);
        if (ended_) return;
        Rewind();
    }
    loopTime_ = at;
    if (!Render(at, completedLoops_)) return End(false);
    Fire(onUpdate_);
    if (!finished || ended_) return;
    Fire(onStepComplete_);
    if (ended_) return;
    // Set before the callback, so IsComplete already holds inside it.
    complete_ = true;
    Fire(onComplete_);
    End(true);
}

void Tween::End(bool completed) {
    if (ended_) return;
    // Set before onKill_ runs, so a Kill from that callback returns at once. The engine is only
    // told to let go later, as its walk may be standing on this tween.
    ended_ = true;
    if (!parent_) TweenEngine::Release();
    complete_ = completed;
    Fire(onKill_);
}

void Tween::Call(const Callback& callback) {
    // A callback that throws is logged and the tween plays on, so the engine's walk still reaches
    // the tweens after it.
    try {
        callback();
    } catch (const std::exception& e) {
        GAME_LOG_ERROR(std::string("Tween callback failed: ") + e.what());
    } catch (...) {
        LogError("Tween callback failed");
    }
}

}  // namespace platform
