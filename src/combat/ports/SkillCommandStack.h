#pragma once
#include <memory>

namespace game {

class AnimationActionController;
class CombatTargetAssigner;
class SkillManager;

// The battle's shared command stack as the skill caster reaches it, through Port<SkillCommandStack>.
// The battle provides it; while none is installed a command cast pushes nothing.
class SkillCommandStack {
public:
    virtual ~SkillCommandStack() = default;
    // Pushes a skill command of that actor, with its target list and its skill caster.
    virtual void AddSkillCommand(AnimationActionController* caster, std::shared_ptr<CombatTargetAssigner> targets,
                                 SkillManager* skillManager) = 0;
};

}  // namespace game
