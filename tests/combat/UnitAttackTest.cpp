/*
 * Follows a hero's attack on a monster from the random draws through damage size, shield, health
 * and counter to the events and passives it sets off. A test calls Build once, adjusts passives or
 * records, then attacks with scripted draws, so every number can be worked out by hand. Health
 * changes at once, but the event for an elemental hit that is not critical waits in a merge cache;
 * such tests must run a frame before they read took. Physical and critical hits report straight
 * away.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/Health.h"
#include "combat/ability/AbilityDamageAction.h"
#include "combat/attr/CombatUnitVo.h"
#include "combat/element/AttachMonitor.h"
#include "combat/element/Attachment.h"
#include "combat/element/Enchanting.h"
#include "combat/records/ShieldVo.h"
#include "combat/unit/Unit.h"
#include "platform/core/Random.h"
#include "support/BattleHarness.h"
#include "support/RecordingPassives.h"

using namespace game;
using test::BattleHarness;
using test::CombatStats;

namespace {

// A level-1 hero (attack 100) against a level-1 monster: equal levels make the defence factor 0.5,
// so a plain hit is ceil(0.5 x 100) = 50.
class UnitAttackTest : public test::BattleFixture {
protected:
    // Must run before Attack, as it creates both fighters, aims the hero and attaches the
    // listeners. With the default arguments neither side has an element, and both start at 1000
    // health.
    void Build(const CombatStats& heroStats = {}, const CombatStats& monsterStats = {},
               ElementalType heroElement = ElementalType::Physical, int monsterElement = 0) {
        hero = &battle->AddHero(test::HeroLevelRow(1, 1, heroStats), 0, heroElement);
        monster = &battle->AddMonster(test::MonsterRow(10, 10, monsterElement, 7),
                                      test::MonsterLevelRow(10, 1, monsterStats), 0);
        BattleHarness::Target(*hero, *monster);
        monster->unit->OnTookDamage().Add([this](const DamageInfoPtr& r, ICombatUnit* source) {
            // Copies the fields as they are when the event fires, so later changes to the shared
            // record cannot alter what was seen.
            took.push_back({r->Damage, r->DamageCount, r->AbsorbShield, r->IsCritical, source});
        });
        hero->unit->OnDealtDamage().Add(
            [this](const DamageInfoPtr& r, ICombatUnit*) { dealt.push_back(r->Damage); });
    }
    // One attack hit with scripted draws (critical, dodge, counter).
    void Attack(std::initializer_list<float> draws = {1, 1, 1}) {
        // A draw succeeds when it is at or below a chance above 0. Draws of 1 therefore fail for
        // smaller chances but still succeed for a chance of exactly 1, which the counter and
        // critical tests rely on.
        platform::Random::ScriptValues(draws);
        hero->unit->CastAttack(monster->unit);
        // Values left over would feed the next attack and shift its draws, so each attack has to
        // use up its script.
        EXPECT_EQ(platform::Random::ScriptedValuesLeft(), 0u);
    }
    // Every normal attack of the hero carries its element (the never-gated channel).
    void EnchantEveryHit() { hero->unit->enchanting->data->attachType = AttachType::NoCd; }

    struct Took {
        float damage;
        int count;
        float absorbed;
        bool critical;
        ICombatUnit* source;
    };
    BattleHarness::Combatant* hero = nullptr;
    BattleHarness::Combatant* monster = nullptr;
    std::vector<Took> took;
    std::vector<float> dealt;
};

}  // namespace

// One row of the draw table: the three chances, the scripted draws in the order critical, dodge,
// counter, and the state expected after a single attack.
struct DrawCase {
    const char* name;
    float critical, dodge, counter;
    std::vector<float> draws;
    float targetHealth, attackerHealth;
    bool isCritical;
    int misses, counters;
};

class AttackDrawTest : public UnitAttackTest, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(AttackDrawTest, ThreeDrawsPerHitInTheOrderCriticalDodgeCounter) {
    const DrawCase& c = GetParam();
    CombatStats heroStats, monsterStats;
    heroStats.criticalRate = c.critical;
    monsterStats.dodge = c.dodge;
    monsterStats.counter = c.counter;
    Build(heroStats, monsterStats);
    // The fourth value is a spare: exactly one must be left, which shows that all three draws are
    // made even when an earlier one fails or its chance is 0.
    platform::Random::ScriptValues({c.draws[0], c.draws[1], c.draws[2], 0.25f});
    hero->unit->CastAttack(monster->unit);
    EXPECT_EQ(platform::Random::ScriptedValuesLeft(), 1u);  // exactly three draws
    EXPECT_EQ(monster->health->CurValue(), c.targetHealth);
    EXPECT_EQ(hero->health->CurValue(), c.attackerHealth);
    ASSERT_EQ(took.size(), 1u);
    EXPECT_EQ(took[0].critical, c.isCritical);
    EXPECT_EQ(battle->tips->Count("MISS"), c.misses);
    EXPECT_EQ(battle->tips->Count("反击"), c.counters);
    EXPECT_EQ(hero->passives->removals.size(), c.isCritical ? 1u : 0u);
}

// A plain hit of 50 leaves 950 and a critical one of 75 leaves 925. A dodge shows MISS but only
// shrinks the hit: 50 x 0.7 = 35, leaving 965. The counter to 50 is 25, so the attacker keeps 975.
// The last row draws 0 against a chance of 0, which must not count as a success.
INSTANTIATE_TEST_SUITE_P(
    Draws, AttackDrawTest,
    ::testing::Values(DrawCase{"nothing", 0.5f, 0.3f, 0.5f, {0.9f, 0.9f, 0.9f}, 950, 1000, false, 0, 0},
                      DrawCase{"critical", 0.5f, 0.3f, 0.5f, {0.5f, 0.9f, 0.9f}, 925, 1000, true, 0, 0},
                      DrawCase{"dodged", 0.5f, 0.3f, 0.5f, {0.9f, 0.3f, 0.9f}, 965, 1000, false, 1, 0},
                      DrawCase{"countered", 0.5f, 0.3f, 0.5f, {0.9f, 0.9f, 0.5f}, 950, 975, false, 0, 1},
                      // 75 x 0.7 = 52.5: health 947.5 rounds to 948; the counter is floor(26.25)
                      DrawCase{"all", 0.5f, 0.3f, 0.5f, {0, 0, 0}, 948, 974, true, 1, 1},
                      DrawCase{"zeroChances", 0, 0, 0, {0, 0, 0}, 950, 1000, false, 0, 0}),
    [](const ::testing::TestParamInfo<DrawCase>& info) { return std::string(info.param.name); });

TEST_F(UnitAttackTest, HitIsAtLeastOneAfterPassiveAmplification) {
    Build();
    // 50 x 0.001 = 0.05, raised to 1. The floor has to come after the passive factor; applied
    // earlier, the factor would shrink the hit below 1 again.
    hero->passives->attackFactor = 0.001f;
    Attack();
    EXPECT_EQ(monster->health->CurValue(), 999);
}

TEST_F(UnitAttackTest, CounterIsFloorOfHalfTheFinalSize) {
    CombatStats monsterStats;
    monsterStats.counter = 1;
    Build({}, monsterStats);
    hero->passives->attackFactor = 0.14f;  // final size 7
    Attack();
    // Half of 7 is 3.5, cut to 3, so the hero drops from 1000 to 997.
    EXPECT_EQ(hero->health->CurValue(), 997);
    hero->passives->attackFactor = 0.02f;  // final size 1: a counter of 0 does nothing
    int heroEvents = hero->tookDamageEvents;
    Attack();
    EXPECT_EQ(hero->health->CurValue(), 997);
    EXPECT_EQ(hero->tookDamageEvents, heroEvents);
}

TEST_F(UnitAttackTest, ShieldTakesTheHitBeforeHealth) {
    CombatStats heroStats, monsterStats;
    heroStats.attack = 600;  // a hit of 300
    monsterStats.shieldValid = 1;
    monsterStats.shield = 100;
    Build(heroStats, monsterStats, ElementalType::Physical, ToInt(ElementalType::Thunder));
    ASSERT_TRUE(monster->record->CheckShieldEnabled());
    Attack();
    // A physical hit has factor 1 against a thunder shield, so 100 of the 300 are absorbed and 200
    // reach health.
    EXPECT_EQ(monster->health->CurValue(), 800);
    ASSERT_EQ(took.size(), 1u);
    EXPECT_EQ(took[0].damage, -200);
    EXPECT_EQ(took[0].absorbed, 100);
    EXPECT_FALSE(monster->record->CheckShieldEnabled());
}

TEST_F(UnitAttackTest, HitFullyAbsorbedStillReachesBothEvents) {
    CombatStats monsterStats;
    monsterStats.shieldValid = 1;
    monsterStats.shield = 100;
    Build({}, monsterStats, ElementalType::Physical, ToInt(ElementalType::Thunder));
    Attack();
    EXPECT_EQ(monster->health->CurValue(), 1000);
    ASSERT_EQ(took.size(), 1u);
    // A hit absorbed in full still reports its original -50, whereas a partly absorbed one reports
    // only the remainder. A listener must read the absorbed amount too in order to tell whether
    // health moved.
    EXPECT_EQ(took[0].damage, -50);
    EXPECT_EQ(took[0].absorbed, 50);
    EXPECT_EQ(dealt, std::vector<float>{-50});
    EXPECT_EQ(hero->passives->attackWhenDamaged, 1);
}

TEST_F(UnitAttackTest, ShieldWeighsTheHitByTheElementStandingOnTheAura) {
    CombatStats monsterStats;
    monsterStats.shieldValid = 1;
    monsterStats.shield = 100;
    Build({}, monsterStats, ElementalType::Thunder, ToInt(ElementalType::Thunder));
    Attack();  // a thunder hit on a thunder shield: 50 / 1.5 points
    EXPECT_FLOAT_EQ(monster->record->ShieldVo->CurrentShield, 100 - 50 / 1.5f);
    auto* aura = monster->unit->attachMonitor->attachment.Get();
    aura->GetAttachmentData(ElementalType::Thunder)->currentAttachUnit =
        0;  // reactions used the shield's gauge up
    Attack({1, 1, 1});
    // With the gauge at 0 the thunder weighting is gone and the hit costs its full 50 points: 100
    // - 33.3 - 50 leaves about 16.7.
    EXPECT_FLOAT_EQ(monster->record->ShieldVo->CurrentShield, 50 - 50 / 1.5f);
}

TEST_F(UnitAttackTest, ZeroHitWithoutShieldChangesNothing) {
    Build();
    auto record = std::make_shared<DamageInfo>(DamageType::Physical, 0, DamageColor::Yellow);
    // The same record comes back untouched: no event is raised and no source is written into it.
    EXPECT_EQ(monster->unit->TakeDamage(record, hero->unit), record);
    EXPECT_TRUE(took.empty());
    EXPECT_EQ(record->CombatUnit, nullptr);
}

TEST_F(UnitAttackTest, LifeStealHealsAndEveryDamagingHitResetsThePendingMultiplier) {
    Build();
    // Life steal comes from worn items; a level row's own value is not used.
    hero->record->EquipAttrVo->SetSuck(0.5f);
    std::vector<float> gained;
    hero->unit->OnHealthGained().Add([&](float amount) { gained.push_back(amount); });
    // Leaves room below the maximum, so the stolen health shows in the current value.
    hero->health->SetCurValue(500);
    hero->unit->SetReactionBaseMultipler(2, ElementalType::Fire);
    Attack();
    // Sized with the pending multiplier and the element the reaction wrote: 2 x 50.
    EXPECT_EQ(monster->health->CurValue(), 900);
    // The steal is taken from the amplified hit: 0.5 x 100 = 50, which brings 500 to 550.
    EXPECT_EQ(gained, std::vector<float>{50});
    EXPECT_EQ(hero->health->CurValue(), 550);
    EXPECT_EQ(hero->record->AvatarBaseVo->ReactionBaseMultipler, 1);
    // The element written by the reaction holds for that one hit; the action's reused record is
    // back to the hero's own element.
    EXPECT_EQ(hero->unit->attackDamageAction->DamageInfo->ElementalType, ElementalType::Physical);
}

TEST_F(UnitAttackTest, ReactionSetOffByTheAttacksOwnGaugeScalesThatHit) {
    Build({}, {}, ElementalType::Fire);
    // Stands in for an amplifying reaction on the target's aura as the gauge lands.
    monster->unit->attachMonitor->OnAddAttachmentData.Add([this](const AttachmentDataPtr&) {
        // Runs in the middle of the attack, since the gauge lands before the hit is sized. The
        // multiplier therefore applies to this hit, 50 x 1.5 = 75, and not to the next one.
        hero->unit->SetReactionBaseMultipler(1.5f, ElementalType::Water);
    });
    Attack();
    // The hit is elemental, so its event comes only once the merge delay has passed.
    Frame(0.1f);
    ASSERT_EQ(took.size(), 1u);
    EXPECT_EQ(took[0].damage, -75);
    EXPECT_EQ(hero->record->AvatarBaseVo->ReactionBaseMultipler, 1);
}

TEST_F(UnitAttackTest, HealingRaisesForZeroAndStopsAtTheMaximum) {
    Build();
    std::vector<float> gained;
    hero->unit->OnHealthGained().Add([&](float amount) { gained.push_back(amount); });
    int writes = 0;
    hero->health->OnHealthUpdated.Add([&](float) { ++writes; });
    hero->unit->Heal(0);
    hero->unit->Heal(5000);
    EXPECT_EQ(gained, (std::vector<float>{0, 5000}));
    // The gained event fires for both calls and carries the amount asked for, even at full health.
    // Health itself is written once, because adding 0 is skipped.
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(hero->health->CurValue(), 1000);
}

TEST_F(UnitAttackTest, ElementalHitsOfOneSourceMergeForATenthOfASecond) {
    Build({}, {}, ElementalType::Water);
    EnchantEveryHit();
    Attack();
    Attack();
    Attack();
    // Health has already taken all three hits of 50, while their events are still held back.
    EXPECT_EQ(monster->health->CurValue(), 850);
    EXPECT_TRUE(took.empty());
    Frame(0.1f);
    // Three hits still give three events. The first carries the merged sum and count, and the
    // others arrive with 0, so listeners must cope with empty numbers.
    ASSERT_EQ(took.size(), 3u);
    EXPECT_EQ(took[0].damage, -150);
    EXPECT_EQ(took[0].count, 3);
    EXPECT_EQ(took[0].source, hero->unit);
    EXPECT_EQ(took[1].damage, 0);
    EXPECT_EQ(took[2].damage, 0);
    EXPECT_EQ(monster->record->CurrentAnger, 50 + 3 * 25);  // one anger gain per hit

    took.clear();
    Attack();
    Frame(0.1f);
    ASSERT_EQ(took.size(), 1u);
    EXPECT_EQ(took[0].damage, -50);
    EXPECT_EQ(took[0].count, 1);  // the fired entry counts afresh
}

TEST_F(UnitAttackTest, PhysicalAndCriticalHitsSkipTheMergeCache) {
    CombatStats heroStats;
    heroStats.criticalRate = 1;
    Build(heroStats, {}, ElementalType::Water);
    EnchantEveryHit();
    Attack({1, 1, 1});
    // The event is there without running a frame, although the hit carries water: being critical
    // is enough to bypass the cache.
    ASSERT_EQ(took.size(), 1u);
    EXPECT_TRUE(took[0].critical);
    EXPECT_TRUE(monster->unit->damageCache.empty());
}

// Runs the same kill with an element whose hits report at once and with one whose hits are merged,
// since the two report damage at different times.
class OneKillTest : public UnitAttackTest, public ::testing::WithParamInterface<ElementalType> {};

TEST_P(OneKillTest, OneKillCountsOnceWhateverHitsFollow) {
    CombatStats monsterStats;
    monsterStats.hp = 100;  // the second hit of 50 kills, the third lands on the dead
    Build({}, monsterStats, GetParam());
    EnchantEveryHit();
    Attack();
    Attack();
    Attack();
    // Lets the delayed numbers of the water case fire, so that a second death or defeat raised by
    // a late one would be counted.
    Frames(2, 0.1f);
    EXPECT_EQ(monster->deaths, 1);
    EXPECT_EQ(hero->passives->defeats, 1);
}

INSTANTIATE_TEST_SUITE_P(Elements, OneKillTest,
                         ::testing::Values(ElementalType::Physical, ElementalType::Water));
