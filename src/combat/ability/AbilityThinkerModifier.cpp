/*
 * Thinks once at the start and then after each ThinkInterval while time remains and the caster's
 * host exists. Each start takes a new routine number, 0 meaning stopped, so a callback of an
 * earlier run is ignored.
 */
#include "combat/ability/AbilityThinkerModifier.h"


namespace game {

void AbilityThinkerModifier::StartThinkProgress() {
    StopThinkProgress();
    host_ = platform::Weak<platform::Component>(Caster->Host());
    remaining_ = Duration;
    if (remaining_ <= 0) return;
    int routine = ++routines_;
    routine_ = routine;
    OnThink.Invoke();
    if (routine_ != routine) return;  // a think handler stopped or restarted the routine
    std::weak_ptr<AbilityActionBase> self = weak_from_this();
    timer_ = TimerHandle::AddTimer(ThinkInterval, [self, routine] {
        auto thinker = std::static_pointer_cast<AbilityThinkerModifier>(self.lock());
        if (thinker && thinker->routine_ == routine) thinker->ThinkProgress();
    });
}

void AbilityThinkerModifier::StopThinkProgress() {
    timer_.Remove();
    routine_ = 0;
}

// One wait of ThinkInterval has passed.
void AbilityThinkerModifier::ThinkProgress() {
    remaining_ -= ThinkInterval;
    // Time is checked before thinking: with Duration 1 and ThinkInterval 0.5 it thinks at 0 and
    // 0.5, then stops at 1 without a third think.
    if (remaining_ <= 0 || !host_) {
        StopThinkProgress();
        return;
    }
    OnThink.Invoke();
}

void AbilityCreateThinkerAction::Invoke() {
    Thinker->OnCreated.Invoke();
    Thinker->CheckAndInvoke(this, nullptr);
    FireOnActionEnded();
}

}  // namespace game
