/*
 * Casts reactions from one hero at two monsters and measures the health they lose, to pin down who
 * is hit, how long a repeated reaction is blocked and what a hit does on the dealer's side. React
 * starts the area casts, Frames lets the per-target blocks run out, and Lost reads a running
 * total, so later expectations include earlier hits.
 */
#include <gtest/gtest.h>

#include <vector>

#include "combat/Health.h"
#include "combat/ability/CombatTargetAssigner.h"
#include "combat/attr/CombatUnitVo.h"
#include "combat/unit/Unit.h"
#include "support/BattleHarness.h"
#include "support/RecordingPassives.h"

using namespace game;
using test::BattleHarness;

namespace {

// A hero with level factor 10 and no mastery: a reaction hit of multiplier m is ceil(10 x m)
// on every alive monster.
class UnitReactionDamageTest : public test::BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        hero = &battle->AddHero(test::HeroLevelRow(1, 1), 0);
        first = &battle->AddMonster(test::MonsterRow(10, 10), test::MonsterLevelRow(10, 1), 0);
        second = &battle->AddMonster(test::MonsterRow(11, 11), test::MonsterLevelRow(11, 1), 1);
    }
    void React(ReactionType type, float multiplier = 4) {
        hero->unit->CastDamage(type, DamageColor::Red, ElementalType::Fire, multiplier,
                               TargettedActionTargetType::EnemyAll);
    }
    float Lost(const BattleHarness::Combatant& c) const { return 1000 - c.health->CurValue(); }

    BattleHarness::Combatant* hero = nullptr;
    BattleHarness::Combatant* first = nullptr;
    BattleHarness::Combatant* second = nullptr;
};

}  // namespace

TEST_F(UnitReactionDamageTest, ReactionDamageGoesToEveryAliveEnemy) {
    second->health->SetCurValue(0);
    React(ReactionType::Electrification, 2.4f);
    EXPECT_EQ(Lost(*first), 24);
    EXPECT_EQ(second->health->CurValue(), 0);
    EXPECT_EQ(second->tookDamageEvents, 0);
    EXPECT_EQ(hero->health->CurValue(), 1000);
}

TEST_F(UnitReactionDamageTest, DeadTargetIsSkippedByTheHook) {
    second->health->SetCurValue(0);
    // With the dead unit first in the list, the living one loses its 10 x 4 = 40 only if the skip
    // goes on to the next target.
    hero->unit->CombatTargetAssigner->Targets = {second->unit, first->unit};
    hero->unit->CastDamage(ReactionType::Superload, DamageColor::Red, ElementalType::Fire, 4,
                           TargettedActionTargetType::Target);
    EXPECT_EQ(second->tookDamageEvents, 0);
    EXPECT_EQ(Lost(*first), 40);
}

TEST_F(UnitReactionDamageTest, OverloadIsBlockedForHalfASecondPerTarget) {
    React(ReactionType::Superload);
    EXPECT_EQ(Lost(*first), 40);
    Frames(3, 0.1f);
    // A blocked cast doesn't restart the block: the cast at 0.6 s hits, though just 0.3 s have
    // passed since this one.
    React(ReactionType::Superload);  // 0.3 s later: blocked
    EXPECT_EQ(Lost(*first), 40);
    Frames(3, 0.1f);
    React(ReactionType::Superload);  // 0.6 s later
    EXPECT_EQ(Lost(*first), 80);
    EXPECT_EQ(Lost(*second), 80);
}

TEST_F(UnitReactionDamageTest, BurningIsBlockedForATenthOfASecond) {
    React(ReactionType::Burning, 1.2f);
    React(ReactionType::Burning, 1.2f);
    EXPECT_EQ(Lost(*first), 12);
    Frame(0.1f);
    React(ReactionType::Burning, 1.2f);
    EXPECT_EQ(Lost(*first), 24);
}

TEST_F(UnitReactionDamageTest, AtMostTwoBlossomHitsPerWindowAndKind) {
    // Each hit is 10 x 2 = 20, so two give 40 and the third is dropped. SuperBlossom counts
    // separately and adds 30, and after 0.7 s one more Blossom brings the total to 90.
    React(ReactionType::Blossom, 2);
    React(ReactionType::Blossom, 2);
    React(ReactionType::Blossom, 2);
    EXPECT_EQ(Lost(*first), 40);
    React(ReactionType::SuperBlossom, 3);  // another window
    EXPECT_EQ(Lost(*first), 70);
    Frames(7, 0.1f);  // the window has run out and started again
    React(ReactionType::Blossom, 2);
    EXPECT_EQ(Lost(*first), 90);
    EXPECT_NE(first->unit->timer, 0);
}

TEST_F(UnitReactionDamageTest, ReactionHitTakesTheDealerRoadAndUsesUpThePendingMultiplier) {
    // The pending multiplier is set for Water and the cast is Fire, yet the reaction hit still
    // resets it to 1. The dealt events and the passive count show both monsters passing through
    // the dealer's side, one call for each.
    hero->unit->SetReactionBaseMultipler(2, ElementalType::Water);
    std::vector<ICombatUnit*> dealtTo;
    hero->unit->OnDealtDamage().Add(
        [&](const DamageInfoPtr&, ICombatUnit* target) { dealtTo.push_back(target); });
    React(ReactionType::Spread, 1.2f);
    EXPECT_EQ(dealtTo, (std::vector<ICombatUnit*>{first->unit, second->unit}));
    EXPECT_EQ(hero->record->AvatarBaseVo->ReactionBaseMultipler, 1);
    EXPECT_EQ(hero->passives->attackWhenDamaged, 2);
}
