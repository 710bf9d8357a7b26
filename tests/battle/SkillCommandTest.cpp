/*
 * Checks the way from a skill manager's argumentless CastSkill to the command queue. The cast
 * reaches the queue through the installed SkillCommandStack port, and the test then applies the
 * queued SkillAction by hand to see what the command does by itself.
 */
#include <gtest/gtest.h>

#include "support/BattleWorld.h"
#include "battle/actor/ActorController.h"
#include "battle/command/BattleCommandStack.h"
#include "battle/command/CommandManager.h"
#include "battle/command/SkillAction.h"
#include "combat/ability/CombatTargetAssigner.h"
#include "combat/skill/SkillManager.h"
#include "combat/unit/Unit.h"
#include "framework/core/Port.h"

namespace game::test {
namespace {

class SkillCommandTest : public ActorWorld {
protected:
    void SetUp() override {
        ActorWorld::SetUp();
        SpawnDuel();
    }
};

TEST_F(SkillCommandTest, TheArgumentlessCastPushesASkillCommandThatRunsItsCallbacksOnly) {
    hero->skillManager->CastSkill();  // no stack installed: nothing
    EXPECT_TRUE(CommandManager::Commands().empty());
    Port<SkillCommandStack>::Install(std::make_shared<BattleCommandStack>());
    hero->skillManager->CastSkill();
    ASSERT_EQ(CommandManager::Commands().size(), 1u);
    auto* command = dynamic_cast<SkillAction*>(CommandManager::Commands().back().get());
    ASSERT_NE(command, nullptr);
    // The command carries the hero's own target assigner and skill manager, not copies, so the
    // pointers are compared.
    EXPECT_EQ(command->Caster.Get(), hero);
    EXPECT_EQ(command->CombatTargetAssigner, hero->AvatarUnit->CombatTargetAssigner);
    EXPECT_EQ(command->skillManager, hero->skillManager);
    int callbacks = 0;
    command->OnActionPrepare = [&callbacks] { ++callbacks; };
    command->OnActionPost = [&callbacks] { ++callbacks; };
    // Apply runs the prepare and post callbacks once each, which makes two, and starts no cast.
    command->Apply();
    EXPECT_EQ(callbacks, 2);
    EXPECT_FALSE(hero->skillManager->SkillCasting);
}

}  // namespace
}  // namespace game::test
