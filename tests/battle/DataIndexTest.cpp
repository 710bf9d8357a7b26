#include <gtest/gtest.h>

#include "support/BattleWorld.h"
#include "battle/actor/ActorController.h"
#include "battle/actor/AnimationStore.h"
#include "battle/ui/UIStatus.h"
#include "combat/DamageInfo.h"
#include "combat/attr/CombatUnitVo.h"
#include "platform/core/Log.h"
#include "platform/scene/MainLoop.h"
#include "platform/scene/SceneObject.h"

namespace game::test {
namespace {

class DataIndexTest : public ActorWorld {
protected:
    void SetUp() override {
        ActorWorld::SetUp();
        SpawnDuel();
        Step();  // the actors' first frame
    }
};

// Indices that come from data are checked: a bad one is logged and its use skipped.
TEST_F(DataIndexTest, BadClipColourAndIconIndicesAreLoggedAndSkipped) {
    platform::LogCapture log;
    AnimationStore* store = monster->GetAnimationStore();
    store->_attackClipIndex = 5;
    EXPECT_EQ(monster->PlayAttackClip(nullptr, nullptr), nullptr);
    EXPECT_EQ(monster->PlaySkillClip(-1), nullptr);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "no entry 5 in AttackClipList of 1"));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "no entry -1 in SkillClipList of 2"));

    auto hit = std::make_shared<DamageInfo>();
    hit->Damage = -10;
    hit->ElementalType = static_cast<ElementalType>(42);
    monster->OnTookDamageProcess(hit, nullptr);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "ElementalColors has no entry 42"));

    monster->GetUIStatus()->AddElementalIcon(static_cast<ElementalType>(42));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "no icon entry for element 42"));
    EXPECT_TRUE(monster->GetUIStatus()->elementalIcons.empty());
}

// The dizziness ends on a real-time delayed call that captures the actor: the actor's clean-up
// drops it, and a model destroyed meanwhile is never reached.
TEST_F(DataIndexTest, DelayedCallsOfAnActorEndWithItsCleanupAndItsObject) {
    monster->Record()->AvatarBaseVo->SetStarDebuffDizzyDuration(1.0f);
    monster->StarDizzy();
    monster->Cleanup();
    monster->SetAvatarState(AvatarState::Attack);
    Run(1.2f);
    EXPECT_EQ(monster->AvatarState(), AvatarState::Attack);  // no late StopDizzy made it idle

    hero->Record()->AvatarBaseVo->SetStarDebuffDizzyDuration(1.0f);
    hero->StarDizzy();
    hero->StartupAngerIncrease();
    heroes.clear();
    platform::SceneObject::Destroy(hero->gameObject()->Parent());
    hero = nullptr;
    Run(6.0f);  // the delayed call and the anger timer find nothing (no use after free)
    SUCCEED();
}

}  // namespace
}  // namespace game::test
