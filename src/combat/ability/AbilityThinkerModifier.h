#pragma once
#include <memory>
#include <vector>

#include "combat/ability/AbilityActionBase.h"
#include "framework/core/TimerHandle.h"
#include "platform/scene/Component.h"

namespace game {

// An action that lives on for a while after its run.
class AbilityModifierBase : public AbilityActionBase {
public:
    using AbilityActionBase::AbilityActionBase;

    std::vector<std::shared_ptr<AbilityEventBase>> Events;
    CombatEvent<> OnCreated;
    CombatEvent<> OnDestroy;

    void CreateModifier() { FireOnCreated(); }
    void FireOnCreated() { OnCreated.Invoke(); }
};

// Thinks at once, then every ThinkInterval seconds of scaled time until Duration is spent. The
// routine runs on the timer service and ends when stopped, restarted or when the caster's host
// is gone.
class AbilityThinkerModifier : public AbilityModifierBase {
public:
    AbilityThinkerModifier(std::string name, ICombatUnit* caster, float duration, float thinkInterval)
        : AbilityModifierBase(std::move(name), caster), Duration(duration), ThinkInterval(thinkInterval) {}

    float Duration;
    float ThinkInterval;
    CombatEvent<> OnThink;

    void Invoke() override { StartThinkProgress(); }
    void StartThinkProgress();
    void StopThinkProgress();
    bool IsThinking() const { return routine_ != 0; }
    void Think() { FireOnThink(); }
    void FireOnThink() { OnThink.Invoke(); }

private:
    void ThinkProgress();

    int routine_ = 0;  // the running routine's number, 0 when none runs
    int routines_ = 0;
    TimerHandle timer_;
    float remaining_ = 0;
    platform::Weak<platform::Component> host_;
};

// Starts its thinker: the thinker's run has this action as parent.
class AbilityCreateThinkerAction : public AbilityActionBase {
public:
    AbilityCreateThinkerAction(std::string name, ICombatUnit* caster,
                               std::shared_ptr<AbilityThinkerModifier> thinker)
        : AbilityActionBase(std::move(name), caster), Thinker(std::move(thinker)) {}

    std::shared_ptr<AbilityThinkerModifier> Thinker;

    void Invoke() override;
};

}  // namespace game
