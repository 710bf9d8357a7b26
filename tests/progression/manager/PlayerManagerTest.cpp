/*
 * Drives a fixture's player through a fresh start, level and mode changes, logout, stage wins, a
 * restart and the daily picks. Calls go mostly to the player manager, and results are read back
 * from the player record, the hero unit, the save store and a recording of analytics events.
 * Saving is checked too: a fresh start leaves no stored player, while the first win of a stage's
 * last unit does.
 */
#include <gtest/gtest.h>

#include "combat/attr/CombatUnitVo.h"
#include "combat/records/SkillVo.h"
#include "config/ConfigManager.h"
#include "progression/save/SaveConsts.h"
#include "progression/save/SaveManager.h"
#include "support/ProgressionFixture.h"

namespace game {
namespace {

using PlayerManagerTest = test::ProgressionFixture;

TEST_F(PlayerManagerTest, AFreshStartMakesANewPlayerWithoutSavingIt) {
    EXPECT_EQ(player().Lv(), 1);
    EXPECT_EQ(player().Gold(), 10000);
    EXPECT_EQ(player().Gem(), 1000);
    EXPECT_EQ(player().Power(), 200);
    EXPECT_EQ(player().PowerMax(), 200);
    const auto& skills = player().RoleVo->Skills;
    ASSERT_EQ(skills.size(), 2u);
    EXPECT_EQ(skills[0]->Id, 1);
    EXPECT_EQ(skills[1]->Lv(), 1);
    EXPECT_EQ(player().RoleVo->Name, ConfigManager::Instance().tables->TbHero().Get(1)->Name);
    ASSERT_EQ(players().Members.size(), 1u);
    EXPECT_EQ(players().GetPlayer()->Seat, 0);
    EXPECT_TRUE(players().GetPlayer()->IsPlayer);
    EXPECT_EQ(players().GetPlayer()->Health, 1200);
    EXPECT_FALSE(SaveManager::Instance().Load<nlohmann::json>(SaveConsts::PlayerVo, SaveType::Store));
}

TEST_F(PlayerManagerTest, PhaseByHeroLevel) {
    // Level 10 starts phase 1, which holds up to 19; from 20 on the phase is the level rounded
    // down to tens, so 29 gives 20.
    for (auto [level, phase] :
         {std::pair{1, 0}, {9, 0}, {10, 1}, {19, 1}, {20, 20}, {29, 20}, {30, 30}, {40, 40}}) {
        // Phase follows the hero unit's level, so setting it there is enough; the player's own Lv
        // is left alone.
        players().GetPlayer()->Level = level;
        EXPECT_EQ(players().Phase(), phase) << level;
    }
}

TEST_F(PlayerManagerTest, MonsterFactorByModeAndHardFlag) {
    struct Case {
        CombatMode mode;
        bool hard;
        float factor;
    };
    // The hard flag counts in StageMode alone: Roguelike gives 1.5 with or without it, and None
    // stays at 1.0 even with it set.
    for (const Case& c : {Case{CombatMode::StageMode, false, 1.0f}, Case{CombatMode::StageMode, true, 1.5f},
                          Case{CombatMode::Roguelike, false, 1.5f}, Case{CombatMode::Roguelike, true, 1.5f},
                          Case{CombatMode::None, true, 1.0f}}) {
        players().CombatMode = c.mode;
        players().CurrentHardMode = c.hard;
        EXPECT_FLOAT_EQ(players().GetMonsterAttrsBonusFactor(), c.factor) << ToInt(c.mode) << c.hard;
    }
}

TEST_F(PlayerManagerTest, LogoutKeepsOfflineSecondsBelowHalfADay) {
    // 43200 seconds are twelve hours: reaching them resets the count to 0, one second less is
    // kept, and a negative count becomes 0.
    for (auto [before, after] : {std::pair{43200, 0}, {43199, 43199}, {-5, 0}, {100, 100}}) {
        player().OfflineTotalSeconds = before;
        players().Logout();
        EXPECT_EQ(player().OfflineTotalSeconds, after) << before;
        EXPECT_TRUE(player().OfflineDate.has_value());
    }
}

TEST_F(PlayerManagerTest, StageResults) {
    const auto& tables = *ConfigManager::Instance().tables;
    players().CurrentStage = tables.TbStage().Get(1);
    players().CurrentStageUnit = tables.TbStageUnit().Get(5, 1);  // the last of stage 1's five units
    players().RecordCurrentStageUnit(false, 2);
    EXPECT_EQ(player().Stage(), 1);
    EXPECT_TRUE(analytics->Sent("PassStage", "1"));
    EXPECT_TRUE(analytics->Sent("PassStageUnit", "1_5_normal"));
    EXPECT_TRUE(SaveManager::Instance().Load<nlohmann::json>(SaveConsts::PlayerVo, SaveType::Store));
    auto unit = players().GetStageUnitVo(false, 1, 5);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->Star, 2);
    EXPECT_TRUE(unit->HasBonus);

    analytics->events.clear();
    players().RecordCurrentStageUnit(false, 3);  // won again: no more events
    EXPECT_TRUE(analytics->events.empty());
    // The pointer fetched after the first win shows the new star count, so the second win updated
    // the same record instead of adding another.
    EXPECT_EQ(unit->Star, 3);

    // Loot of a unit never won records it with three stars; bonus loot of one never won warns only.
    auto looted = players().RecordStageUnit(true, 1, 1, true);
    EXPECT_EQ(looted->Star, 3);
    EXPECT_TRUE(looted->LootPicked);
    EXPECT_FALSE(looted->HasBonus);
    players().RecordStageUnitBonusLoot(true, 1, 4, true);
    // Unit 4 has no hard mode record, and picking its bonus loot must not create one.
    EXPECT_EQ(players().GetStageUnitVo(true, 1, 4), nullptr);
}

TEST_F(PlayerManagerTest, AStoredPlayerComesBackWithItsHeroRebuilt) {
    player().AddExp(player().CurrentExpMax());  // to level 2
    LootInBag(EquipId(EquipType::Weapon, 2));
    equip().DressEquip(equip().BagEquips()[0], 0, false);
    // Taken before the restart, with the looted weapon put on, as the value the rebuilt hero has
    // to reach again.
    const int attack = players().GetPlayer()->Attack();
    Restart();
    EXPECT_EQ(player().Lv(), 2);
    EXPECT_EQ(players().GetPlayer()->Level, 2);
    EXPECT_EQ(players().GetPlayer()->Attack(), attack);
    EXPECT_EQ(players().GetPlayer()->Health, players().GetPlayer()->MaxHealth());
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(PlayerManagerTest, LoginStampsTheDateAndDailyPicksCycleThroughTheWeek) {
    players().Login();
    EXPECT_TRUE(player().LoginDate.has_value());
    player().SetLv(7);
    players().PickDailyBonusToday();  // the first pick, from -1
    EXPECT_EQ(player().DailyBonusWhichDay, 0);
    EXPECT_EQ(player().DailyBonusQueryLv, 7);
    EXPECT_TRUE(player().DailyBonusPickDate.has_value());
    player().SetLv(9);
    // Six more picks move the day from 0 to 6; the level set to 9 is not noted yet.
    for (int day = 1; day < 7; ++day) players().PickDailyBonusToday();
    EXPECT_EQ(player().DailyBonusWhichDay, 6);
    EXPECT_EQ(player().DailyBonusQueryLv, 7);  // noted only when the cycle starts again
    // The eighth pick wraps from 6 to 0 and starts a new cycle, so level 9 is noted now.
    players().PickDailyBonusToday();
    EXPECT_EQ(player().DailyBonusWhichDay, 0);
    EXPECT_EQ(player().DailyBonusQueryLv, 9);
}

}  // namespace
}  // namespace game
