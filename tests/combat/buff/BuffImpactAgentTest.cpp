/*
 * Tests how buff records are counted, limited and removed, first on an agent driven directly and
 * then through the manager. An agent holds the records of one unit, while the manager's agent list
 * decides which agents its removal calls can find. The removal test therefore registers its agent
 * by hand, as AddBuff alone leaves none behind.
 */
#include <gtest/gtest.h>

#include "combat/buff/BuffConsts.h"
#include "combat/buff/BuffFixture.h"
#include "combat/buff/BuffImpactAgent.h"

namespace game::test {
namespace {

class BuffImpactAgentTest : public BuffFixture {
protected:
    RowPtr<BuffAffect> attack = AffectRow(1, BuffConsts::Buff, BuffConsts::OurSelf, {ToInt(AttrType::Attack)}, {3});
    RowPtr<BuffAffect> defense = AffectRow(2, BuffConsts::Buff, BuffConsts::OurSelf, {ToInt(AttrType::Defense)}, {4});
};

TEST_F(BuffImpactAgentTest, StackLimitIsTestedForPermanentBuffsAndAppliedOnAddingForTimedOnes) {
    Combatant& hero = Hero(0);
    auto agent = std::make_shared<BuffImpactAgent>(hero.unit);
    auto permanent = BuffRow(1, {attack}, 0, 1);
    auto timed = BuffRow(2, {attack}, 3, 1);
    auto unlimited = BuffRow(3, {attack}, 0, 0);

    EXPECT_FALSE(agent->CheckBuffAffectCountLimit(permanent, attack));
    agent->AddBuffDynamic(permanent, attack);
    EXPECT_TRUE(agent->CheckBuffAffectCountLimit(permanent, attack));

    ASSERT_TRUE(agent->AddBuffDynamic(timed, attack));
    // The check returns false for a timed buff even at its limit of 1, so a caller can't rely on
    // it alone and has to look at the result of AddBuffDynamic too.
    EXPECT_FALSE(agent->CheckBuffAffectCountLimit(timed, attack));
    EXPECT_FALSE(agent->AddBuffDynamic(timed, attack)) << "a timed buff at its limit adds no record";
    EXPECT_EQ(agent->GetBuffCount(timed, attack), 1);

    agent->AddBuffDynamic(unlimited, attack);
    agent->AddBuffDynamic(unlimited, attack);
    EXPECT_FALSE(agent->CheckBuffAffectCountLimit(unlimited, attack));
    EXPECT_EQ(agent->GetBuffCount(unlimited, attack), 1) << "a permanent record counts its own stacks";
    EXPECT_EQ(agent->GetBuffCountWhenBuffHasDuration(3, 1), 2);
    EXPECT_EQ(agent->GetBuffCount(unlimited, defense), 0);
}

TEST_F(BuffImpactAgentTest, RemovingAUnitsBuffsTakesBackTimedOnesFirstAndStopsTheirCountdowns) {
    Combatant& hero = Hero(0);
    auto agent = std::make_shared<BuffImpactAgent>(hero.unit);
    buffs().buffAgents.push_back(agent);
    buffs().AddBuff(BuffRow(1, {attack}), hero.unit);
    buffs().AddBuff(BuffRow(2, {defense}, 3), hero.unit);
    ASSERT_EQ(agent->buffDynamics.size(), 2u);
    EXPECT_EQ(Extra(hero).Attack(), 3);
    EXPECT_EQ(Extra(hero).Defense(), 4);

    // With true only timed buffs go, so Defense drops from 4 to 0 and Attack keeps its 3. The 40
    // steps run for 4 s, past the 3 s duration, so a countdown left alive would push Defense to
    // -4.
    buffs().RemoveUnitBuffs(hero.unit, true);
    EXPECT_EQ(Extra(hero).Defense(), 0);
    EXPECT_EQ(Extra(hero).Attack(), 3);
    Steps(40);
    EXPECT_EQ(Extra(hero).Defense(), 0) << "the stopped countdown takes nothing back again";

    buffs().RemoveUnitBuffs(hero.unit, false);
    EXPECT_EQ(Extra(hero).Attack(), 0);
    EXPECT_TRUE(agent->buffDynamics.empty());

    // The agent has no records left at this point, and this call drops the empty agent from the
    // manager's list.
    buffs().RemoveBuff(BuffRow(1, {attack}), hero.unit);
    EXPECT_TRUE(buffs().buffAgents.empty());
}

TEST_F(BuffImpactAgentTest, EveryApplicationWorksOnAFreshAgentThatIsNotKept) {
    Combatant& hero = Hero(0);
    auto limited = BuffRow(1, {attack}, 0, 1);
    buffs().AddBuff(limited, hero.unit);
    // The limit of 1 would hold Attack at 3 if both calls shared an agent. Each starts from an
    // empty one instead, so the result is 3 + 3 = 6.
    buffs().AddBuff(limited, hero.unit);
    EXPECT_EQ(Extra(hero).Attack(), 6) << "a limit has no effect without kept agents";
    EXPECT_FALSE(buffs().GetBuffImpactAgent(hero.unit));
}

}  // namespace
}  // namespace game::test
