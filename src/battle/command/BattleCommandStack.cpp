/*
 * Wraps a skill cast in a SkillAction and pushes it on the shared stack, where it waits until the
 * stack is emptied. The command shares ownership of the targets but holds the skill manager as a
 * plain pointer.
 */
#include "battle/command/BattleCommandStack.h"

#include "combat/ports/AnimationActionController.h"
#include "battle/command/CommandManager.h"
#include "battle/command/SkillAction.h"

namespace game {

void BattleCommandStack::AddSkillCommand(AnimationActionController* caster,
                                         std::shared_ptr<CombatTargetAssigner> targets, SkillManager* skillManager) {
    auto command = std::make_shared<SkillAction>("SkillAction");
    command->Caster = platform::Weak<AnimationActionController>(caster);
    command->CombatTargetAssigner = std::move(targets);
    command->skillManager = skillManager;
    CommandManager::AddCommand(std::move(command));
}

}  // namespace game
