/*
 * Checks which units a target code reaches, using +1 attack as the mark. The codes are read from
 * the heroes' side: Our means heroes and Enemy means monsters, even when a monster casts. Self is
 * the caster on its own side and the caster's target on the opposite side, and Other is the rest
 * of that side. The last test adds that dead units get nothing, even when they die midway through
 * the same buff.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/buff/BuffConsts.h"
#include "combat/buff/BuffFixture.h"

namespace game::test {
namespace {

// Two heroes and three monsters; the caster targets one unit of the other side.
struct TargetCase {
    bool monsterCasts;
    int target;
    std::string reached;  // one letter per unit that got the buff: h0 h1 | m0 m1 m2
};

class BuffTargetsTest : public BuffFixture, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(BuffTargetsTest, CodesNameSidesWhicheverSideCasts) {
    const TargetCase& c = GetParam();
    // The order here fixes the position of each unit in the result string. Pointers are kept while
    // later units are fetched, so units must not move in memory.
    std::vector<Combatant*> units{&Hero(0), &Hero(1), &Monster(0), &Monster(1), &Monster(2)};
    Combatant& caster = c.monsterCasts ? *units[3] : *units[0];
    // The target is set before the buff, since Self on the opposite side is resolved through it.
    BattleHarness::Target(caster, c.monsterCasts ? *units[1] : *units[2]);

    Apply(caster, BuffConsts::Buff, c.target, AttrType::Attack, 1);

    std::string reached;
    // Compares with exactly 1, so a unit buffed twice shows as a dot and fails the case too.
    for (Combatant* unit : units) reached += Extra(*unit).Attack() == 1 ? 'x' : '.';
    EXPECT_EQ(reached, c.reached);
}

// Letters: heroes 0 and 1, then monsters 0, 1 and 2. A hero caster is hero 0 targeting monster 0;
// a monster caster is monster 1 targeting hero 1.
INSTANTIATE_TEST_SUITE_P(Codes, BuffTargetsTest,
                         ::testing::Values(TargetCase{false, BuffConsts::OurAll, "xx..."},
                                           TargetCase{false, BuffConsts::OurSelf, "x...."},
                                           TargetCase{false, BuffConsts::OurOther, ".x..."},
                                           TargetCase{false, BuffConsts::EnemyAll, "..xxx"},
                                           TargetCase{false, BuffConsts::EnemySelf, "..x.."},
                                           TargetCase{false, BuffConsts::EnemyOther, "...xx"},
                                           TargetCase{false, 13, "....."},
                                           TargetCase{true, BuffConsts::OurAll, "xx..."},
                                           TargetCase{true, BuffConsts::OurSelf, ".x..."},
                                           TargetCase{true, BuffConsts::OurOther, "x...."},
                                           TargetCase{true, BuffConsts::EnemyAll, "..xxx"},
                                           TargetCase{true, BuffConsts::EnemySelf, "...x."},
                                           TargetCase{true, BuffConsts::EnemyOther, "..x.x"},
                                           TargetCase{true, 0, "....."}));

class BuffDeadTargetsTest : public BuffFixture {};

TEST_F(BuffDeadTargetsTest, DeadUnitsAndUnitsKilledByAnEarlierEffectAreSkipped) {
    Combatant& hero = Hero(0);
    Combatant& dead = Monster(0);
    // 50 health is less than the 100 the first row takes, so the victim is dead by the time the
    // second row would reach it.
    Combatant& victim = Monster(1, CombatStats{.hp = 50});
    dead.record->Health = 0;
    BattleHarness::Target(hero, victim);

    // The first effect kills the targeted monster; the second reaches the living ones only.
    buffs().AddBuff(BuffRow(1, {AffectRow(1, BuffConsts::Debuff, BuffConsts::EnemySelf, {ToInt(AttrType::HP)}, {100}),
                                AffectRow(2, BuffConsts::Buff, BuffConsts::EnemySelf, {ToInt(AttrType::Attack)}, {5}),
                                AffectRow(3, BuffConsts::Buff, BuffConsts::OurAll, {ToInt(AttrType::Attack)}, {5})}),
                    hero.unit);
    // Hands the dead unit over directly, because no row of the first buff picks it: EnemySelf is
    // the victim there.
    buffs().ProcessBuffAffect(BuffRow(2, {}), AffectRow(4, BuffConsts::Buff, 0, {ToInt(AttrType::Attack)}, {5}), dead.unit);

    EXPECT_LE(victim.record->Health, 0);
    EXPECT_EQ(Extra(victim).Attack(), 0);
    EXPECT_EQ(Extra(dead).Attack(), 0);
    EXPECT_EQ(Extra(hero).Attack(), 5);
}

}  // namespace
}  // namespace game::test
