#include <gtest/gtest.h>

#include "support/BattleWorld.h"
#include "platform/pool/ObjectPool.h"
#include "battle/Scheduler.h"
#include "battle/actor/ActorController.h"
#include "battle/actor/AnimationStore.h"
#include "battle/command/AttackAction.h"
#include "battle/command/CombatBoost.h"
#include "battle/fx/FxConfig.h"
#include "battle/fx/SceneFxStore.h"
#include "platform/ui/Slider.h"
#include "battle/ui/FloatTipsService.h"
#include "battle/ui/FloatTipsText.h"
#include "platform/ui/RectTransform.h"
#include "battle/ui/UIStatus.h"
#include "combat/Health.h"
#include "combat/attr/CombatUnitVo.h"
#include "combat/FxManager.h"
#include "combat/unit/Unit.h"
#include "platform/core/Random.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"

namespace game::test {
namespace {

// The stage's per-frame step: the processor advances once per frame.
class BoostDriver : public platform::Component {
public:
    CombatBoost boost;
    void Update() override { boost.Update(); }
};

std::vector<std::string> ShownTexts(platform::SceneObject* canvas) {
    std::vector<std::string> texts;
    for (auto* tip : canvas->GetComponentsInChildren<FloatTipsText>())
        if (tip->isActive) texts.push_back(tip->txtTips->text);
    return texts;
}

class AttackPathTest : public ActorWorld {
protected:
    void SetUp() override {
        ActorWorld::SetUp();
        SpawnDuel();
        driver = NewObject("CombatStage")->AddComponent<BoostDriver>();
        driver->boost.Startup();
    }

    // The stage's schedule handler: an attack command for the actor on every call.
    void Schedule(ActorController* actor) {
        actor->ConfigActionScheduler([this, actor] {
            auto command = std::make_shared<AttackAction>("attack");
            command->Caster = platform::Weak<ActorController>(actor);
            command->CombatTargetAssigner = actor->AvatarUnit->CombatTargetAssigner;
            command->OnActionPost = [this] { ++posts; };
            CommandManager::AddCommand(command);
            ++pushes;
        });
    }

    BoostDriver* driver = nullptr;
    int pushes = 0;
    int posts = 0;
};

TEST_F(AttackPathTest, SchedulerTickToHitEventToCombatHitToNumberAndBar) {
    const float before = monster->AvatarUnit->Health->CurValue();
    Schedule(hero);
    hero->StartActionScheduler();
    EXPECT_EQ(pushes, 1);  // the start fires at once
    EXPECT_EQ(hero->AvatarState(), AvatarState::Idle);

    Step();  // the processor's first step applies the command
    EXPECT_EQ(hero->AvatarState(), AvatarState::Attack);
    EXPECT_EQ(monster->AvatarUnit->Health->CurValue(), before);

    Run(0.25f);  // the hit event at 30 % of the one-second clip has not come yet
    EXPECT_EQ(monster->AvatarUnit->Health->CurValue(), before);
    Run(0.1f);
    const float after = monster->AvatarUnit->Health->CurValue();
    ASSERT_LT(after, before);

    const int damage = static_cast<int>(before - after);
    EXPECT_EQ(ShownTexts(canvas), std::vector<std::string>{std::to_string(damage)});
    UIStatus* bar = monster->GetUIStatus();
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->hpSlider->value(), after / monster->AvatarUnit->Health->MaxValue);
    EXPECT_EQ(monster->Record()->CurrentAnger, 75);
    EXPECT_EQ(bar->txtAnger->text, "怒气：75/200");
    EXPECT_EQ(monster->Record()->Health, static_cast<int>(after));

    // The hero's hit effect plays under the monster's hit slot, with its sound.
    auto* hits = FxConfig::Current()->fxStore;
    ASSERT_EQ(hits->playingFxList.size(), 1u);
    EXPECT_EQ(hits->playingFxList[0]->fxInstance->Parent()->Name(), "HitSlot");
    EXPECT_EQ(audio.played, std::vector<std::string>{"Hit"});

    // The clip ends and its post callback runs; the interval ran out while the hero attacked, so
    // the first idle frame pushes the next attack.
    ASSERT_LE(hero->ActionScheduler()->ScheduleInterval, 1.0f);
    Run(0.7f);
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(pushes, 2);
}

TEST_F(AttackPathTest, TheNumberFadesRisesAndGoesBackToThePoolAfterItsDuration) {
    Schedule(hero);
    hero->StartActionScheduler();
    hero->StopActionScheduler(true);  // one attack only
    Run(0.4f);
    auto texts = canvas->GetComponentsInChildren<FloatTipsText>();
    ASSERT_EQ(texts.size(), 1u);
    FloatTipsText* tip = texts.front();
    const float startY = tip->startLocalPos.y;
    EXPECT_FLOAT_EQ(startY, 2 * 0 + FloatTipsService::StartLift);  // the monster stands at height 0
    Run(0.5f);
    EXPECT_LT(tip->txtTips->color.a, 0.6f);
    EXPECT_GT(tip->rectTrans->anchoredPosition.y, startY + 40);
    Run(0.6f);
    EXPECT_FALSE(platform::ObjectPool::IsSpawned(tip->gameObject()));
    EXPECT_FALSE(tip->isActive);
}

TEST_F(AttackPathTest, ACommandWhoseCasterDiedOrVanishedDoesNothing) {
    Schedule(hero);
    hero->StartActionScheduler();
    hero->AvatarUnit->Health->SetCurValue(0);
    Step();
    EXPECT_EQ(hero->AvatarState(), AvatarState::Death);
    Run(1.5f);
    EXPECT_EQ(monster->AvatarUnit->Health->CurValue(), monster->AvatarUnit->Health->MaxValue);
    EXPECT_EQ(posts, 0);
}

TEST_F(AttackPathTest, ADeathDuringTheAttackEndsTheWaitAndThePostStillRuns) {
    Schedule(monster);
    monster->StartActionScheduler();
    Step();
    ASSERT_EQ(monster->AvatarState(), AvatarState::Attack);
    monster->AvatarUnit->Health->SetCurValue(0);  // the die clip replaces the attack clip
    Step();
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(monster->AvatarState(), AvatarState::Death);
    Run(1.0f);
    EXPECT_EQ(hero->AvatarUnit->Health->CurValue(), hero->AvatarUnit->Health->MaxValue);
}

}  // namespace
}  // namespace game::test
