/*
 * Replaces the real screens with recording ones behind the ProgressionScreens port and checks what
 * the controllers pass to them and when. The fixture installs the port before a test body runs;
 * the controllers then open a screen through it, and the fakes count refreshes and note the values
 * received. The refresh counts are cumulative within a test, so each expectation depends on the
 * calls before it.
 */
#include <gtest/gtest.h>

#include "framework/core/Port.h"
#include "progression/ports/ProgressionScreens.h"
#include "support/ProgressionFixture.h"
#include "platform/core/ServiceRegistry.h"

namespace game {
namespace {

// The screens as progression opens them, recording what they are given.
class RecordingScreens : public ProgressionScreens {
public:
    class Equip : public EquipScreen {
    public:
        int refreshes = 0;
        // Sizes are copied at each refresh because the lists arrive by reference and go on
        // changing afterwards. The numbers therefore show what the screen was last given, not what
        // the bag holds now.
        size_t bagCount = 0, dressCount = 0, storeCount = 0;
        int unlockRows = 0;
        bool showing = true, storeOpen = false, closed = false;
        std::vector<bool> decomposed;
        std::vector<std::string> moves;
        void RefreshUI(EquipList& bag, EquipList& dress, EquipList& store, PropList&, PropList&,
                       int unlockStoreRow) override {
            ++refreshes;
            bagCount = bag.size();
            dressCount = dress.size();
            storeCount = store.size();
            unlockRows = unlockStoreRow;
        }
        bool IsShowing() const override { return showing; }
        bool IsStoreOpen() const override { return storeOpen; }
        void Close() override { closed = true; }
        void DecomposeSatisfyColorCheckList(const std::vector<bool>& checks) override { decomposed = checks; }
        // The equipment and prop overloads record different words, so a call that reached the
        // wrong overload would show up in moves. The scene object is ignored, which lets the test
        // pass null.
        void PutInProcess(platform::SceneObject*, const EquipVoPtr&) override { moves.push_back("put in"); }
        void PutInProcess(platform::SceneObject*, const PropVoPtr&) override { moves.push_back("put in prop"); }
        void TakeOutProcess(platform::SceneObject*, const EquipVoPtr&) override { moves.push_back("take out"); }
        void TakeOutProcess(platform::SceneObject*, const PropVoPtr&) override { moves.push_back("take out prop"); }
        void DressProcess(platform::SceneObject*, const EquipVoPtr&) override { moves.push_back("dress"); }
        void UndressProcess(platform::SceneObject*, const EquipVoPtr&) override { moves.push_back("undress"); }
    };
    class Tasks : public TaskScreen {
    public:
        int refreshes = 0;
        void RefreshUI() override { ++refreshes; }
    };

    std::shared_ptr<Equip> equip = std::make_shared<Equip>();
    std::shared_ptr<Tasks> tasks = std::make_shared<Tasks>();
    std::vector<int> workingIds;
    std::shared_ptr<RoleVo> shownRole;

    // The coroutine has nothing to await, so the screen is ready at once and the tests can check
    // results right after Forget.
    platform::Task<std::shared_ptr<EquipScreen>> ShowEquipUI() override { co_return equip; }
    platform::Task<std::shared_ptr<TaskScreen>> ShowTaskUI(
        const RowList<Task>& working, const RowList<Task>&,
        const std::vector<std::shared_ptr<TaskVo>>&) override {
        // Ids are appended in the order received, since the order is what the task test checks.
        for (const auto& task : working) workingIds.push_back(task->Id);
        co_return tasks;
    }
    void ShowRoleAttrsUI(const std::shared_ptr<RoleVo>& role) override { shownRole = role; }
    platform::Task<std::shared_ptr<SelectBuffScreen>> ShowSelectBuffUI(std::vector<SelectVo>) override {
        co_return nullptr;
    }
};

class ScreensTest : public test::ProgressionFixture {
protected:
    // The members are initialised before this body runs, so screens already exists although it is
    // declared further down.
    ScreensTest() { Port<ProgressionScreens>::Install(screens); }
    // Clears the registered services before the base fixture is destroyed, so the recording
    // screens do not stay installed for a later test.
    ~ScreensTest() override { platform::ResetServices(); }
    std::shared_ptr<RecordingScreens> screens = std::make_shared<RecordingScreens>();
};

TEST_F(ScreensTest, TheEquipmentScreenGetsTheListsAndRefreshesWhenAsked) {
    LootInBag(EquipId(EquipType::Helmet, 1));
    equip().ShowEquipUI(false).Forget();  // the first show refreshes
    EXPECT_EQ(screens->equip->refreshes, 1);
    EXPECT_EQ(screens->equip->bagCount, 1u);
    EXPECT_EQ(screens->equip->unlockRows, 2);
    equip().ShowEquipUI(false).Forget();
    // Showing the screen again with false leaves the count at 1; from the second show on, a
    // refresh has to be asked for.
    EXPECT_EQ(screens->equip->refreshes, 1);
    equip().ShowEquipUI(true).Forget();
    EXPECT_EQ(screens->equip->refreshes, 2);

    // The last argument asks for a refresh, which brings the count to 3. The helmet leaves the bag
    // here, so the bag is empty until the shoe is looted.
    equip().DressEquip(equip().BagEquips()[0], 0, true);
    EXPECT_EQ(screens->equip->refreshes, 3);
    EXPECT_EQ(screens->equip->dressCount, 1u);
    LootInBag(EquipId(EquipType::Shoe, 0));  // looted without a refresh
    EXPECT_EQ(screens->equip->refreshes, 3);

    EXPECT_FALSE(equip().IsStoreShowing());
    screens->equip->storeOpen = true;
    EXPECT_TRUE(equip().IsStoreShowing());
    // The grid is drawn again before decomposing, so the shoe looted without a refresh is in it.
    equip().DecomposeSatisfyColorCheckList({true, false});
    // The ticks reach the screen unchanged. The refresh before them matters because the screen
    // works from the grid it last drew, and without it the shoe would be missing.
    EXPECT_EQ(screens->equip->decomposed, (std::vector<bool>{true, false}));
    EXPECT_EQ(screens->equip->refreshes, 4);
    EXPECT_EQ(screens->equip->bagCount, 1u);

    // The tip panels' moves reach the screen.
    auto item = equip().BagEquips()[0];
    auto stack = equip().ConfigProp(1, Original::Bag, 0, 1);
    equip().PutInProcess(nullptr, item);
    equip().PutInProcess(nullptr, stack);
    equip().TakeOutProcess(nullptr, item);
    equip().TakeOutProcess(nullptr, stack);
    equip().DressProcess(nullptr, item);
    equip().UndressProcess(nullptr, item);
    EXPECT_EQ(screens->equip->moves, (std::vector<std::string>{"put in", "put in prop", "take out",
                                                               "take out prop", "dress", "undress"}));
    equip().HideEquipUI();
    EXPECT_TRUE(screens->equip->closed);
    equip().ShowRoleAttrsUI();
    // The screen receives the player's own role object, not a copy.
    EXPECT_EQ(screens->shownRole, player().RoleVo);
}

// After these calls tasks 1 and 3 can be claimed while task 2 is still short with 4 steps.
// Claimable tasks move ahead and keep their order among themselves, which gives 1, 3, 2.
TEST_F(ScreensTest, TheTaskScreenListsClaimableTasksFirst) {
    for (int i = 0; i < 5; ++i) tasks().PerformTask(1);
    for (int i = 0; i < 4; ++i) tasks().PerformTask(2);
    for (int i = 0; i < 10; ++i) tasks().PerformTask(3);
    tasks().ShowTaskUI().Forget();
    // Stops the test if fewer than three ids arrived, since the range below would otherwise run
    // past the end.
    ASSERT_GE(screens->workingIds.size(), 3u);
    EXPECT_EQ(std::vector<int>(screens->workingIds.begin(), screens->workingIds.begin() + 3),
              (std::vector<int>{1, 3, 2}));
    tasks().RefreshUI();
    // Still 1 after the explicit refresh, so showing the task screen does not refresh it, unlike
    // the first show of the equipment screen.
    EXPECT_EQ(screens->tasks->refreshes, 1);
}

}  // namespace
}  // namespace game
