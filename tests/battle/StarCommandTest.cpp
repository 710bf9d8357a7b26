/*
 * Checks how star buffs act in a fight: which side turns dizzy when two armed actors clash, and
 * what a star command costs and does to time. The clash is driven by calling an attack command's
 * OnHit directly, without the command queue. The star command is run through Apply and ApplyStar
 * in turn, because the two do different work.
 */
#include <gtest/gtest.h>

#include "support/BattleWorld.h"
#include "battle/actor/ActorController.h"
#include "battle/command/AttackAction.h"
#include "battle/command/StarAction.h"
#include "combat/attr/CombatUnitVo.h"
#include "combat/unit/Unit.h"
#include "platform/core/Time.h"

namespace game::test {
namespace {

class StarCommandTest : public ActorWorld {
protected:
    void SetUp() override {
        ActorWorld::SetUp();
        SpawnDuel();
    }
    // Five stars cover each cost used in the cases, the highest being 3.
    static void Arm(ActorController* actor, int cost) {
        actor->Record()->SetCurrentStar(5);
        actor->GetUnit()->AddStarBuff(cost);
    }
    // The command needs both a caster and that caster's target assigner before OnHit, since it is
    // built here by hand and not by the actor.
    static void Hit(ActorController* caster) {
        auto command = std::make_shared<AttackAction>("attack");
        command->Caster = platform::Weak<ActorController>(caster);
        command->CombatTargetAssigner = caster->AvatarUnit->CombatTargetAssigner;
        command->OnHit();
    }
};

// Both sides armed: the monster side gets dizzy, equal costs favouring the hero side.
TEST_F(StarCommandTest, AStarClashMakesTheMonsterSideDizzy) {
    struct Case {
        const char* what;
        bool heroAttacks;
        int heroCost, monsterCost;
        bool monsterDizzy;
    };
    const Case cases[] = {
        {"hero attacks, equal costs", true, 2, 2, true},
        {"monster attacks, equal costs", false, 2, 2, true},
        {"hero attacks with the lower cost", true, 1, 2, false},
        {"monster attacks with the higher cost", false, 1, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one pair of actors, so buff, dizziness and pose left by the previous
        // clash are cleared before arming.
        for (ActorController* actor : {hero, monster}) {
            actor->GetUnit()->RemoveStarBuff();
            actor->GetUnit()->StopDizzy();
            actor->PlayIdle(0);
        }
        Arm(hero, c.heroCost);
        Arm(monster, c.monsterCost);
        ScriptPlainHits(6);
        Hit(c.heroAttacks ? hero : monster);
        EXPECT_EQ(monster->AvatarUnit->IsDizzying, c.monsterDizzy);
        EXPECT_FALSE(hero->AvatarUnit->IsDizzying);
        EXPECT_TRUE((c.heroAttacks ? hero : monster)->GetUnit()->IsStarBuffTriggered);
    }
}

TEST_F(StarCommandTest, TheStarCommandsOwnWorkSpendsStarsAndHoldsTimeOnRealTime) {
    auto star = std::make_shared<StarAction>("star");
    star->Caster = platform::Weak<ActorController>(monster);
    star->CostStar = 2;
    monster->Record()->SetCurrentStar(3);
    int callbacks = 0;
    star->OnActionPrepare = [&callbacks] { ++callbacks; };
    star->OnActionPost = [&callbacks] { ++callbacks; };
    star->Apply();  // as the processor applies it: the callbacks only
    EXPECT_EQ(callbacks, 2);
    EXPECT_EQ(monster->Record()->CurrentStar(), 3);
    Step(1.0f / 64);
    // ApplyStar runs both callbacks again, bringing the count from 2 to 4, and pays the cost: 3 -
    // 2 leaves 1 star.
    star->ApplyStar();
    EXPECT_EQ(callbacks, 4);
    EXPECT_EQ(monster->Record()->CurrentStar(), 1);
    EXPECT_TRUE(monster->GetUnit()->IsStarBuffReady());
    EXPECT_EQ(platform::Time::TimeScale(), 0);
    // Scaled time stands still at scale 0, so the hold can only move on by real time: one step
    // later the slow scale applies, and within another quarter second the normal one.
    Step(1.0f / 64);
    EXPECT_FLOAT_EQ(platform::Time::TimeScale(), StarAction::HitStopScale);
    Run(0.25f);
    EXPECT_EQ(platform::Time::TimeScale(), 1);
}

}  // namespace
}  // namespace game::test
