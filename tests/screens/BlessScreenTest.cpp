/*
 * Plays through the mining page by tapping its elements and comparing the texts, toasts and bars
 * with the field records behind it. Two kinds of time are at work: Run lets the open page count
 * seconds, while AdvanceSeconds moves the game clock, which the page takes up when it is opened
 * again. Several tests write to the records directly to reach a state quickly, and do so before
 * the page or the tap that reads them.
 */
#include <gtest/gtest.h>

#include "config/ConfigManager.h"
#include "platform/core/Random.h"
#include "progression/Controllers.h"
#include "progression/mine/BlessController.h"
#include "progression/records/MineFieldVo.h"
#include "screens/ProgressScreenFixture.h"
#include "screens/bless/BlessUI.h"
#include "shell/widgets/Alert.h"

using game::BlessUI;

namespace {
constexpr int kHour = 3600;

// The shipped fields at level 1: 0 赤铜矿脉 (10 ore of prop 21 in 12 hours, 10 blessings to level 2,
// a blessing for 500 gold and 2 power), 1 寒铁矿脉, 2, and 3, locked.
class BlessScreenTest : public screentest::ProgressScreenTest {
protected:
    void SetUp() override {
        ProgressScreenTest::SetUp();
    }
    // Looked up on every call instead of being stored, so that a test gets the current controller
    // after a restart.
    game::BlessController& mine() { return *game::GetController<game::BlessController>(); }
    // The field type serves as the index into the list, which is why the tests can name a field by
    // its slot number.
    game::MineFieldVo& field(int type) { return *mine().GetMineFieldVos()[type]; }
    // Opens the page as the hall does: the fields brought up to the game clock, then shown.
    std::shared_ptr<BlessUI> Open() {
        mine().ShowBlessUI().Forget();
        return Opened<BlessUI>();
    }
    // The page must be hidden and a frame must pass before it opens again; opening is what makes
    // it read the game clock anew.
    void Reopen() {
        game::UIManager::Instance().Hide<BlessUI>();
        Step();
        Open();
    }
    static std::string Slot(int i) { return "BlessSlot_" + std::to_string(i) + "/"; }
    void TapSlot(int i, const std::string& element) {
        Tap(Slot(i) + element);
        Run(0.35f);  // past the tap guards
    }
    // A bag without the prop has no stack, which counts as zero.
    int Ore(int id = 21) {
        auto stack = run().equip().GetPropVoInBag(id);
        return stack ? stack->count : 0;
    }
};
}  // namespace

TEST_F(BlessScreenTest, AFieldStartedMinesOnTheClockIsPickedAndStartsAgainThreeSecondsLater) {
    auto page = Open();
    ASSERT_NE(page, nullptr);

    EXPECT_TRUE(IsSeen(Slot(0) + "Content/BtnStart"));
    EXPECT_TRUE(IsSeen(Slot(3) + "LockContent/BtnUnlock"));
    EXPECT_EQ(TextOf("MineField/Text_Name"), TextOf(Slot(0) + "Image/Text_Name"));

    TapSlot(0, "Content/BtnStart");
    EXPECT_TRUE(Toasted("开矿成功~"));
    EXPECT_EQ(TextOf(Slot(0) + "Content/Slider_Time/WorkingTips"), "[开采中]");
    EXPECT_TRUE(IsSeen(Slot(0) + "Content/BtnPick"));
    Run(2);
    EXPECT_EQ(TextOf(Slot(0) + "Content/Slider_Time/Text_CurrentTime"), "00:00:02");

    AdvanceSeconds(6 * kHour);  // away from the page, the game clock moves on
    Reopen();
    // Exactly six hours: the two seconds the page counted earlier came from its own timer and not
    // from the game clock, so they are gone after reopening.
    EXPECT_EQ(TextOf(Slot(0) + "Content/Slider_Time/Text_CurrentTime"), "06:00:00");
    Run(3);
    EXPECT_EQ(TextOf(Slot(0) + "Content/Slider_Time/Text_CurrentTime"), "06:00:03");
    // Half of the 12-hour cycle yields half of the 10 ore; the three extra seconds add nothing to
    // the whole number.
    EXPECT_EQ(TextOf(Slot(0) + "Content/Text_TotalYield"), "产量：5/10");
    EXPECT_EQ(TextOf(Slot(0) + "Content/Text_CurrentYield"), "当前可收获：5");

    // 6 + 7 hours go past the full cycle, so the time shown stops at 12:00:00 and the yield at 10.
    AdvanceSeconds(7 * kHour);
    Reopen();
    EXPECT_EQ(TextOf(Slot(0) + "Content/Slider_Time/WorkingTips"), "[已完成]");
    EXPECT_EQ(TextOf(Slot(0) + "Content/Slider_Time/Text_CurrentTime"), "12:00:00");
    Run(0.3f);  // the bar runs up to the time mined
    EXPECT_FLOAT_EQ(page->comps->slots[0].Slider_Time->value(), 1);
    TapSlot(0, "Content/BtnPick");
    const auto ore = game::ConfigManager::Instance().tables->TbProp().Get(21);
    EXPECT_TRUE(Toasted("得到[" + ore->Name + "]x10"));
    EXPECT_EQ(Ore(), 10);
    EXPECT_EQ(TextOf(Slot(0) + "Content/Text_CurrentYield"), "当前可收获：0");
    EXPECT_TRUE(Toasted("3秒后自动开矿~"));
    EXPECT_TRUE(IsSeen(Slot(0) + "Content/BtnStart"));

    run().toasts->shown.clear();
    // The wait began with the pick, and TapSlot has already used 0.35 s of it, so three more
    // seconds are enough for mining to restart.
    Run(3);
    EXPECT_TRUE(field(0).isWorking);
    EXPECT_EQ(TextOf(Slot(0) + "Content/Slider_Time/WorkingTips"), "[开采中]");
    Run(2);
    EXPECT_EQ(TextOf(Slot(0) + "Content/Slider_Time/Text_CurrentTime"), "00:00:02");
    EXPECT_EQ(TextOf(Slot(0) + "Content/Text_TotalYield"), "产量：0/10");
}

TEST_F(BlessScreenTest, TheSlotsTimerEndsTheCycleWhenItsSecondsFillIt) {
    mine().StartMining(field(1));
    // Set directly on the record after mining has begun; it shortens the cycle from 12 hours to 4.
    field(1).isVipStartup = true;  // a 4-hour cycle
    // Leaves the field 2 s short when the page opens. The game clock does not move after that, so
    // the end of the cycle has to come from the slot's own timer within the 3 s below.
    AdvanceSeconds(4 * kHour - 2);
    Open();
    EXPECT_EQ(TextOf(Slot(1) + "Content/Slider_Time/WorkingTips"), "[开采中]");
    Run(3);
    EXPECT_FALSE(field(1).isWorking);
    EXPECT_EQ(TextOf(Slot(1) + "Content/Slider_Time/WorkingTips"), "[已完成]");
    EXPECT_EQ(TextOf(Slot(1) + "Content/Slider_Time/Text_CurrentTime"), "04:00:00");
    Run(2);
    EXPECT_EQ(TextOf(Slot(1) + "Content/Slider_Time/Text_CurrentTime"), "04:00:00") << "the timer stopped";
}

TEST_F(BlessScreenTest, BlessingsRaiseTheRateOrTheTimeUpToTenPaidOnesAndTheTripleOneGoesOn) {
    auto page = Open();
    Tap(Slot(0) + "Content/BtnStart");
    Run(0.35f);
    EXPECT_EQ(TextOf("Button_Bless/Text_BlessCost"), "花费：2体力, 500金币");
    const int64_t gold = run().player().Gold();
    // The draw decides the kind of blessing, so it must be scripted before the tap: 0.3 gives the
    // rate and 0.9 further down gives the time.
    platform::Random::ScriptValues({0.3f});  // the rate
    Tap("MineField/Button_Bless");
    Run(0.35f);
    EXPECT_TRUE(Toasted("恭喜，产量+10%"));
    EXPECT_EQ(TextOf("MineField/Text_YieldRateTips"), "当前产量：矿场等级100% + 关卡0% + 祈福10%");
    EXPECT_EQ(TextOf("MineField/Text_BlessCount"), "祈福次数：1/10");
    EXPECT_EQ(TextOf(Slot(0) + "Slider_Upgrade/Text_UpgradeProgress"), "1/10");
    EXPECT_EQ(run().player().Gold(), gold - 500);

    platform::Random::ScriptValues({0.9f});  // the time
    Tap("MineField/Button_Bless");
    Run(0.35f);
    EXPECT_TRUE(Toasted("恭喜，时间加速10分钟"));
    // Seconds go on counting during the taps, so only hours and minutes are compared; ten minutes
    // appear as 00:10.
    EXPECT_EQ(TextOf(Slot(0) + "Content/Slider_Time/Text_CurrentTime").substr(0, 5), "00:10");

    // Raises the blessing count to its limit but leaves the upgrade count at the 2 earned so far.
    // The two differ from here on.
    field(0).currentBlessCount = 10;
    Tap("MineField/Button_Bless");
    Run(0.35f);
    EXPECT_TRUE(Toasted("祈福次数已满，请使用x3祈福"));
    // Two blessings were paid at 500 each; the refused third one took no gold.
    EXPECT_EQ(run().player().Gold(), gold - 1000);
    platform::Random::ScriptValues({0.3f});
    Tap("MineField/Button_BlessAD");  // free after the video
    Run(0.35f);
    // The triple blessing is allowed past the limit and adds three to both counts: 10 + 3 = 13
    // here, and 2 + 3 = 5 for the upgrade.
    EXPECT_EQ(TextOf("MineField/Text_BlessCount"), "祈福次数：13/10");
    EXPECT_EQ(run().player().Gold(), gold - 1000);
    EXPECT_EQ(TextOf(Slot(0) + "Slider_Upgrade/Text_UpgradeProgress"), "5/10");

    // Tapping the slot moves the focus, and the blessing buttons act on the focused field. This
    // one is not mining, so even the free blessing is turned down.
    TapSlot(1, "Image/Text_Name");  // an idle field in focus
    EXPECT_TRUE(IsSeen(Slot(1) + "Focus"));
    EXPECT_FALSE(IsSeen(Slot(0) + "Focus"));
    Tap("MineField/Button_BlessAD");
    EXPECT_TRUE(Toasted("请先开矿~"));
}

TEST_F(BlessScreenTest, TheFourthFieldUnlocksAfterTheAlertAndTheVideoAndStartsMining) {
    Open();
    TapSlot(3, "LockContent/BtnUnlock");
    ASSERT_NE(Opened<game::Alert>(), nullptr);
    EXPECT_EQ(TextOf("Popup/Text_Info"), "是否解锁矿场？");
    // Unlocking takes two steps: the slot's button merely opens the alert, and the field stays
    // locked until this button is tapped.
    Tap("Popup/Button_AD");
    EXPECT_FALSE(field(3).isLock);
    EXPECT_TRUE(IsSeen(Slot(3) + "Content/BtnStart"));
    EXPECT_FALSE(IsSeen(Slot(3) + "LockContent/BtnUnlock"));
    // Just over the 3 s delay after which an unlocked field starts mining without a tap.
    Run(3.1f);
    EXPECT_TRUE(field(3).isWorking);
    EXPECT_TRUE(Toasted("开矿成功~"));
    // After the restart field(3) reads a record loaded again, so this shows that the unlock was
    // saved.
    run().Restart();
    EXPECT_FALSE(field(3).isLock);
}

TEST_F(BlessScreenTest, TheTripleBlessingModeCompletesAFieldPastFourHoursAndCannotBeTakenTwice) {
    mine().StartMining(field(0));
    // Five hours leave a 12-hour cycle unfinished but exceed the 4-hour one, so taking the mode
    // completes the field at once.
    AdvanceSeconds(5 * kHour);
    auto page = Open();
    EXPECT_EQ(TextOf("Text_FullTime/VipTips"), "（<3倍祝福>：12小时->4小时）");
    Tap("MineField/Button_Vip");
    EXPECT_TRUE(Toasted("恭喜，开启<3倍祝福>成功~"));
    EXPECT_EQ(TextOf(Slot(0) + "Content/Slider_Time/Text_FullTime"), "满产4小时");
    EXPECT_EQ(TextOf(Slot(0) + "Content/Slider_Time/WorkingTips"), "[已完成]");
    EXPECT_TRUE(IsSeen(Slot(0) + "Vip"));
    EXPECT_FALSE(Seen("MineField/Button_Vip").back().interactable);
    EXPECT_EQ(TextOf("Text_FullTime/VipTips"), "（<3倍祝福>已生效）");
    // The bar moves gradually, so it needs this time to reach its end.
    Run(0.5f);
    EXPECT_FLOAT_EQ(page->comps->slots[0].Slider_Time->value(), 1);
}

TEST_F(BlessScreenTest, AFullLevelAndTheStageBonusShowInTheSlotAndThePanel) {
    field(1).lv = 5;
    // The level and its config row are separate members, so both are set; changing lv alone would
    // leave the row of the old level in use.
    field(1).configData = game::ConfigManager::Instance().tables->TbMineField().Get(1, 5);
    field(0).currentUpgradeBlessCount = 4;
    run().player().SetStage(3);
    auto page = Open();
    const auto& full = page->comps->slots[1];
    EXPECT_FALSE(full.Level->gameObject()->ActiveSelf());
    EXPECT_TRUE(full.Level_Full->gameObject()->ActiveSelf());
    // The last level has no next requirement, so the text shows a dash and the bar stands full.
    EXPECT_EQ(TextOf(Slot(1) + "Slider_Upgrade/Text_UpgradeProgress"), "0/-");
    EXPECT_FLOAT_EQ(page->comps->slots[1].Slider_Upgrade->value(), 1);
    EXPECT_EQ(TextOf(Slot(0) + "Slider_Upgrade/Text_UpgradeProgress"), "4/10");
    // 4 of 10 blessings fill 0.4 of the bar.
    EXPECT_FLOAT_EQ(page->comps->slots[0].Slider_Upgrade->value(), 0.4f);
    EXPECT_EQ(TextOf("MineField/Text_YieldRateTips"), "当前产量：矿场等级100% + 关卡60% + 祈福0%");
    Reopen();  // the count unchanged: full in 0.2 s, then back to 0.4 at once
    // Halfway through the 0.2 s run the bar lies above 0.4. The same page pointer is read as
    // before, since hiding and reopening keeps the page object.
    Run(0.1f);
    EXPECT_GT(page->comps->slots[0].Slider_Upgrade->value(), 0.4f);
    Run(0.2f);
    EXPECT_FLOAT_EQ(page->comps->slots[0].Slider_Upgrade->value(), 0.4f);
}
