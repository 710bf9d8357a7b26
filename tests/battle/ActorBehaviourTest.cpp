/*
 * Puts a spawned hero and monster through the states an actor can enter, such as freezing,
 * casting, dying and dizziness, and checks what each does to the record, the status bar, the
 * effects and the timers. Tests call the actor or write to its record or health, then let frames
 * pass with Step or Run and read the result. Timer and effect ids of 0 mean that none is active.
 * Several expectations count on the anger a freshly spawned record holds, which is 50.
 */
#include <gtest/gtest.h>

#include "support/BattleWorld.h"
#include "battle/Scheduler.h"
#include "battle/actor/ActorController.h"
#include "battle/actor/AnimationStore.h"
#include "battle/fx/FxItem.h"
#include "battle/fx/FxConfig.h"
#include "battle/fx/SceneFxStore.h"
#include "platform/ui/Slider.h"
#include "battle/ui/FloatTipsText.h"
#include "battle/ui/UIStatus.h"
#include "combat/FxManager.h"
#include "combat/Health.h"
#include "combat/attr/CombatUnitVo.h"
#include "combat/records/ShieldVo.h"
#include "combat/records/SkillVo.h"
#include "combat/skill/SkillManager.h"
#include "combat/unit/Unit.h"
#include "config/CombatConsts.h"
#include "framework/core/TimerManager.h"
#include "framework/events/Messenger.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/core/Log.h"
#include "platform/fx/WeaponTrail.h"
#include "platform/pool/ObjectPool.h"
#include "platform/core/Random.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"

namespace game::test {
namespace {

class ActorBehaviourTest : public ActorWorld {
protected:
    void SetUp() override {
        ActorWorld::SetUp();
        // The tests use the hero and the monster without checking them, so both are spawned here,
        // after the base world exists.
        SpawnDuel();
    }
    // Gives the play position as normalised clip time, not seconds; two readings that are equal
    // show that the animation stood still.
    static float ClipTime(ActorController* actor) {
        return actor->GetAnimationStore()->AnimationPlayer()->GetCurrentStateInfo(0).normalizedTime;
    }
    SceneFxStore* BuffStore() const {
        return FxConfig::Current()->buffFxStore;
    }
};

TEST_F(ActorBehaviourTest, FreezePausesThePlayerAndTheSchedulerUntilUnfreeze) {
    int fired = 0;
    monster->ConfigActionScheduler([&fired] { ++fired; });
    monster->StartActionScheduler();
    Run(0.25f);
    const float before = ClipTime(monster);
    monster->Freeze();
    monster->Freeze();  // a second freeze plays no second effect
    EXPECT_TRUE(monster->AvatarUnit->IsFreezing);
    EXPECT_TRUE(monster->GetAnimationStore()->AnimationPlayer()->IsPaused());
    EXPECT_EQ(BuffStore()->playingFxList.size(), 1u);
    EXPECT_EQ(BuffStore()->playingFxList[0]->id, 6);
    // Neither the clip nor the scheduler may advance during these three seconds, so the count
    // stays at the one call made when the scheduler started.
    Run(3.0f);
    EXPECT_FLOAT_EQ(ClipTime(monster), before);
    EXPECT_EQ(fired, 1);
    monster->Unfreeze();  // idle: the scheduler fires at once
    EXPECT_EQ(fired, 2);
    EXPECT_FALSE(monster->GetAnimationStore()->AnimationPlayer()->IsPaused());
    EXPECT_TRUE(BuffStore()->playingFxList.empty());
    // Unfreezing only resumes the player; the clip position moves with the next frame.
    Step();
    EXPECT_GT(ClipTime(monster), before);
}

TEST_F(ActorBehaviourTest, SkillCastsAreRefusedOrAcceptedAndAngerIsPaidOnlyForAStartedCast) {
    auto skill = std::make_shared<SkillVo>(1, 1);
    // The cost is read from the level row, so the cases below stay just under and above it
    // whatever the row says.
    const int cost = skill->SkillLevel()->Cost;
    auto record = hero->Record();
    struct Case {
        const char* what;
        int anger;
        bool coolingDown;
        bool accepted;
    };
    const Case cases[] = {
        {"short of anger", cost - 1, false, false},
        {"cooling down", cost + 20, true, false},
        {"enough anger, ready", cost + 20, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one hero and one skill, so the running cast, the casting flag and the
        // cooldown of the case before are cleared first.
        hero->skillManager->Cleanup();
        hero->skillManager->SkillCasting = false;
        skill->Reset();
        if (c.coolingDown) skill->Coolingdown();
        record->CurrentAnger = c.anger;
        // The check alone must not pay. With cost + 20 anger, the check and the cast together
        // leave 20, so the cost was taken once.
        EXPECT_EQ(hero->CheckCastSkill(skill), c.accepted);
        EXPECT_EQ(hero->CastSkill(skill), c.accepted);
        EXPECT_EQ(record->CurrentAnger, c.accepted ? c.anger - cost : c.anger);
        if (c.accepted) {
            // The slider holds the anger itself, here 20, not a fraction of the maximum.
            EXPECT_EQ(hero->GetUIStatus()->skillSlider->value(), static_cast<float>(record->CurrentAnger));
        }
    }
    // A second cast while the first is in its spell phase: the skill caster refuses, the anger stays.
    auto other = std::make_shared<SkillVo>(2, 1);
    record->CurrentAnger = 200;
    EXPECT_FALSE(hero->CastSkill(other));
    EXPECT_EQ(record->CurrentAnger, 200);
}

TEST_F(ActorBehaviourTest, ASkillWithoutALevelRowIsRefusedAndLogged) {
    auto missing = std::make_shared<SkillVo>(9999, 1);
    platform::LogCapture log;
    EXPECT_FALSE(hero->CastSkill(missing));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "no level row for skill 9999"));
}

TEST_F(ActorBehaviourTest, DeathIsBroadcastOnceUntilRebirth) {
    std::vector<std::shared_ptr<CombatUnitVo>> deaths;
    Messenger::AddListener(CombatConsts::CombatUnitDeath,
                           [&deaths](const std::shared_ptr<CombatUnitVo>& vo) { deaths.push_back(vo); });
    monster->ConfigActionScheduler([] {});
    monster->StartupAngerIncrease();
    Health* health = monster->AvatarUnit->Health;
    health->SetCurValue(0);
    // Setting zero again, or going below it, is no new death: three calls give one broadcast.
    health->SetCurValue(0);
    health->SetCurValue(-5);
    ASSERT_EQ(deaths.size(), 1u);
    EXPECT_EQ(deaths[0], monster->Record());
    EXPECT_EQ(monster->AvatarState(), AvatarState::Death);
    // Death also drops the scheduler, stops the anger timer and hides the status bar, so a dead
    // unit neither attacks nor gains anger over time.
    EXPECT_EQ(monster->ActionScheduler(), nullptr);
    EXPECT_EQ(monster->angerIncreaseTimer, 0);
    EXPECT_FALSE(monster->GetUIStatus()->gameObject()->ActiveSelf());
    // Rebirth arms the broadcast again, which is why the next zero brings the total to two.
    monster->Rebirth();
    EXPECT_EQ(monster->AvatarState(), AvatarState::Idle);
    EXPECT_TRUE(monster->GetUIStatus()->gameObject()->ActiveSelf());
    health->SetCurValue(0);
    EXPECT_EQ(deaths.size(), 2u);
}

TEST_F(ActorBehaviourTest, AnHitsShieldAndDamageNumbersRoundHalfToEvenAndGiveAnger) {
    auto info = std::make_shared<DamageInfo>();
    // Both values are ties: 12.5 goes down to 12 and 37.5 up to 38. Rounding halves away from zero
    // would show 13, and truncating would show 37, so the pair rules out both.
    info->AbsorbShield = 12.5f;
    info->Damage = -37.5f;
    hero->OnTookDamageProcess(info, nullptr);
    Step();
    std::vector<std::pair<std::string, float>> shown;
    for (auto* tip : canvas->GetComponentsInChildren<FloatTipsText>())
        shown.emplace_back(tip->txtTips->text, tip->startLocalPos.y);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].first, "12");
    EXPECT_EQ(shown[1].first, "38");
    // The shield number starts 40 higher than the damage number, so the two do not overlap.
    EXPECT_FLOAT_EQ(shown[0].second - shown[1].second, 40);
    // 50 at the start plus 50 for the hit; shield and damage together count as one hit.
    EXPECT_EQ(hero->Record()->CurrentAnger, 100);  // a hero gains 50 per hit taken
    // 0.4 rounds to 0 and the shield part is 0, so there is no number to show, yet the monster
    // goes from 50 to 75.
    info->Damage = -0.4f;
    info->AbsorbShield = 0;
    monster->OnTookDamageProcess(info, nullptr);
    EXPECT_EQ(monster->Record()->CurrentAnger, 75);  // a monster 25, also for a hit that shows nothing
}

TEST_F(ActorBehaviourTest, AngerGrowsEveryFiveSecondsCappedAndStopsAtCleanup) {
    hero->StartupAngerIncrease();
    Run(5.0f);
    // The first period adds 50 to the initial 50.
    EXPECT_EQ(hero->Record()->CurrentAnger, 100);
    Run(15.0f);
    // Three more periods would reach 250, but the cap holds the anger at 200.
    EXPECT_EQ(hero->Record()->CurrentAnger, 200);
    hero->Cleanup();
    EXPECT_EQ(hero->angerIncreaseTimer, 0);
    EXPECT_EQ(hero->GetUIStatus(), nullptr);
    hero->Record()->CurrentAnger = 0;
    // Two periods pass here; a timer that had survived the cleanup would have brought the anger
    // from 0 to 100.
    Run(10.0f);
    EXPECT_EQ(hero->Record()->CurrentAnger, 0);
}

TEST_F(ActorBehaviourTest, MonstersCastARandomSkillOnTheirIntervalWhileAlive) {
    auto record = monster->Record();
    // Without an interval and at least one skill in the record there would be nothing to cast, and
    // the test could prove nothing.
    ASSERT_GT(record->SkillUseInterval, 0);
    ASSERT_FALSE(record->SkillVos.empty());
    record->CurrentAnger = 200;
    monster->StartupAutoUseSkill();
    // Scripted draws take the chance out of the choice of skill.
    platform::Random::ScriptRanges({0, 0, 0});
    // The extra 0.05 s carries the run past the tick instead of ending right on it.
    Run(record->SkillUseInterval + 0.05f);
    EXPECT_LT(record->CurrentAnger, 200);
    monster->AvatarUnit->Health->SetCurValue(0);
    // A further interval passes before the timer is checked, so it need only be gone by the time
    // the next cast would be due.
    Run(record->SkillUseInterval + 0.05f);
    EXPECT_EQ(monster->autoUseSkillTimer, 0);
}

TEST_F(ActorBehaviourTest, DizzinessStopsAttacksUntilItEndsOnRealTimeAndADeadUnitStaysDead) {
    int fired = 0;
    monster->ConfigActionScheduler([&fired] { ++fired; });
    monster->StartActionScheduler();
    // StarDizzy takes no duration, so the record must hold it before the call.
    monster->Record()->AvatarBaseVo->SetStarDebuffDizzyDuration(1.0f);
    monster->StarDizzy();
    EXPECT_EQ(monster->AvatarState(), AvatarState::Dizzy);
    EXPECT_TRUE(monster->AvatarUnit->IsDizzying);
    Run(0.9f);
    EXPECT_EQ(fired, 1);
    // 0.9 s and 0.2 s make 1.1 s, just past the dizziness of 1 s; back in idle, the monster
    // attacks a second time.
    Run(0.2f);
    EXPECT_EQ(monster->AvatarState(), AvatarState::Idle);
    EXPECT_EQ(fired, 2);

    hero->Record()->AvatarBaseVo->SetStarDebuffDizzyDuration(1.0f);
    hero->StarDizzy();
    // The hero dies while dizzy. The end of the dizziness, due after 1 s, must not turn Death back
    // into Idle.
    hero->AvatarUnit->Health->SetCurValue(0);
    Run(1.2f);
    EXPECT_EQ(hero->AvatarState(), AvatarState::Death);
}

TEST_F(ActorBehaviourTest, AShieldShowsItsEffectAndSliderAndClearsWhenEmpty) {
    auto* shields = FxConfig::Current()->shieldFxStore;
    auto record = monster->Record();
    record->AvatarBaseVo->Shield = 100;
    monster->ConfigShield(1, ElementalType::Water, 2);
    UIStatus* bar = monster->GetUIStatus();
    EXPECT_GT(monster->shieldFxId, 0);
    EXPECT_EQ(shields->playingFxList.size(), 1u);
    EXPECT_TRUE(bar->shieldSlider->gameObject()->ActiveSelf());
    // The shield slider takes the place of the health slider while a shield is up.
    EXPECT_FALSE(bar->hpSlider->gameObject()->ActiveSelf());
    record->ShieldVo->CurrentShield = 0;
    // Called without arguments, it goes by the shield already in the record; at 0 it stops the
    // effect and brings the health slider back.
    monster->ConfigShield();
    EXPECT_EQ(monster->shieldFxId, 0);
    EXPECT_TRUE(shields->playingFxList.empty());
    EXPECT_TRUE(bar->hpSlider->gameObject()->ActiveSelf());
}

TEST_F(ActorBehaviourTest, IdleCyclingWrapsItsCounterAndDoesNotRestart) {
    hero->currentIdleIndex = 5;  // two idle clips: 5 mod 2 plays the second
    hero->StartupAutoSwitchIdle(2.0f);
    EXPECT_EQ(hero->currentIdleIndex, 1);
    const int timer = hero->switchIdleTimer;
    hero->StartupAutoSwitchIdle(2.0f);
    // The same timer id shows that the second start was ignored; two running timers would switch
    // clips twice per interval.
    EXPECT_EQ(hero->switchIdleTimer, timer);
    Run(2.05f);
    // From 1 the counter steps to 2, and 2 mod 2 is 0.
    EXPECT_EQ(hero->currentIdleIndex, 0);
    hero->StopAutoSwitchIdle();
    EXPECT_EQ(hero->switchIdleTimer, 0);
}

TEST_F(ActorBehaviourTest, AttackFrequencyChangesOfTheBaseBlockAloneReachTheInterval) {
    monster->ConfigActionScheduler([] {});
    platform::LogCapture log;
    monster->Record()->AvatarBaseVo->SetAttackFrequency(0.5f);
    EXPECT_TRUE(log.Contains("OnAttrUpdated: attrType"));
    // The interval is the inverse of the frequency: 1 / 0.5 = 2 s.
    EXPECT_FLOAT_EQ(monster->ActionScheduler()->ScheduleInterval, 2.0f);
    monster->Record()->ExtraAttrVo->SetAttackFrequency(1.0f);
    // The extra block's 1.0 changes nothing; added to the base it would have made the interval 1 /
    // 1.5, about 0.67 s.
    EXPECT_FLOAT_EQ(monster->ActionScheduler()->ScheduleInterval, 2.0f);
}

TEST_F(ActorBehaviourTest, AnInitWithADeadRecordBroadcastsHidesTheBarAndPlaysTheDieClip) {
    int deaths = 0;
    Messenger::AddListener(CombatConsts::CombatUnitDeath, [&deaths](const std::shared_ptr<CombatUnitVo>&) { ++deaths; });
    auto record = monster->Record();
    // Written straight to the record, past the Health component, so it is Init that has to notice
    // the death.
    record->Health = 0;
    monster->Init(record);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(monster->AvatarState(), AvatarState::Death);
    EXPECT_FALSE(monster->GetUIStatus()->gameObject()->ActiveSelf());
}

TEST_F(ActorBehaviourTest, APhysicalHerosTrailsAreTemplateOneAndASpawnedTrailPlaysItsSound) {
    ASSERT_NE(hero->weaponTrailTemplate, nullptr);
    EXPECT_EQ(hero->weaponTrailTemplate->id, 1);
    EXPECT_EQ(hero->weaponPhysicalTrailTemplate->id, 1);
    ASSERT_NE(hero->trailEffect, nullptr);
    EXPECT_TRUE(hero->trailEffect->IsInitialised());
    hero->WeaponTrailSpawn();
    ASSERT_NE(hero->weaponTrailInst.Get(), nullptr);
    EXPECT_EQ(hero->weaponTrailInst->Parent(), hero->gameObject());
    EXPECT_EQ(audio.played, std::vector<std::string>{"Swing"});
    hero->PlayWeaponTrail();
    EXPECT_TRUE(hero->trailEffect->IsActive());
    // The raw pointer is taken before Cleanup so that the pool can still be asked about the
    // instance afterwards.
    platform::SceneObject* trail = hero->weaponTrailInst.Get();
    hero->Cleanup();
    EXPECT_FALSE(hero->trailEffect->IsActive());
    EXPECT_FALSE(platform::ObjectPool::IsSpawned(trail));
}

}  // namespace
}  // namespace game::test
