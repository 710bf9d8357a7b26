/*
 * Runs the combat model with the hero that progression builds, to show that worn equipment counts
 * in a fight. Items are looted and dressed through the equipment controller, the player manager
 * updates its hero record, and the battle reads that record through the PlayerServices port. Both
 * sides share one record object, so dressing has to come before the hero is spawned, and the fight
 * writes back into the player's data.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "combat/Health.h"
#include "combat/attr/CombatUnitVo.h"
#include "combat/buff/BuffManager.h"
#include "combat/ports/PlayerServices.h"
#include "combat/records/DressEquip.h"
#include "combat/unit/Unit.h"
#include "framework/core/Port.h"
#include "platform/core/Random.h"
#include "progression/manager/HeroPlayerServices.h"
#include "support/ProgressionFixture.h"
#include "support/FightDriver.h"
#include "support/RecordingPassives.h"
#include "platform/core/ServiceRegistry.h"

namespace game {
namespace {

// The combat model's fights with the hero the player manager builds: its record, its equipment
// sums and its worn passives reach the fight through the player services port.
class HeroFightTest : public test::BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        run = std::make_unique<test::ProgressionRun>();
        Port<PlayerServices>::Install(std::make_shared<HeroPlayerServices>());
        // A fixed seed makes the fight's random rolls repeat from run to run.
        platform::Random::InitState(7);
    }
    void TearDown() override {
        // Undoes SetUp in reverse: the services are cleared while the progression run they draw on
        // still exists.
        platform::ResetServices();
        run.reset();
        BattleFixture::TearDown();
    }

    // The hero's record as the battle takes it, with its skills cast automatically.
    test::BattleHarness::Combatant& SpawnHero() {
        auto record = Port<PlayerServices>::Get().HeroCombatUnitVo();
        // No player input drives the test fights, so the skills have to cast themselves. The flag
        // is set on the shared record, not on a copy.
        for (const auto& skill : record->SkillVos) skill->AutoCast = true;
        return battle->AddHero(record);
    }

    std::unique_ptr<test::ProgressionRun> run;
};

TEST_F(HeroFightTest, TheHeroFightsWithTheEquipmentItWears) {
    auto& equip = run->equip();
    const int weaponId = test::ProgressionRun::EquipId(EquipType::Weapon, 4);
    auto weapon = equip.ConfigEquip(weaponId, Original::Bag, equip.AssignBagOrder(), 4164);
    equip.LootProcess(weapon, false, -1);
    auto necklace = equip.ConfigEquip(test::ProgressionRun::EquipId(EquipType::Necklace, 3), Original::Bag,
                                      equip.AssignBagOrder(), 4123);
    equip.LootProcess(necklace, false, -1);
    // Read before dressing, because the same record changes once the items are worn.
    const int bareAttack = run->players().GetPlayer()->Attack();
    equip.DressEquip(weapon, 6, false);
    equip.DressEquip(necklace, 2, false);

    auto& hero = SpawnHero();
    const auto& block = *run->players().GetPlayerEquipAttr();
    EXPECT_EQ(hero.record, run->players().GetPlayer());  // the player manager's own member
    EXPECT_EQ(hero.record->EquipAttrVo.get(), &block);
    EXPECT_GT(block.Attack(), 0);
    EXPECT_EQ(hero.record->Attack(), bareAttack + block.Attack());
    EXPECT_EQ(hero.record->AttackWeaponBase, weapon->Attack());
    // The hero enters the fight at full health with the equipment's share included.
    EXPECT_EQ(hero.unit->CombatUnitVo()->Health, hero.record->MaxHealth());

    const auto worn = Port<PlayerServices>::Get().DressEquips();
    ASSERT_EQ(worn.size(), 2u);
    // The port lists items in the order they were put on, so the weapon comes first although its
    // position 6 is higher than the necklace's 2.
    EXPECT_EQ(worn[0].PassiveSkillId, weapon->PassiveSkillId);
    EXPECT_EQ(worn[1].PassiveSkillLv, necklace->PassiveSkillLv);
    // Both items roll a passive (colour 2 and above) from their fixed seeds; the fight's passive
    // manager builds them from what the port reports.
    ASSERT_GT(weapon->PassiveSkillId, 0);
    ASSERT_GT(necklace->PassiveSkillId, 0);
    hero.passives->ConfigEquipPassiveSkills();
    std::vector<int> built;
    for (const auto& passive : hero.passives->PassiveSkills) built.push_back(passive->Id);
    // Searches rather than comparing whole lists, so passives from other sources would not fail
    // the check.
    EXPECT_NE(std::find(built.begin(), built.end(), weapon->PassiveSkillId), built.end());
    EXPECT_NE(std::find(built.begin(), built.end(), necklace->PassiveSkillId), built.end());

    test::FightDriver fight(*battle);
    fight.AddWave(test::ShippedFightData::Get(GAME_DATA_DIR).FirstStageFirstWave());
    // Allows at most 10800 frames of 1/60 s, three minutes of fight time, so a fight that never
    // ends fails the test rather than hanging it.
    const auto result = fight.Run(60 * 180, 1.0f / 60);
    EXPECT_TRUE(result.finished);
    EXPECT_TRUE(result.heroesWon);
    // The fight changed the player manager's record itself.
    EXPECT_EQ(run->players().GetPlayer()->Health, hero.health->CurValue());
}

TEST_F(HeroFightTest, TakingOffTheWeaponLowersTheAttackTheNextFightUses) {
    auto& equip = run->equip();
    auto weapon = equip.ConfigEquip(test::ProgressionRun::EquipId(EquipType::Weapon, 2), Original::Bag,
                                    equip.AssignBagOrder(), 2162);
    equip.LootProcess(weapon, false, -1);
    equip.DressEquip(weapon, 6, false);
    // The attack is kept as a number because the port returns the live record, which would already
    // show the lower value after undressing.
    const int armed = Port<PlayerServices>::Get().HeroCombatUnitVo()->Attack();
    equip.UndressEquip(EquipType::Weapon, 0, false);
    const int bare = Port<PlayerServices>::Get().HeroCombatUnitVo()->Attack();
    EXPECT_LT(bare, armed);
    // A hero spawned now carries the bare attack, so nothing of the weapon is left over in the
    // record.
    EXPECT_EQ(SpawnHero().record->Attack(), bare);
}

}  // namespace
}  // namespace game
