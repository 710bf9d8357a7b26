/*
 * Lets the CombatTest component drive a spawned hero and monster, and watches the actor states,
 * the command queue and the component's own processor. Driver attaches the component, optionally
 * gives it the two units, and runs one frame so that it has started before a test acts. Input must
 * then be followed by a frame to be noticed, and by further time for the processor to apply the
 * command it caused.
 */
#include "sandbox/battle/CombatTest.h"

#include <gtest/gtest.h>

#include "support/BattleWorld.h"
#include "battle/actor/ActorController.h"
#include "battle/command/StarAction.h"
#include "combat/ability/CombatTargetAssigner.h"
#include "combat/unit/HeroUnit.h"
#include "combat/unit/MonsterUnit.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"

namespace game::test {
namespace {

class CombatTestDriverTest : public ActorWorld {
protected:
    void SetUp() override {
        ActorWorld::SetUp();
        SpawnDuel();
        // Spawning may leave targets behind; with both lists emptied, the targets a test finds
        // later were set by the driver.
        hero->AvatarUnit->CombatTargetAssigner->Targets.clear();
        monster->AvatarUnit->CombatTargetAssigner->Targets.clear();
    }
    CombatTest* Driver(bool withUnits) {
        auto* driver = NewObject("CombatTest")->AddComponent<CombatTest>();
        if (withUnits) {
            // The units are assigned before the first step, so the driver's first frame already
            // sees them. A cast to the wrong unit type would give null and leave the reference
            // empty, as in the case without units.
            driver->unit1 = platform::Weak<HeroUnit>(dynamic_cast<HeroUnit*>(hero->AvatarUnit));
            driver->unit2 = platform::Weak<MonsterUnit>(dynamic_cast<MonsterUnit*>(monster->AvatarUnit));
        }
        Step();
        return driver;
    }
    // Press and release come with no frame between them, and the following Step still has to
    // report the click.
    void Click() {
        platform::Input::PressMouseButton();
        platform::Input::ReleaseMouseButton();
    }
};

TEST_F(CombatTestDriverTest, AClickAttacksThenTheMonsterStarsAndAttacksOnRealTime) {
    CombatTest* driver = Driver(true);
    EXPECT_EQ(hero->AvatarUnit->CombatTargetAssigner->Targets, std::vector<ICombatUnit*>{monster->AvatarUnit});
    EXPECT_EQ(monster->AvatarUnit->CombatTargetAssigner->Targets, std::vector<ICombatUnit*>{hero->AvatarUnit});
    Click();
    Step();        // the click frame pushes the hero's attack
    Run(0.07f);    // the processor's next step applies it
    EXPECT_EQ(hero->AvatarState(), AvatarState::Attack);
    EXPECT_EQ(monster->AvatarState(), AvatarState::Idle);
    // At time scale 0 the star comes after its half second of real time; the monster's attack
    // waits a second of game time after it.
    platform::Time::SetTimeScale(0);
    // 0.6 s exceed the half second only on the unscaled clock. The star command then stays queued,
    // because the processor does not advance at time scale 0.
    Run(0.6f);
    ASSERT_EQ(CommandManager::Commands().size(), 1u);
    EXPECT_NE(dynamic_cast<StarAction*>(CommandManager::Commands().back().get()), nullptr);
    platform::Time::SetTimeScale(1);
    Run(0.07f);  // applied as a plain command: its callbacks only, no star spent
    EXPECT_TRUE(CommandManager::Commands().empty());
    EXPECT_EQ(monster->GetUnit()->CostStar, 0);
    EXPECT_EQ(monster->AvatarState(), AvatarState::Idle);
    // 1.1 s cover the one-second wait in game time and leave 0.1 s for the processor to apply the
    // attack.
    Run(1.1f);
    EXPECT_EQ(monster->AvatarState(), AvatarState::Attack);
    EXPECT_TRUE(driver->combatBoost->IsRunning());
}

TEST_F(CombatTestDriverTest, KeyOneRebuildsTheHeroUnitsDamageAbility) {
    Driver(true);
    // Kept because the test looks at replacement only; it says nothing about the properties of the
    // new ability.
    const auto before = hero->GetUnit()->attackDamageAbility;
    platform::Input::Press(platform::KeyCode::Alpha1);
    Step();
    EXPECT_NE(hero->GetUnit()->attackDamageAbility, before);
}

TEST_F(CombatTestDriverTest, WithoutUnitsItRunsItsProcessorAndIgnoresClicks) {
    CombatTest* driver = Driver(false);
    Click();
    Run(2.0f);
    EXPECT_TRUE(driver->combatBoost->IsRunning());
    // The bound is a little below the 2 s run, so time that no processor step has taken up yet
    // does not fail the check.
    EXPECT_GT(driver->combatBoost->totalPassTime, 1.9f);
    EXPECT_TRUE(hero->AvatarUnit->CombatTargetAssigner->Targets.empty());
    EXPECT_EQ(hero->AvatarState(), AvatarState::Idle);
}

}  // namespace
}  // namespace game::test
