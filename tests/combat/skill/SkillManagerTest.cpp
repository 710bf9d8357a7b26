/*
 * Drives skill casts through time and checks whom they hit, when, and what they leave behind. A
 * cast runs a spell phase, a projectile phase and an impact; with the default shape these begin at
 * 0, 0.5 and 1 second, so the impact falls on the fourth quarter-second frame. A test installs its
 * tables, sets up combatants, may aim, casts, steps frames and then reads health, auras and the
 * recorded effects. Expected damage is computed from the live records, so it is taken before the
 * cast can change them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "combat/Health.h"
#include "combat/ability/AbilityDamageAction.h"
#include "combat/ability/CombatTargetAssigner.h"
#include "combat/attr/CombatCalc.h"
#include "combat/buff/BuffConsts.h"
#include "combat/element/Attachment.h"
#include "combat/skill/SkillFixture.h"
#include "combat/unit/Unit.h"
#include "framework/core/TimerManager.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/SceneObject.h"

namespace game::test {
namespace {

// Counts the log lines that say a cast is already running. A refusal for another reason, such as a
// cooldown, writes no such line, so the count tells the two apart.
size_t Refusals(const platform::LogCapture& log) {
    return static_cast<size_t>(
        std::count_if(log.Lines().begin(), log.Lines().end(),
                      [](const platform::LogLine& line) { return line.message == "施法中"; }));
}

class SkillManagerTest : public SkillFixture {
protected:
    // A hero and four monsters A to D of rising level, so that every target's hit differs.
    void FourMonsters() {
        hero = &Hero(0);
        for (int seat = 0; seat < 4; ++seat) {
            monsters.push_back(&Monster(seat));
            // Gives levels 1, 51, 101 and 151.
            monsters.back()->record->Level = 1 + 50 * seat;
        }
    }
    // The hit the hero's skill (element water, power 1.5) would deal the monster right now.
    float ExpectedHit(const Combatant& target, bool critical = false, float powerRate = 1.5f) const {
        // The floor of 1 is applied here because CalcDamage may return less, for instance with a
        // power rate of 0.
        return std::max(1.0f, CombatCalc::CalcDamage(*hero->record, *target.record, ElementalType::Water,
                                                     critical, powerRate));
    }
    // A combatant that was never touched by an element may have no Attachment component at all,
    // which counts as no water.
    static bool HasWater(const Combatant& c) {
        auto* aura = c.object->GetComponent<Attachment>();
        return aura && aura->IsExistElemental(ElementalType::Water);
    }
    // Replaces the current target. Null leaves none, and the skill then has to fall back on the
    // alive enemies.
    void Aim(Combatant* target) {
        hero->unit->CombatTargetAssigner->Targets.clear();
        if (target) hero->unit->CombatTargetAssigner->Targets.push_back(target->unit);
    }
    // Keeps the order of the given seats, so the result compares directly with SlotsOf, which is
    // in play order. The monsters must have been created first.
    std::vector<platform::SceneObject*> ObjectsOf(std::initializer_list<int> seats) const {
        std::vector<platform::SceneObject*> objects;
        for (int seat : seats) objects.push_back(monsters[seat]->object);
        return objects;
    }

    Combatant* hero = nullptr;
    // The index equals the seat when FourMonsters filled the list.
    std::vector<Combatant*> monsters;
};

// With three targets allowed and seat 2 aimed at, the choice is 2 first, then 0 and 1 in seat
// order without taking 2 again. Seat 3 is left over and must stay untouched.
TEST_F(SkillManagerTest, ChoosesTheCurrentTargetThenOtherAliveEnemiesAndHitsEachOnceAtTheImpact) {
    SkillShape shape;
    shape.impactCount = 3;
    InstallTables({shape});
    FourMonsters();
    Aim(monsters[2]);
    std::vector<float> expected;
    for (Combatant* monster : monsters) expected.push_back(ExpectedHit(*monster));

    ASSERT_TRUE(Caster(*hero).CastSkill(Skill(1)));
    // This is 0.75 s, inside the projectile phase; the next quarter reaches the impact.
    Quarters(3);
    EXPECT_EQ(monsters[2]->health->CurValue(), 1000) << "no hit before the impact";
    EXPECT_FALSE(HasWater(*monsters[2]));
    Quarters(1);

    for (int seat : {2, 0, 1}) {
        EXPECT_EQ(monsters[seat]->health->CurValue(), 1000 - expected[seat]) << "seat " << seat;
        EXPECT_TRUE(HasWater(*monsters[seat])) << "seat " << seat;
    }
    EXPECT_EQ(monsters[3]->health->CurValue(), 1000);
    EXPECT_FALSE(HasWater(*monsters[3]));
    EXPECT_EQ(SlotsOf(31), ObjectsOf({2, 0, 1})) << "the impact effect on each chosen target, in order";
    // Were the hits equal, the checks by seat could not notice damage reckoned for the wrong
    // monster.
    EXPECT_NE(expected[0], expected[2]);
}

TEST_F(SkillManagerTest, OneTargetIsTheCurrentTargetOrElseTheFirstAliveEnemy) {
    InstallTables({SkillShape{}});
    FourMonsters();
    struct Case {
        int current;  // -1: no current target
        int hit;
    };
    for (Case c : {Case{1, 1}, Case{-1, 0}}) {
        battle->skillFx->played.clear();
        // Drops what the previous round left in the caster. Each round also casts a fresh
        // Skill(1), whose cooldown has not started.
        Caster(*hero).Cleanup();
        Aim(c.current < 0 ? nullptr : monsters[c.current]);
        ASSERT_TRUE(Caster(*hero).CastSkill(Skill(1)));
        Quarters(4);
        EXPECT_EQ(SlotsOf(31), ObjectsOf({c.hit})) << "current target " << c.current;
    }
}

TEST_F(SkillManagerTest, AnotherSkillIsRefusedDuringTheSpellPhaseAndAcceptedFromTheProjectilePhaseOn) {
    SkillShape second;
    second.id = 2;
    second.cd = 3;
    InstallTables({SkillShape{}, second});
    FourMonsters();
    SkillManager& caster = Caster(*hero);
    // Kept in a variable because the cooldown lives in this object; another Skill(1) would start
    // without one.
    auto first = Skill(1);
    ASSERT_TRUE(caster.CastSkill(first));
    {
        platform::LogCapture log;
        // Tried at the start of the spell phase and again 0.25 s into it, which makes the two
        // refusals counted below.
        EXPECT_FALSE(caster.CastSkill(Skill(2)));
        Quarters(1);
        EXPECT_FALSE(caster.CastSkill(Skill(2)));
        EXPECT_EQ(Refusals(log), 2u);
    }
    Quarters(1);
    EXPECT_FALSE(caster.SkillCasting) << "the projectile phase has begun";
    // A new capture, so the refusals of the spell phase do not count here.
    platform::LogCapture log;
    EXPECT_FALSE(caster.CastSkill(first)) << "its own cooldown refuses the first skill";
    EXPECT_EQ(Refusals(log), 0u);
    EXPECT_TRUE(caster.CastSkill(Skill(2)));
    EXPECT_EQ(caster.skillVos.size(), 2u);
}

// The second cast starts at 0.5 s, so the impacts fall at 1 s and 1.5 s. By the first impact the
// caster already holds the second skill and its target, yet that impact must still play effect 31
// on monster 1.
TEST_F(SkillManagerTest, ASkillStartedDuringAnotherOnesProjectilePhaseLeavesEachCastItsOwnSkillAndTargets) {
    SkillShape second;
    second.id = 2;
    second.impactFxId = 32;
    InstallTables({SkillShape{}, second});
    FourMonsters();
    SkillManager& caster = Caster(*hero);
    Aim(monsters[1]);
    ASSERT_TRUE(caster.CastSkill(Skill(1)));
    Quarters(2);  // the first cast's projectile phase
    Aim(monsters[3]);
    ASSERT_TRUE(caster.CastSkill(Skill(2)));
    Quarters(2);  // the first impact
    EXPECT_EQ(SlotsOf(31), ObjectsOf({1}));
    EXPECT_TRUE(SlotsOf(32).empty());
    Quarters(2);  // the second impact
    EXPECT_EQ(SlotsOf(31), ObjectsOf({1}));
    EXPECT_EQ(SlotsOf(32), ObjectsOf({3}));
}

TEST_F(SkillManagerTest, CooldownFallsByATenthPerTickInSinglePrecisionAndEndsAtTheFiftyFirstTick) {
    InstallTables({SkillShape{}});
    FourMonsters();
    SkillManager& caster = Caster(*hero);
    auto skill = Skill(1);
    ASSERT_TRUE(caster.CastSkill(skill));
    EXPECT_EQ(skill->cd, 5.0f);
    EXPECT_TRUE(skill->coolingdown);
    // Repeats the cooldown's float arithmetic step by step, since the comparison is exact.
    // Subtracting 0.1f fifty times from 5 leaves a small rest above 0, so the skill is still
    // refused at tick 51, whose step is then clamped to 0.
    float expected = 5;
    for (int tick = 1; tick <= 51; ++tick) {
        EXPECT_FALSE(caster.CheckCastSkill(skill)) << "tick " << tick;
        Frame(0.1f);
        expected = std::max(0.0f, expected - 0.1f);
        ASSERT_EQ(skill->cd, expected) << "tick " << tick;
        if (tick == 50) {
            EXPECT_GT(skill->cd, 0.0f);
        }
    }
    EXPECT_EQ(skill->cd, 0.0f);
    EXPECT_TRUE(skill->coolingdown) << "the tick never clears the flag";
    // The check goes by the remaining time, not by the flag, which is still set.
    EXPECT_TRUE(caster.CheckCastSkill(skill));
    Frame(0.1f);
    EXPECT_EQ(skill->cd, 0.0f) << "not below 0";
}

TEST_F(SkillManagerTest, WithoutTheCooldownCheckASkillCoolingDownIsCastAgain) {
    InstallTables({SkillShape{}});
    FourMonsters();
    SkillManager& caster = Caster(*hero);
    caster.CheckSkillCd = false;
    auto skill = Skill(1);
    ASSERT_TRUE(caster.CastSkill(skill));
    // The switch lifts the cooldown check but not the block of the spell phase, so the second cast
    // waits 0.5 s for that phase to end.
    Quarters(2);
    EXPECT_GT(skill->cd, 0.0f);
    EXPECT_TRUE(caster.CastSkill(skill));
    EXPECT_EQ(caster.skillVos.size(), 1u) << "a skill is kept once";
}

// A row and what it should cause: the plain attacks played, the skill animations played by index,
// and the number of effects over the whole cast.
struct SpellCase {
    int spellAnimateIndex;
    int fxId;  // of all three phases
    int attacks;
    std::vector<int> skillAnimations;
    size_t effects;
};

class SpellCaseTest : public SkillManagerTest, public ::testing::WithParamInterface<SpellCase> {};

TEST_P(SpellCaseTest, SpellAnimationAndPhaseEffectsFollowTheRow) {
    const SpellCase& c = GetParam();
    SkillShape shape;
    shape.spellAnimateIndex = c.spellAnimateIndex;
    // With one id in all three phases, the number of effects played equals the number of phases
    // that played one.
    shape.spellFxId = shape.projectileFxId = shape.impactFxId = c.fxId;
    InstallTables({shape});
    FourMonsters();
    ASSERT_TRUE(Caster(*hero).CastSkill(Skill(1)));
    Quarters(4);
    EXPECT_EQ(hero->actor->attacksPlayed, c.attacks);
    EXPECT_EQ(hero->actor->playedSkills, c.skillAnimations);
    EXPECT_EQ(battle->skillFx->played.size(), c.effects);
}

// Index -1 plays the plain attack and effect id 0 plays nothing, so the first row gives one attack
// and no effects. Index 2 plays skill animation 2 instead, and id 5 plays in all three phases.
INSTANTIATE_TEST_SUITE_P(Rows, SpellCaseTest,
                         ::testing::Values(SpellCase{-1, 0, 1, {}, 0}, SpellCase{2, 5, 0, {2}, 3}));

TEST_F(SkillManagerTest, SpellEffectPlaysUnderTheSpellSlotWhenOneIsSet) {
    InstallTables({SkillShape{}});
    FourMonsters();
    platform::SceneObject* slot = NewObject("spell slot");
    Caster(*hero).spellSlot = slot;
    ASSERT_TRUE(Caster(*hero).CastSkill(Skill(1)));
    Quarters(1);  // the spell phase opens the cast's sequence in its first frame
    EXPECT_EQ(SlotsOf(11), std::vector<platform::SceneObject*>{slot});
}

// The scripted random roll, the skill's power rate, and whether that roll should be critical
// against a critical rate of 0.5.
struct HitCase {
    float roll;
    float powerRate;
    bool critical;
};

class HitCaseTest : public SkillManagerTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(HitCaseTest, CriticalRollAndTheFloorOfOneSizeTheHit) {
    const HitCase& c = GetParam();
    SkillShape shape;
    shape.powerRate = c.powerRate;
    InstallTables({shape});
    CombatStats stats;
    stats.criticalRate = 0.5f;
    hero = &Hero(0, stats);
    Combatant& target = Monster(0);
    const float expected = ExpectedHit(target, c.critical, c.powerRate);
    // Makes sure that this case really rests on the floor; even a critical hit of power 0 comes to
    // 1.
    if (c.powerRate == 0) {
        EXPECT_EQ(expected, 1.0f);
    }
    // The script holds a single value, so the critical roll has to be the first random draw after
    // this line.
    platform::Random::ScriptValues({c.roll});
    ASSERT_TRUE(Caster(*hero).CastSkill(Skill(1)));
    Quarters(4);
    EXPECT_EQ(target.health->CurValue(), 1000 - expected);
    EXPECT_EQ(Caster(*hero).skillDamageAction->DamageInfo->IsCritical, c.critical);
}

// A roll equal to the rate of 0.5 is still critical, and 0.51 is not.
INSTANTIATE_TEST_SUITE_P(Rolls, HitCaseTest,
                         ::testing::Values(HitCase{0.5f, 1.5f, true}, HitCase{0.51f, 1.5f, false},
                                           HitCase{0.2f, 0, true}));

// Casting at level 2 on two targets separates the possible mistakes. Applied per target, the buffs
// would give 60 attack instead of 10 + 20 = 30 and the passive 14 defense instead of 7; at level 1
// the passive would give 3.
TEST_F(SkillManagerTest, BuffsAtLevelOneAndPassivesAtTheSkillsLevelTakeEffectOncePerCastAfterTheHits) {
    SkillShape shape;
    shape.impactCount = 2;
    shape.buffIds = {61, 62};
    shape.passiveIds = {71};
    auto attackBuff = [](int id, float amount) {
        return BuffRow(
            id, {AffectRow(id, BuffConsts::Buff, BuffConsts::OurSelf, {ToInt(AttrType::Attack)}, {amount})});
    };
    auto defensePassive = std::make_shared<const PassiveSkill>(
        71, "guard", 0, 0, 0, 5, 1.0f, "PassiveBase", ToInt(AffectType::Buff), ToInt(AmplifyType::ADD),
        ToInt(AttrType::Defense), 0.0f, 1, 0, 0, 0, std::vector<int>{}, std::vector<int>{}, 0, 0, 0.0f, "",
        "");
    InstallTables({shape}, {attackBuff(61, 10), attackBuff(62, 20)}, {defensePassive},
                  {std::make_shared<const PassiveSkillLevel>(71, 1, 3.0f, 0.0f),
                   std::make_shared<const PassiveSkillLevel>(71, 2, 7.0f, 0.0f)});
    FourMonsters();
    // Taken before the cast: the buffs raise the hero's attack, so a later value would no longer
    // match a hit that came before them.
    const float unbuffed = ExpectedHit(*monsters[0]);
    // A reference into the hero's record, so the reads below see the bonuses as they arrive.
    const AvatarBaseVo& extra = *hero->record->ExtraAttrVo;

    ASSERT_TRUE(Caster(*hero).CastSkill(Skill(1, 2)));
    Quarters(3);
    EXPECT_EQ(extra.Attack(), 0);
    Quarters(1);
    EXPECT_EQ(extra.Attack(), 30) << "both buffs once, not once per target";
    EXPECT_EQ(extra.Defense(), 7) << "the passive once, at the skill's level";
    EXPECT_EQ(monsters[0]->health->CurValue(), 1000 - unbuffed) << "the hits come before the buffs";
}

// Type 0 plays one projectile for the whole cast, type 1 one for each target. Slot type 0 hangs it
// under the caster, 1 under a target.
struct ProjectileCase {
    int projectileType;
    int slotType;
};

class ProjectileCaseTest : public SkillManagerTest, public ::testing::WithParamInterface<ProjectileCase> {
protected:
    // Reads where the projectiles are at this moment, in play order. The test calls it at several
    // times and compares entries of the same index.
    std::vector<platform::Vector3> ProjectilePositions() const {
        std::vector<platform::Vector3> positions;
        for (const auto& played : battle->skillFx->played)
            if (played.fxId == 21) positions.push_back(played.object.Get()->Position());
        return positions;
    }
};

TEST_P(ProjectileCaseTest, ProjectilesPlayPerTargetOrOnceAtTheCentreAndTravelByTheCentre) {
    const ProjectileCase& c = GetParam();
    SkillShape shape;
    shape.impactCount = 2;
    shape.projectileType = c.projectileType;
    shape.projectileSlotType = c.slotType;
    shape.projectileSlotOffset = {0, 1, 0.5f};
    InstallTables({shape});
    FourMonsters();
    hero->object->localPosition = {-4, 0, 0};
    monsters[0]->object->localPosition = {2, 0, 0};
    monsters[1]->object->localPosition = {4, 0, 2};
    // The mean of the two target positions, (2, 0, 0) and (4, 0, 2).
    const platform::Vector3 centre{3, 0, 1};
    ASSERT_TRUE(Caster(*hero).CastSkill(Skill(1)));
    Quarters(2);

    std::vector<platform::SceneObject*> expectedSlots;
    // The single projectile hangs under the first target when it is slotted to targets, but still
    // starts at the centre.
    if (c.projectileType == 0)
        expectedSlots = {c.slotType == 0 ? hero->object : monsters[0]->object};
    else
        expectedSlots = c.slotType == 0 ? std::vector{hero->object, hero->object} : ObjectsOf({0, 1});
    ASSERT_EQ(SlotsOf(21), expectedSlots);
    const std::vector<platform::Vector3> starts = ProjectilePositions();
    // A single projectile starts at the centre plus the offset, here (3, 1, 1.5). One played per
    // target starts from its own slot instead, so under the hero it has y 1 and z 0.5.
    if (c.projectileType == 0) {
        EXPECT_EQ(starts[0].x, centre.x);
        EXPECT_EQ(starts[0].y, centre.y + 1);
        EXPECT_EQ(starts[0].z, centre.z + 0.5f);
    } else {
        for (size_t i = 0; i < starts.size(); ++i) {
            const platform::Vector3 slot = expectedSlots[i]->Position();
            EXPECT_EQ(starts[i].y, slot.y + 1);
            EXPECT_EQ(starts[i].z, slot.z + 0.5f);
        }
    }
    Quarters(1);
    const std::vector<platform::Vector3> halfway = ProjectilePositions();
    // The move takes 0.5 s and this reaches 0.75 s, so the last quarter also shows that the
    // projectile stays where it ended.
    Quarters(2);
    const std::vector<platform::Vector3> ends = ProjectilePositions();
    for (size_t i = 0; i < starts.size(); ++i) {
        // The centre is the distance travelled, not the destination: the single projectile goes
        // from x 3 through 4.5 to 6.
        EXPECT_FLOAT_EQ(halfway[i].x, starts[i].x + centre.x / 2);
        EXPECT_FLOAT_EQ(ends[i].x, starts[i].x + centre.x);
        EXPECT_FLOAT_EQ(ends[i].z, starts[i].z + centre.z);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, ProjectileCaseTest,
                         ::testing::Values(ProjectileCase{1, 1}, ProjectileCase{1, 0}, ProjectileCase{0, 0},
                                           ProjectileCase{0, 1}));

// The second cast takes over the phases and projectile moves of the first, ended one: it runs on
// its own times, targets and rows, its projectile travels by its own centre from where it starts,
// and nothing of the first cast plays again.
TEST_F(SkillManagerTest, ACastAfterAnEndedOneRunsOnlyItsOwnPhasesTargetsAndProjectile) {
    SkillShape first;
    first.impactCount = 2;
    first.projectileType = 1;
    first.projectileSlotType = 1;
    SkillShape second;
    second.id = 2;
    second.spellCostTime = 0.25f;
    second.projectileFxId = 22;
    second.projectileCostTime = 0.75f;
    second.impactFxId = 32;
    InstallTables({first, second});
    FourMonsters();
    hero->object->localPosition = {-4, 0, 0};
    monsters[0]->object->localPosition = {2, 0, 0};
    monsters[1]->object->localPosition = {4, 0, 2};
    monsters[3]->object->localPosition = {6, 0, -2};
    SkillManager& caster = Caster(*hero);
    Aim(monsters[0]);
    ASSERT_TRUE(caster.CastSkill(Skill(1)));
    // One quarter beyond the first impact, so the first cast is over before the second begins.
    Quarters(5);
    ASSERT_EQ(SlotsOf(31), ObjectsOf({0, 1}));
    const float firstHits[] = {monsters[0]->health->CurValue(), monsters[1]->health->CurValue()};
    std::vector<platform::Vector3> firstProjectiles;
    for (const auto& played : battle->skillFx->played)
        if (played.fxId == 21) firstProjectiles.push_back(played.object.Get()->Position());

    Aim(monsters[3]);
    const float secondHit = ExpectedHit(*monsters[3]);
    ASSERT_TRUE(caster.CastSkill(Skill(2)));
    // The second skill allows one target, so both targets of the first cast must have been
    // replaced.
    EXPECT_EQ(caster.targetUnits.size(), 1u);
    Quarters(1);
    EXPECT_FALSE(caster.SkillCasting) << "the second skill's shorter spell";
    ASSERT_EQ(SlotsOf(22), std::vector<platform::SceneObject*>{hero->object});
    // The projectile is the latest effect played at this point, so it is the last entry.
    platform::SceneObject* projectile = battle->skillFx->played.back().object.Get();
    const platform::Vector3 start = projectile->Position();
    // With one target the centre is that monster's own place, (6, 0, -2). The projectile therefore
    // starts at x 6 and travels another 6 in x and -2 in z.
    EXPECT_FLOAT_EQ(start.x, 6);
    Quarters(2);
    EXPECT_TRUE(SlotsOf(32).empty()) << "the second skill's longer projectile phase";
    Quarters(1);
    EXPECT_FLOAT_EQ(projectile->Position().x, start.x + 6);
    EXPECT_FLOAT_EQ(projectile->Position().z, start.z - 2);
    EXPECT_EQ(SlotsOf(32), ObjectsOf({3}));
    EXPECT_EQ(monsters[3]->health->CurValue(), 1000 - secondHit);
    // As long as the whole first cast took, so any phase of it that was started again would have
    // played by now.
    Quarters(4);
    EXPECT_EQ(SlotsOf(31), ObjectsOf({0, 1})) << "no first impact again";
    EXPECT_EQ(SlotsOf(21).size(), 2u);
    EXPECT_EQ(monsters[0]->health->CurValue(), firstHits[0]);
    EXPECT_EQ(monsters[1]->health->CurValue(), firstHits[1]);
    // Play order does not change, so the effects with id 21 match the saved positions one by one.
    size_t i = 0;
    for (const auto& played : battle->skillFx->played)
        if (played.fxId == 21) {
            EXPECT_EQ(played.object.Get()->Position().x, firstProjectiles[i].x) << "first projectile " << i;
            ++i;
        }
}

TEST_F(SkillManagerTest, CleanupStopsTheCastersEffectsDropsItsSkillsAndEndsTheCooldownTick) {
    InstallTables({SkillShape{}});
    FourMonsters();
    SkillManager& caster = Caster(*hero);
    auto skill = Skill(1);
    ASSERT_TRUE(caster.CastSkill(skill));
    Quarters(4);
    ASSERT_EQ(caster.fxInstanceIds.size(), 3u);
    // The test's own pointer keeps the skill alive after the caster drops it, so the cooldown can
    // still be read.
    const float cd = skill->cd;

    caster.Cleanup();
    EXPECT_EQ(battle->skillFx->stopped.size(), 3u)
        << "spell and projectile under the caster, then the impact";
    EXPECT_TRUE(caster.fxInstanceIds.empty());
    EXPECT_TRUE(caster.skillVos.empty());
    EXPECT_EQ(caster.skillVo, nullptr);
    EXPECT_EQ(caster.skillCDTimer, 0);
    // Five ticks' worth of time; a timer still running would have lowered the cooldown by about
    // 0.5.
    Frames(5, 0.1f);
    EXPECT_EQ(skill->cd, cd);
}

// A skill whose level row is missing would make the actor read a cost that does not exist.
TEST_F(SkillManagerTest, SkillWithoutLevelRowFailsTheCheckAndChangesNothing) {
    InstallTables({SkillShape{}});
    FourMonsters();
    SkillManager& caster = Caster(*hero);
    // InstallTables makes rows for levels 1 and 2, so level 9 has none.
    auto missing = Skill(1, 9);
    EXPECT_FALSE(caster.CheckCastSkill(missing));
    EXPECT_FALSE(caster.CastSkill(missing));
    EXPECT_FALSE(hero->actor->CastSkill(missing));
    EXPECT_FALSE(caster.SkillCasting);
    EXPECT_TRUE(caster.skillVos.empty());
    // An id of 0 means that no cooldown timer was started. The refusal has to come before any
    // state changes, or a cast that never ran would leave the caster busy or holding the skill.
    EXPECT_EQ(caster.skillCDTimer, 0);
    EXPECT_FALSE(caster.CheckCastSkill(nullptr));
}

// A caster cleaned up while a cast runs holds no skill: the rest of that cast does nothing.
TEST_F(SkillManagerTest, PhasesAfterTheCleanupDoNothingAndTheCasterCanCastAgain) {
    InstallTables({SkillShape{}});
    FourMonsters();
    SkillManager& caster = Caster(*hero);
    ASSERT_TRUE(caster.CastSkill(Skill(1)));
    Quarters(1);
    caster.Cleanup();
    // The cleanup came at 0.25 s, within the spell phase. Six more quarters pass the times at
    // which the projectile (0.5 s) and the impact (1 s) would have come.
    Quarters(6);
    EXPECT_TRUE(SlotsOf(21).empty());
    EXPECT_TRUE(SlotsOf(31).empty());
    EXPECT_EQ(monsters[0]->health->CurValue(), 1000);
    EXPECT_TRUE(caster.CastSkill(Skill(1))) << "the cut cast does not block the caster";
}

// Without a chosen target the projectile has no centre to fly to.
TEST_F(SkillManagerTest, CastWithoutAnyTargetRunsItsPhasesWithoutProjectile) {
    InstallTables({SkillShape{}});
    // No monster is created, so there is nobody to fall back on. The cast is accepted all the
    // same, and its phases must still run for SkillCasting to be released.
    hero = &Hero(0);
    SkillManager& caster = Caster(*hero);
    ASSERT_TRUE(caster.CastSkill(Skill(1)));
    EXPECT_TRUE(caster.targetUnits.empty());
    Quarters(4);
    EXPECT_EQ(SlotsOf(11).size(), 1u);
    EXPECT_TRUE(SlotsOf(21).empty());
    EXPECT_TRUE(SlotsOf(31).empty());
    EXPECT_FALSE(caster.SkillCasting);
}

TEST_F(SkillManagerTest, MonsterCastsAtTheHeroSide) {
    InstallTables({SkillShape{}});
    FourMonsters();
    Combatant& caster = *monsters[3];
    // Nothing was aimed for this monster, so its target is the first alive enemy as seen from its
    // side, which is the hero.
    ASSERT_TRUE(Caster(caster).CastSkill(Skill(1)));
    Quarters(4);
    EXPECT_EQ(SlotsOf(31), std::vector<platform::SceneObject*>{hero->object});
    // Only a loss is checked, since ExpectedHit reckons damage dealt by the hero and does not fit
    // a monster's hit.
    EXPECT_LT(hero->health->CurValue(), 1000);
}

}  // namespace
}  // namespace game::test
