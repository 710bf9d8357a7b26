#pragma once
#include "battle/command/CombatAction.h"

namespace game {

class AnimationActionController;
class SkillManager;

// The skill command: applying it runs its prepare and post callbacks only.
class SkillAction : public CombatAction {
public:
    using CombatAction::CombatAction;

    platform::Weak<AnimationActionController> Caster;
    SkillManager* skillManager = nullptr;

    void Apply() override {
        ApplyPrepare();
        ApplyPost();
    }
    void ApplyPrepare() { InvokeIfSet(OnActionPrepare); }
    void ApplyPost() { InvokeIfSet(OnActionPost); }
};

}  // namespace game
