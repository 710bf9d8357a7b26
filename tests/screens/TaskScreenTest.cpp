/*
 * Checks the task screen from progress to claim: the tests report progress to the task controller,
 * open the screen and read its rows on the working and completed tabs. A claim has immediate
 * effects, namely the loot and the picked mark, and a delayed one, the move of the row to the
 * other tab. The second test stops the game time during the claim and then restarts the run to see
 * that the result was kept.
 */
#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "progression/Controllers.h"
#include "progression/manager/TaskController.h"
#include "screens/ProgressScreenFixture.h"
#include "screens/task/TaskUI.h"

using game::TaskUI;

namespace {
// The shipped tasks: 1 等级提升5次 (count 5), 2 参与5场战斗 (5), ... 9 整理一次背包 (count 1, 500 gold
// and 10 gems).
class TaskScreenTest : public screentest::ProgressScreenTest {
protected:
    // The time scale is shared by the whole process, so it goes back to 1 here even when a test
    // fails while time is stopped.
    void TearDown() override {
        platform::Time::SetTimeScale(1);
        ProgressScreenTest::TearDown();
    }
    game::TaskController& tasks() { return run().tasks(); }
    std::shared_ptr<TaskUI> Open() {
        tasks().ShowTaskUI().Forget();
        return Opened<TaskUI>();
    }
    static std::vector<std::string> Names() { return Texts("TaskCell/TextMessage"); }
};
}  // namespace

TEST_F(TaskScreenTest, TheWorkingTabPutsReachedTasksFirstWithTheirProgressAndClaimButtons) {
    // One report completes task 9, whose count is 1, while the two for task 2 leave it at 2 of 5.
    tasks().PerformTask(9);
    tasks().PerformTask(2);
    tasks().PerformTask(2);
    auto screen = Open();
    ASSERT_NE(screen, nullptr);
    const auto names = Names();
    ASSERT_EQ(names.size(), 9u);
    EXPECT_EQ(names[0], "整理一次背包");
    EXPECT_EQ(names[1], "等级提升5次");
    // 9 (count 1) shows no progress; 2 shows its own, 1 without a record shows 0 of its count.
    EXPECT_EQ(Texts("TaskCell/TextProgress")[0], "(0/5)");
    // Rows without progress text are missing from this list, so its indices lag the names by one:
    // entry 1 belongs to the third row.
    EXPECT_EQ(Texts("TaskCell/TextProgress")[1], "(2/5)");
    EXPECT_EQ(Seen("TaskCell/Button_Claim").size(), 1u);
    EXPECT_EQ(Texts("Get/TextReward")[0], "整理一次背包奖励");
    EXPECT_TRUE(Texts("TaskCell/TextCompleted").empty());
    EXPECT_TRUE(IsSeen("btnWorking/Tab_Focus0"));
    EXPECT_FALSE(IsSeen("btnCompleted/Tab_Focus1"));

    Tap("Tab_Menu/btnCompleted");
    EXPECT_TRUE(Names().empty());
    EXPECT_TRUE(IsSeen("btnCompleted/Tab_Focus1"));
    Tap("Popup/Button_Close");
    EXPECT_FALSE(screen->isShowing());
    Open();
    EXPECT_EQ(Names().size(), 9u) << "every opening starts on the working tab";
}

TEST_F(TaskScreenTest, AClaimGrantsTheLootRecordsThePickAndMovesTheRowEvenWithTimeStopped) {
    tasks().PerformTask(9);
    Open();
    // The balances are read before the claim, because the checks compare differences and do not
    // rely on the starting amounts.
    const int64_t gold = run().player().Gold();
    const int gem = run().player().Gem();
    platform::Time::SetTimeScale(0);
    Tap("TaskCell/Button_Claim");
    EXPECT_EQ(run().player().Gold(), gold + 500);
    EXPECT_EQ(run().player().Gem(), gem + 10);
    EXPECT_TRUE(tasks().GetTaskVo(9)->WasPicked);
    EXPECT_TRUE(run().analytics->Sent("PickTasKReward", "9"));
    EXPECT_EQ(Names()[0], "整理一次背包") << "the row stays for half a second";
    // Just past the half second. With the time scale at 0 the row can only leave if its delay
    // ignores that scale.
    Run(0.55f);
    EXPECT_EQ(Names().size(), 8u);
    EXPECT_TRUE(Seen("TaskCell/Button_Claim").empty());

    Tap("Tab_Menu/btnCompleted");
    EXPECT_EQ(Names(), std::vector<std::string>{"整理一次背包"});
    EXPECT_EQ(Texts("TaskCell/TextCompleted").size(), 1u);
    EXPECT_TRUE(Texts("TaskCell/TextProgress").empty());
    EXPECT_TRUE(Texts("Get/TextReward").empty());
    EXPECT_TRUE(Seen("TaskCell/Button_Claim").empty());

    platform::Time::SetTimeScale(1);
    Step(2);  // the claim saves the record
    run().Restart();
    run().tasks().Init();
    ASSERT_NE(run().tasks().GetTaskVo(9), nullptr);
    EXPECT_TRUE(run().tasks().GetTaskVo(9)->WasPicked);
    // The gold is still up by 500 only, so the reward was saved and not granted again on loading.
    EXPECT_EQ(run().player().Gold(), gold + 500);
}
