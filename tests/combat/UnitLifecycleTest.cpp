/*
 * Takes one hero and two monsters through star and damage buffs, reaction and area effects,
 * cleanup, rebirth and initial binding. Each test gets fresh combatants from SetUp, acts through
 * the unit, and reads the outcome from the unit's state, the harness's effect store or the two
 * vectors filled by a listener on the first monster. Time moves when a test runs frames, so checks
 * right after a call see what it did at once.
 */
#include <gtest/gtest.h>

#include <vector>

#include "combat/Health.h"
#include "combat/ability/StateDecorators.h"
#include "combat/attr/CombatUnitVo.h"
#include "combat/element/AttachMonitor.h"
#include "combat/element/Attachment.h"
#include "combat/element/Enchanting.h"
#include "combat/gauge/ElementalConfig.h"
#include "combat/records/ShieldVo.h"
#include "combat/unit/Unit.h"
#include "config/FxConsts.h"
#include "framework/core/TimerManager.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "support/BattleHarness.h"
#include "support/TestActor.h"

using namespace game;
using test::BattleHarness;

namespace {

class UnitLifecycleTest : public test::BattleFixture {
protected:
    // The base SetUp has to run first, as the next lines already use the battle. The combatants
    // are kept as plain pointers, so the harness must not move them when a test adds another
    // monster later.
    void SetUp() override {
        BattleFixture::SetUp();
        hero = &battle->AddHero(test::HeroLevelRow(1, 1), 0, ElementalType::Water);
        monster = &battle->AddMonster(test::MonsterRow(10, 10), test::MonsterLevelRow(10, 1), 0);
        other = &battle->AddMonster(test::MonsterRow(11, 11), test::MonsterLevelRow(11, 1), 1);
        BattleHarness::Target(*hero, *monster);
        // Only the first monster is listened to, so area hits on the other one leave no trace in
        // took. Damage and colour are copied out at once because an attack reuses its record, and
        // a stored pointer would show a later hit's values.
        monster->unit->OnTookDamage().Add([this](const DamageInfoPtr& r, ICombatUnit*) {
            took.push_back(r->Damage);
            colors.push_back(r->DamageColor);
        });
    }
    // Scripting the random values before each cast makes the damage repeatable: an unmodified
    // physical attack comes to -50 in these tests.
    void Attack() {
        platform::Random::ScriptValues({1, 1, 1});
        hero->unit->CastAttack(monster->unit);
    }
    std::vector<int> FxOn(const BattleHarness::Combatant& c) const {
        return battle->buffFx->PlayingOn(c.object);
    }

    BattleHarness::Combatant* hero = nullptr;
    BattleHarness::Combatant* monster = nullptr;
    BattleHarness::Combatant* other = nullptr;
    std::vector<float> took;
    std::vector<DamageColor> colors;
};

}  // namespace

TEST_F(UnitLifecycleTest, StarBuffMultipliesEveryHitUntilRemoved) {
    // SetUp makes the hero a Water unit, whose hits can be merged and held back. With Physical the
    // damage reaches took during the cast, so no frames are needed.
    hero->unit->enchanting->data->elementalType = ElementalType::Physical;
    hero->record->SetCurrentStar(3);
    {
        platform::LogCapture capture;
        hero->unit->AddStarBuff(4);
        EXPECT_TRUE(capture.Contains("AddStarBuff, 星星不足。CurrentStar： 3 costStar: 4"));
    }
    EXPECT_FALSE(hero->unit->IsStarBuffReady());
    EXPECT_EQ(hero->record->CurrentStar(), 3);

    hero->unit->AddStarBuff(3);
    EXPECT_EQ(hero->record->CurrentStar(), 0);
    EXPECT_EQ(hero->unit->CostStar, 3);
    EXPECT_TRUE(hero->unit->IsStarBuffReady());
    EXPECT_EQ(hero->unit->_starBuffDamageDecorator->ModifierVal, 4);

    // Damage is 50 x 4 = 200 while the decorator is in the list. The first hit clears the ready
    // flag, but the multiplier goes on until RemoveStarBuff, so the second hit is 200 as well and
    // the third falls back to 50.
    Attack();
    EXPECT_FALSE(hero->unit->IsStarBuffReady());  // spent, yet still in the list
    Attack();
    hero->unit->RemoveStarBuff();
    Attack();
    EXPECT_EQ(took, (std::vector<float>{-200, -200, -50}));
    // The attack's one reused record keeps the colour the decorator gave it.
    EXPECT_EQ(colors, std::vector<DamageColor>(3, DamageColor::Red));
    EXPECT_EQ(hero->unit->CostStar, 0);
}

// Unlike the star buff, this decorator leaves the list with the hit it amplifies: 50 x 1.5 = 75,
// then a plain 50, with the trigger flag cleared too.
TEST_F(UnitLifecycleTest, BuffDamageDecoratorAmplifiesOneHit) {
    hero->unit->enchanting->data->elementalType = ElementalType::Physical;
    hero->unit->AddBuffDamageDecorator(1.5f);
    EXPECT_TRUE(hero->unit->IsBuffDamageTriggered);
    Attack();
    Attack();
    EXPECT_EQ(took, (std::vector<float>{-75, -50}));
    EXPECT_FALSE(hero->unit->IsBuffDamageTriggered);
    EXPECT_TRUE(hero->unit->StateDecorators().empty());
}

TEST_F(UnitLifecycleTest, ReactionEffectsPlayOncePerEffectAndStop) {
    monster->unit->PlayReactionFx(ReactionType::Thaw);
    monster->unit->PlayReactionFx(ReactionType::Thaw);
    monster->unit->PlayReactionFx(ReactionType::Evaporate);  // no effect of its own
    EXPECT_EQ(FxOn(*monster), std::vector<int>{FxConsts::ThawFxId});
    monster->unit->CleanupReactionFx(ReactionType::Thaw);
    EXPECT_TRUE(FxOn(*monster).empty());
    monster->unit->CleanupReactionFx(ReactionType::Thaw);  // nothing left to stop
    EXPECT_EQ(battle->buffFx->stopped.size(), 1u);
}

TEST_F(UnitLifecycleTest, AreaEffectPlaysOnItsTargetsAndEndsOnAll) {
    std::vector<AnimationActionController*> targets = {monster->actor, other->actor, hero->actor};
    monster->unit->PlayReactionFx(ReactionType::Electrification);  // already playing here
    // The monster already shows this effect, and the area effect starts no second copy there.
    // Removing the affect later also ends the one begun by PlayReactionFx.
    monster->unit->AddAOEAffect(ReactionType::Electrification, hero->actor, monster->actor, &targets);
    for (auto* c : {monster, other, hero})
        EXPECT_EQ(FxOn(*c), std::vector<int>{FxConsts::ElectrificationFxId});
    targets.clear();  // the affect keeps its own copy
    monster->unit->RemoveAOEAffect(ReactionType::Electrification);
    for (auto* c : {monster, other, hero}) EXPECT_TRUE(FxOn(*c).empty());
    EXPECT_TRUE(monster->unit->AOEAffects.empty());
}

// A null list falls back to the direct target. Both calls store an affect, yet the monster shows
// one effect, so removing the first affect stops the effect while the second affect is still
// listed.
TEST_F(UnitLifecycleTest, AreaEffectWithoutTargetsPlaysOnTheDirectTargetAndOneRemovalEndsOneAffect) {
    monster->unit->AddAOEAffect(ReactionType::Thaw, hero->actor, monster->actor, nullptr);
    monster->unit->AddAOEAffect(ReactionType::Thaw, hero->actor, monster->actor, nullptr);
    EXPECT_EQ(FxOn(*monster), std::vector<int>{FxConsts::ThawFxId});
    monster->unit->RemoveAOEAffect(ReactionType::Thaw);
    EXPECT_EQ(monster->unit->AOEAffects.size(), 1u);
    EXPECT_TRUE(FxOn(*monster).empty());
    platform::LogCapture capture;
    monster->unit->RemoveAOEAffect(ReactionType::Freeze);
    EXPECT_TRUE(capture.Contains("RemoveAOEAffect reactionType: Freeze"));
    EXPECT_EQ(monster->unit->AOEAffects.size(), 1u);
}

// The affect is stored on one monster while its direct target is the other. Cleanup empties the
// list but leaves that effect running, so an empty AOEAffects doesn't mean that the effects have
// stopped.
TEST_F(UnitLifecycleTest, CleanupDropsForeignAffectsWithoutStoppingTheirTargets) {
    std::vector<AnimationActionController*> targets = {other->actor};
    monster->unit->AddAOEAffect(ReactionType::Burning, hero->actor, other->actor,
                                &targets);  // centred elsewhere
    monster->unit->Cleanup();
    EXPECT_TRUE(monster->unit->AOEAffects.empty());
    EXPECT_EQ(FxOn(*other), std::vector<int>{FxConsts::BurningFxId});
}

TEST_F(UnitLifecycleTest, CleanupLeavesNoLiveTimerBehind) {
    hero->unit->enchanting->data->attachType = AttachType::NoCd;
    Attack();  // a merged water hit pending, the aura decaying
    auto normal = ElementalConfig::GenerateAttachmentData(AttachType::Normal0, ElementalType::Ice, 1, false);
    monster->unit->attachMonitor->BeAttach(normal, hero->actor, true);  // a gate window open
    hero->unit->CastDamage(ReactionType::Blossom, DamageColor::Red, ElementalType::Grass, 2,
                           TargettedActionTargetType::EnemyAll);
    hero->unit->CastDamage(ReactionType::Superload, DamageColor::Red, ElementalType::Fire, 4,
                           TargettedActionTargetType::EnemyAll);
    std::vector<AnimationActionController*> targets = {monster->actor};
    monster->unit->AddAOEAffect(ReactionType::Electrification, hero->actor, monster->actor, &targets);
    // Makes sure a timer is really running, or the zero check after Cleanup would prove nothing.
    ASSERT_NE(monster->unit->timer, 0);

    // Both monsters are cleaned up because the area hits reached each of them and the final count
    // covers the timers of the whole manager.
    for (auto* c : {monster, other}) c->unit->Cleanup();
    EXPECT_EQ(monster->unit->timer, 0);
    EXPECT_FALSE(monster->unit->IsSuperloadTookDamageCDing);
    EXPECT_EQ(monster->unit->BlossomTookDamageCount, 0);
    EXPECT_TRUE(monster->unit->damageCache.empty());
    EXPECT_TRUE(monster->unit->attachMonitor->monitors.empty());
    EXPECT_EQ(monster->unit->attachMonitor->attachment->attenuationTimer, 0);
    EXPECT_TRUE(monster->unit->fxWorkingDict.empty());
    EXPECT_TRUE(FxOn(*monster).empty());

    // The one-shot timers already started fire once, on the cleared state, and are gone.
    Frames(6, 0.1f);
    EXPECT_FALSE(monster->unit->IsSuperloadTookDamageCDing);
    EXPECT_EQ(took.size(), 3u);  // the pending water, grass and fire numbers
    Frame(0.1f);
    EXPECT_EQ(TimerManager::Instance().Count(), 0u);
}

TEST_F(UnitLifecycleTest, RebirthRestoresHealthAndShieldWithOneHealthEvent) {
    test::CombatStats stats;
    stats.shieldValid = 1;
    stats.shield = 100;
    stats.shieldAttachUnit = 2;
    auto& shielded = battle->AddMonster(test::MonsterRow(12, 12, ToInt(ElementalType::Ice), 3),
                                        test::MonsterLevelRow(12, 1, stats), 2);
    auto hit = std::make_shared<DamageInfo>(DamageType::Physical, -5000, DamageColor::Yellow);
    shielded.unit->TakeDamage(hit, hero->unit);
    // Zeroing the attach units by hand puts the shield into its disabled state, which the
    // assertion below confirms, so the enabled shield at the end must come from Rebirth.
    shielded.record->ShieldVo->AttachmentData->currentAttachUnit = 0;
    ASSERT_TRUE(shielded.health->IsDead());
    ASSERT_FALSE(shielded.record->CheckShieldEnabled());

    int writes = 0;
    // Subscribed after the lethal hit, so writes counts just the health updates made by Rebirth.
    shielded.health->OnHealthUpdated.Add([&](float) { ++writes; });
    shielded.unit->Rebirth();
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(shielded.health->CurValue(), 1000);
    EXPECT_EQ(shielded.record->Health, 1000);
    EXPECT_EQ(shielded.record->ShieldVo->CurrentShield, 100);
    EXPECT_EQ(shielded.record->ShieldVo->Amount(), 2);
    EXPECT_TRUE(shielded.record->CheckShieldEnabled());
}

// SetUp has already done the binding, so the first checks read its outcome, such as the Water
// element handed to AddHero. The rest flips the delay and dizzy flags by direct calls, with no
// frames run.
TEST_F(UnitLifecycleTest, InitCombatUnitBindsRecordHealthAndEnchantment) {
    EXPECT_EQ(hero->health->MaxValue, 1000);
    EXPECT_EQ(hero->health->CurValue(), 1000);
    EXPECT_EQ(hero->unit->enchanting->data->elementalType, ElementalType::Water);
    EXPECT_EQ(hero->unit->AnimationActionController, hero->actor);
    EXPECT_FALSE(hero->unit->IsCombatDelayCompleted);
    hero->unit->CompleteCombatDelay();
    EXPECT_TRUE(hero->unit->IsCombatDelayCompleted);
    hero->unit->StarDizzy();
    EXPECT_TRUE(hero->unit->IsDizzying);
    hero->unit->StopDizzy();
    EXPECT_FALSE(hero->unit->IsDizzying);
}
