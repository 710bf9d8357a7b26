/*
 * Sends messages through the static Toast::Show and reads the outcome from the view registered
 * under "Toast": which cells are active, how high they have risen and which are queued. Time moves
 * only through Step and Run, so each test places its checks just before and just after a moment
 * when the toast should change. Cells are reused in a ring of five, which the last two tests
 * depend on.
 */
#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "platform/ui/RectTransform.h"
#include "support/ShellFixture.h"
#include "shell/ui/UIManager.h"
#include "shell/widgets/Toast.h"

using game::Toast;

namespace {
class ToastTest : public shelltest::ShellTest {
protected:
    // Null until the toast has been created. The lookup is repeated on each call, so it can be
    // used while waiting for the view to appear.
    std::shared_ptr<Toast> Screen() {
        auto found = game::UIManager::Instance().viewDict.find("Toast");
        return found == game::UIManager::Instance().viewDict.end() ? nullptr
                                                                    : std::static_pointer_cast<Toast>(found->second);
    }
    // Shows the messages in one frame and steps until the toast exists.
    void ShowAll(std::initializer_list<const char*> messages) {
        for (const char* message : messages) Toast::Show(message);
        // Gives up after 50 frames without failing, so a toast that never appears shows up in the
        // test's own checks.
        for (int i = 0; i < 50 && !(Screen() && Screen()->hadMount && Screen()->isShowing()); ++i) Step();
    }
    float Height(int cell) { return Screen()->cells[cell]->gameObject()->localPosition.y; }
    bool Shown(int cell) { return Screen()->cells[cell]->gameObject()->ActiveSelf(); }
};
}  // namespace

TEST_F(ToastTest, ASingleMessageRisesAtOnceAndTheToastClosesWhenItIsGone) {
    ShowAll({"金币不足"});
    ASSERT_TRUE(Screen());
    EXPECT_EQ(Screen()->contents[0]->text, "金币不足");
    EXPECT_TRUE(Shown(0));
    Step(2);
    EXPECT_GT(Height(0), 0);
    // A rise takes 0.6 s: the toast is still there a little after 0.5 s and gone a little after
    // 0.625 s.
    Run(0.5f);
    EXPECT_TRUE(Screen()->isShowing());
    Run(0.125f);
    EXPECT_FALSE(Shown(0));
    EXPECT_FALSE(Screen()->isShowing());
    EXPECT_TRUE(Sounds().empty());
}

TEST_F(ToastTest, MessagesWaitHalfASecondForEachOneShowingOnRealTime) {
    platform::Time::SetTimeScale(0.5f);  // the waits run on real time, the rise on game time
    ShowAll({"a", "b", "c"});
    // Message n waits n times 0.5 s, so "b" starts at 0.5 s and "c" at 1 s. Were the waits scaled
    // by 0.5, "b" would still lie at 0 after the first half second.
    EXPECT_EQ(Screen()->showingCells.size(), 3u);
    Step(2);
    EXPECT_GT(Height(0), 0);
    EXPECT_EQ(Height(1), 0);
    Run(0.5f);
    EXPECT_GT(Height(1), 0);
    EXPECT_EQ(Height(2), 0);
    Run(0.5f);
    EXPECT_GT(Height(2), 0);
    platform::Time::SetTimeScale(1);
}

TEST_F(ToastTest, TheSixthMessageTakesTheOldestCellAndTheToastClosesAfterTheLastRise) {
    ShowAll({"1", "2", "3", "4", "5", "6"});
    auto toast = Screen();
    // The index wraps after the fifth cell, so message 6 lands in cell 0 again.
    EXPECT_EQ(toast->currentIndex(), 0);
    EXPECT_EQ(toast->contents[0]->text, "6");
    // Cell 0 is queued once for message 1 and once for message 6; the queue keeps duplicates, and
    // the toast stays open until both entries have run.
    EXPECT_EQ(std::count(toast->showingCells.begin(), toast->showingCells.end(), toast->cells[0]), 2);
    Run(1.0f);  // the first float of cell 0 ended: the newer text is gone early
    EXPECT_FALSE(Shown(0));
    EXPECT_TRUE(toast->isShowing());
    Run(2.0f);  // the sixth message rises from 2.5 s to 3.1 s after arrival
    EXPECT_TRUE(toast->isShowing());
    // At about 3.0 s the second rise of cell 0 is under way, yet the cell stays hidden: the rise
    // does not switch it on again.
    EXPECT_FALSE(Shown(0));
    Run(0.25f);
    EXPECT_FALSE(toast->isShowing());
    EXPECT_TRUE(toast->showingCells.empty());

    Toast::Show("next");
    Step();
    // Closing does not restart the ring; the next message takes the cell after the last one used.
    EXPECT_EQ(toast->currentIndex(), 1);
    EXPECT_TRUE(toast->isShowing());
}

TEST_F(ToastTest, AReusedCellFitsItsNewTextAtOnce) {
    ShowAll({"短", "2", "3", "4", "5"});
    auto toast = Screen();
    // A reference to the live transform, so the later read sees the new width without another
    // lookup.
    auto& cell = toast->cells[0]->rectTransform();
    const float narrow = cell.sizeDelta.x;
    EXPECT_GT(narrow, 0);
    Toast::Show("一条比较长的提示消息");  // takes cell 0, which is still showing
    EXPECT_GT(cell.sizeDelta.x, narrow);  // before any frame draws it
}
