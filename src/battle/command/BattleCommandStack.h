#pragma once
#include "combat/ports/SkillCommandStack.h"

namespace game {

// The skill caster's command cast onto the shared command stack.
class BattleCommandStack : public SkillCommandStack {
public:
    void AddSkillCommand(AnimationActionController* caster, std::shared_ptr<CombatTargetAssigner> targets,
                         SkillManager* skillManager) override;
};

}  // namespace game
