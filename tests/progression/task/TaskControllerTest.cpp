/*
 * Follows task records from counted progress through the claimed reward to a reload after a
 * restart. Progress comes either from direct calls or from player and equipment events that count
 * tasks by themselves, and the results are read from the records and from the completed and
 * working lists.
 */
#include <gtest/gtest.h>

#include "combat/attr/CombatUnitVo.h"
#include "config/ConfigManager.h"
#include "framework/time/DateTime.h"
#include "support/ProgressionFixture.h"

namespace game {
namespace {

using TaskControllerTest = test::ProgressionFixture;

RowPtr<Task> TaskRow(int id) {
    return ConfigManager::Instance().tables->TbTask().Get(id);
}

std::vector<int> Ids(const RowList<Task>& tasks) {
    std::vector<int> ids;
    for (const auto& task : tasks) ids.push_back(task->Id);
    return ids;
}

TEST_F(TaskControllerTest, ProgressIsCountedAndAClaimPaysOnce) {
    auto task = TaskRow(1);                         // five steps
    EXPECT_FALSE(tasks().TryPickTaskReward(task));  // no record yet
    for (int i = 0; i < 4; ++i) tasks().PerformTask(1);
    EXPECT_FALSE(tasks().CheckPickTaskReward(*task));
    // The fifth step reaches the goal and two more pass it. Progress is not cut off at 5, so these
    // seven and the one after the claim make the 8 checked below.
    tasks().PerformTask(1);
    tasks().PerformTask(1);
    tasks().PerformTask(1);
    EXPECT_TRUE(tasks().CheckPickTaskReward(*task));

    EXPECT_TRUE(tasks().TryPickTaskReward(task));
    EXPECT_FALSE(tasks().TryPickTaskReward(task));
    EXPECT_FALSE(tasks().CheckPickTaskReward(*task));
    EXPECT_TRUE(analytics->Sent("PickTasKReward", "1"));
    EXPECT_EQ(Ids(tasks().tasksCompleted), std::vector<int>{1});
    // The claimed task has left the working list, and all the others are still in it, started or
    // not.
    EXPECT_EQ(tasks().tasksWorking.size(), ConfigManager::Instance().tables->TbTask().DataList().size() - 1);
    auto record = tasks().GetTaskVo(1);
    EXPECT_EQ(record->PickRewardDate, DateTime::LocalNow().Date());
    tasks().PerformTask(1);
    EXPECT_EQ(record->Progress, 8);  // counting goes on after the claim

    tasks().PerformTask(12345);  // not in the table
    EXPECT_EQ(tasks().GetTaskVo(12345), nullptr);
}

TEST_F(TaskControllerTest, AfterARestartClaimedTasksAreCompletedAndReachedOnesClaimable) {
    for (int i = 0; i < 5; ++i) tasks().PerformTask(1);
    tasks().TryPickTaskReward(TaskRow(1));
    for (int i = 0; i < 5; ++i) tasks().PerformTask(2);
    tasks().PerformTask(3);
    players().SavePlayerVo(true);
    Restart();
    tasks().Init();
    EXPECT_EQ(Ids(tasks().tasksCompleted), std::vector<int>{1});
    EXPECT_TRUE(tasks().CheckPickTaskReward(*TaskRow(2)));
    EXPECT_FALSE(tasks().CheckPickTaskReward(*TaskRow(3)));
    EXPECT_EQ(tasks().GetTaskVo(3)->Progress, 1);
}

TEST_F(TaskControllerTest, GameEventsCountTheirTasks) {
    player().AddExp(player().CurrentExpMax() + 1);
    const int levelsBefore = player().Lv();
    int need = 0;
    for (int lv = levelsBefore; lv < levelsBefore + 3; ++lv) {
        // The experience for leaving a level is kept in the row of the level after it, hence lv +
        // 1.
        need += ConfigManager::Instance().tables->TbHeroLevel().Get(1, lv + 1)->Exp;
    }
    // What the player already holds is subtracted, so the sum lands exactly on the third level.
    // Each level gained counts once even when they come together: 1 from the first call and 3 from
    // this one give 4.
    player().AddExp(need - player().CurrentExp());  // three levels at once
    EXPECT_EQ(player().Lv(), levelsBefore + 3);
    EXPECT_EQ(tasks().GetTaskVo(1)->Progress, 4);
    EXPECT_EQ(players().GetPlayer()->Level, levelsBefore + 3);  // the hero was rebuilt

    auto item = LootInBag(EquipId(EquipType::Shoe, 0));
    equip().Bag2Store(item, 0);
    EXPECT_EQ(tasks().GetTaskVo(7)->Progress, 1);
}

}  // namespace
}  // namespace game
