// The stage map and the stage unit list as a player uses them: read from the screen as drawn and
// tapped through the UI ray cast, with the game clock moved by the test for sweeps.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/flow/CombatController.h"
#include "battle/flow/MapController.h"
#include "config/ConfigManager.h"
#include "framework/core/Port.h"
#include "platform/core/DeviceClock.h"
#include "platform/input/Screen.h"
#include "platform/scene/MainLoop.h"
#include "progression/ports/StageScreens.h"
#include "progression/stage/StageController.h"
#include "screens/ScreenFixture.h"
#include "screens/hall/ScreenCatalog.h"
#include "screens/hall/StageScreensPort.h"
#include "screens/rewards/LootAlert.h"
#include "screens/stage/StagePage.h"
#include "screens/stage/StageUI.h"
#include "screens/stage/StageUnitUI.h"
#include "shell/widgets/Switch.h"
#include "platform/core/ServiceRegistry.h"

namespace {
using game::StageUI;
using game::StageUnitUI;

constexpr int64_t kStartUtcMs = 1798404960000;  // 2026-12-27 20:56:00 UTC
constexpr float kSweepFrame = 0.25f;
constexpr int FirstStage = 1;  // five units, sweep 25 power and 150 seconds

// The shipped tables with the stage table replaced by `count` stages: stage i needs level i and
// has five units, but for `closed`, which has none.
void InstallStages(int count, int closed) {
    const std::string folder = std::string(GAME_DATA_DIR) + "/AssetBundles/Android/config/tables/json/";
    game::ConfigManager::Instance().PrepareTables([&](const std::string& file) {
        if (file != "tbstage") return nlohmann::json::parse(std::ifstream(folder + file + ".json"));
        nlohmann::json rows = nlohmann::json::array();
        for (int id = 1; id <= count; ++id)
            rows.push_back({{"id", id}, {"scene", "BattleScene"}, {"require_lv", id}, {"name", "stage" + std::to_string(id)},
                            {"type", 1}, {"unit_count", id == closed ? 0 : 5}, {"icon", "Sprites/Stage/stage_1.png"},
                            {"desc", ""}});
        return rows;
    });
}

class StageScreensTest : public screentest::ScreenTest {
protected:
    void SetUp() override {
        platform::Screen::Current().width = 1080;
        platform::Screen::Current().height = 1920;
        platform::DeviceClock::SetFake(kStartUtcMs, 0);
        ScreenTest::SetUp();
        game::screens::ProvideScreens();
        Injector().Bind(stages);
        game::Port<game::StageScreens>::Install(std::make_shared<game::StageScreensPort>());
        player().SetPowerMax(200);
        player().SetPower(200);
    }
    void TearDown() override {
        ScreenTest::TearDown();
        platform::Screen::Current().width = 1280;
        platform::Screen::Current().height = 720;
    }

    std::shared_ptr<StageUI> Open() {
        Await(stages->ShowStageUI());
        auto screen = Showing<StageUI>();
        Step(20);
        return screen;
    }
    // Frames of `delta` for `seconds`, the device clock moving with them.
    static void Pass(float seconds, float delta = kSweepFrame) {
        for (float passed = 0; passed < seconds - delta / 2; passed += delta) {
            platform::DeviceClock::Advance(static_cast<int64_t>(delta * 1000));
            platform::MainLoop::Step(delta);
        }
    }
    void WinStage(int stageId, bool hard, int units) {
        for (int id = 1; id <= units; ++id) run().players().RecordStageUnit(hard, stageId, id, 3);
        if (!hard && units == 5) player().SetStage(std::max(player().Stage(), stageId));
    }

    // The cell texts drawn on the page in view, in cell order.
    static std::vector<std::string> CellNames() {
        std::vector<std::string> names;
        for (auto& element : Seen("StageCell/Text_Name")) names.push_back(element.text);
        return names;
    }
    static std::vector<std::string> Texts(const std::string& suffix) {
        std::vector<std::string> texts;
        for (auto& element : Seen(suffix)) texts.push_back(element.text);
        return texts;
    }
    // Taps the element showing `text` (a cell's name lies on the cell's tap target).
    void TapText(const std::string& text) {
        for (auto& element : platform::ScreenSnapshot::Take())
            if (element.text == text && element.kind == "Text") {
                const auto& r = element.rect;
                platform::EventSystem::Current()->Tap({(r.xMin + r.xMax) / 2, (r.yMin + r.yMax) / 2});
                Step();
                return;
            }
        ADD_FAILURE() << "\"" << text << "\" is not on screen";
    }
    game::PlayerVo& player() { return run().player(); }
    // The player's level and experience, in the order they grow.
    std::pair<int, int> Progress() { return {player().Lv(), player().RoleVo->Exp}; }
    static float SweepBar(const StageUI& screen) { return screen.currentStageCellComps->SliderBar_Sweep->value(); }
    // Whether `text` is drawn within a few frames (a toast's screen may still be warming up).
    static bool Shown(const std::string& text) {
        for (int frame = 0; frame < 10; ++frame, Step())
            for (auto& element : platform::ScreenSnapshot::Take())
                if (element.text == text) return true;
        return false;
    }
    // Drags the page strip one page width to the right (the page before) and lets it snap.
    void DragToPreviousPage() {
        const auto mask = Seen("Stage/PageMask").back().rect;
        const float y = (mask.yMin + mask.yMax) / 2;
        platform::EventSystem::Current()->DragTo({mask.xMin + 10, y}, {mask.xMax - 10, y}, 4);
        Step(2);
    }
    void ConfirmAlert() {
        Step(2);
        Tap("Alert/Popup/Button_Ok");
        Step(2);
    }

    game::MapController map{std::make_shared<game::battle::CombatController>()};
    std::shared_ptr<game::StageController> stages = std::make_shared<game::StageController>(map);
};
}  // namespace

TEST_F(StageScreensTest, PagesOfEightOpenOnTheLastPageAndSnapToThePageDraggedTo) {
    InstallStages(20, 12);
    player().SetLv(99);
    WinStage(8, false, 5);
    player().SetStage(9);  // stages 1 to 9 cleared
    auto screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->_totalPage, 3);
    EXPECT_EQ(screen->_currentPage, 2);
    EXPECT_EQ(CellNames(), (std::vector<std::string>{"stage17", "stage18", "stage19", "stage20"}));
    EXPECT_TRUE(IsSeen("OtherUI/PagePrev"));
    EXPECT_FALSE(IsSeen("OtherUI/PageNext"));
    // Nothing on the last page is cleared or open: the focus stays where it was (none).
    EXPECT_EQ(screen->currentStage, nullptr);

    DragToPreviousPage();
    EXPECT_EQ(screen->_currentPage, 1);
    EXPECT_TRUE(IsSeen("OtherUI/PagePrev"));
    EXPECT_TRUE(IsSeen("OtherUI/PageNext"));
    EXPECT_EQ(CellNames().front(), "stage9");
    // Stage 10 is open but not cleared; the last cleared stage of the page gets the focus.
    ASSERT_NE(screen->currentStage, nullptr);
    EXPECT_EQ(screen->currentStage->Id, 9);
    const auto locks = Texts("StageCell/Text_RequireLv");
    EXPECT_EQ(locks, (std::vector<std::string>{"需要等级：11", "暂未开放", "需要等级：13", "需要等级：14",
                                               "需要等级：15", "需要等级：16"}));

    // A drag past the first page snaps back to it.
    DragToPreviousPage();
    DragToPreviousPage();
    EXPECT_EQ(screen->_currentPage, 0);
    EXPECT_FALSE(IsSeen("OtherUI/PagePrev"));
    EXPECT_EQ(screen->currentStage->Id, 8);
}

// The lock from the stage before counts for the focus and the entry too.
TEST_F(StageScreensTest, ANewPlayerIsNeitherFocusedOnNorLetIntoALockedStage) {
    InstallStages(20, 0);
    player().SetLv(99);
    auto screen = Open();
    EXPECT_EQ(screen->_currentPage, 2);
    EXPECT_EQ(screen->currentStage, nullptr);
    EXPECT_EQ(Texts("StageCell/Text_RequireLv").size(), 4u);
    TapText("stage17");  // a locked cell takes no tap
    Tap("ButtonContent/btnEnter");
    Step(5);
    EXPECT_EQ(screen->currentStage, nullptr);
    EXPECT_EQ(Showing<StageUnitUI>(5), nullptr);

    DragToPreviousPage();
    DragToPreviousPage();
    ASSERT_NE(screen->currentStage, nullptr);
    EXPECT_EQ(screen->currentStage->Id, 1);
    TapText("stage1");  // the focused cell is entered
    auto units = Showing<StageUnitUI>();
    ASSERT_NE(units, nullptr);
    EXPECT_EQ(run().players().CurrentStage->Id, 1);
}

TEST_F(StageScreensTest, TappingAnOpenCellFocusesItAndTappingItAgainEntersIt) {
    player().SetLv(5);
    WinStage(FirstStage, false, 5);
    auto screen = Open();
    EXPECT_EQ(screen->currentStage->Id, 1);
    TapText("赤焰峡谷");
    EXPECT_EQ(screen->currentStage->Id, 2);
    EXPECT_EQ(Showing<StageUnitUI>(5), nullptr);
    TapText("赤焰峡谷");
    auto units = Showing<StageUnitUI>();
    ASSERT_NE(units, nullptr);
    EXPECT_EQ(units->stage->Id, 2);
    EXPECT_FALSE(IsSeen("StageUnitUI/HardMode"));
}

TEST_F(StageScreensTest, HardModeOpensOnlyForAStageClearedInNormalMode) {
    player().SetLv(12);
    WinStage(FirstStage, false, 5);
    WinStage(2, false, 5);
    auto screen = Open();
    EXPECT_EQ(screen->currentStage->Id, 2);
    EXPECT_TRUE(IsSeen("ButtonContent/btnSweep"));

    Tap("Switch/HandleOff");
    EXPECT_TRUE(screen->IsHardMode());
    EXPECT_TRUE(Shown("困难模式切换成功~"));
    // Stage 1 is cleared in normal mode only: focusing it turns the switch off.
    TapText("青石古道");
    EXPECT_FALSE(screen->IsHardMode());
    EXPECT_FALSE(IsSeen("ButtonContent/btnSweep"));

    TapText("霜月冰原");  // open, not cleared
    Step(20);
    Tap("Switch/HandleOff");
    EXPECT_TRUE(Shown("请先通关该关卡~"));
    EXPECT_FALSE(screen->IsHardMode());

    // Entered in hard mode, the unit list reads the hard records.
    TapText("青石古道");
    Step(20);
    Tap("Switch/HandleOff");
    EXPECT_TRUE(screen->IsHardMode());
    WinStage(FirstStage, true, 2);
    TapText("青石古道");
    auto units = Showing<StageUnitUI>();
    ASSERT_NE(units, nullptr);
    Step(40);
    EXPECT_TRUE(units->isHardMode);
    EXPECT_TRUE(IsSeen("StageUnitUI/HardMode"));
    EXPECT_EQ(units->currentStageUnit->Id, 3);
}

TEST_F(StageScreensTest, ASweepTakesItsPowerRunsOnTheGameClockAndPaysOutAtItsEnd) {
    WinStage(FirstStage, false, 5);
    for (auto& unit : run().players().GetStageVo(FirstStage)->StageUnitVos) unit->LootPicked = true;
    auto screen = Open();
    EXPECT_EQ(TextOf("btnSweep/Text_Sweep"), "扫荡");

    Tap("ButtonContent/btnSweep");
    Step(2);
    EXPECT_EQ(TextOf("Alert/Popup/Text_Info"), "需要消耗体力25，确定扫荡吗");
    ConfirmAlert();
    EXPECT_EQ(player().Power(), 175);
    EXPECT_EQ(TextOf("btnSweep/Text_Sweep"), "停止扫荡");
    EXPECT_EQ(TextOf("SliderBar_Sweep/Text_Sweep"), "扫荡中...");
    EXPECT_EQ(TextOf("SliderBar_Sweep/Text_SweepTime"), "00:02:30");

    Pass(30);
    EXPECT_EQ(TextOf("SliderBar_Sweep/Text_SweepTime"), "00:02:00");
    EXPECT_FLOAT_EQ(SweepBar(*screen), 0.2f);
    const auto before = Progress();
    Pass(121);
    EXPECT_EQ(TextOf("SliderBar_Sweep/Text_Sweep"), "扫荡完成");
    EXPECT_EQ(TextOf("btnSweep/Text_Sweep"), "扫荡");
    EXPECT_FALSE(player().IsStageSweeping());
    EXPECT_FLOAT_EQ(SweepBar(*screen), 1.0f);
    EXPECT_GT(Progress(), before);
    for (auto& unit : run().players().GetStageVo(FirstStage)->StageUnitVos) EXPECT_FALSE(unit->LootPicked);
    EXPECT_EQ(player().Power(), 175);
}

TEST_F(StageScreensTest, StoppingASweepEarlyRefundsItsCostUpToTheMaximum) {
    WinStage(FirstStage, false, 5);
    Open();
    Tap("ButtonContent/btnSweep");
    ConfirmAlert();
    EXPECT_EQ(player().Power(), 175);
    Pass(10);
    player().SetPower(190);

    Tap("ButtonContent/btnSweep");
    Step(2);
    EXPECT_EQ(TextOf("Alert/Popup/Text_Info"), "扫荡中，确定停止当前扫荡吗？");
    ConfirmAlert();
    EXPECT_EQ(player().Power(), 200);  // 10 of the 25 returned: the rest is over the maximum
    EXPECT_TRUE(Shown("返回体力25"));
    EXPECT_FALSE(player().IsStageSweeping());
    EXPECT_EQ(TextOf("btnSweep/Text_Sweep"), "扫荡");
    EXPECT_FALSE(IsSeen("StageCell/SliderBar_Sweep"));
}

TEST_F(StageScreensTest, ASweepWithoutThePowerIsRefusedAndOneEndedWhileAwayIsClosedAtTheNextShowing) {
    WinStage(FirstStage, false, 5);
    player().SetPower(20);
    auto screen = Open();
    Tap("ButtonContent/btnSweep");
    Step(2);
    EXPECT_TRUE(Shown("需要消耗体力25, 体力不足哦~"));
    EXPECT_FALSE(player().IsStageSweeping());

    player().SetPower(200);
    Step(40);
    Tap("ButtonContent/btnSweep");
    ConfirmAlert();
    screen->CloseSelf();
    Step();
    platform::DeviceClock::Advance(600'000);  // ten minutes with the screen away
    const auto before = Progress();
    Open();
    EXPECT_FALSE(player().IsStageSweeping());
    EXPECT_GT(Progress(), before);
    EXPECT_EQ(TextOf("SliderBar_Sweep/Text_Sweep"), "扫荡完成");
    EXPECT_FLOAT_EQ(SweepBar(*screen), 1.0f);
    EXPECT_EQ(TextOf("btnSweep/Text_Sweep"), "扫荡");
}

TEST_F(StageScreensTest, UnitsAreReachableInOrderAndTheirLootIsClaimedBeforeAnyFight) {
    Open();
    TapText("青石古道");
    auto units = Showing<StageUnitUI>();
    ASSERT_NE(units, nullptr);
    Step(40);
    // A stage never played: only the first unit is reachable; bonus nodes refuse.
    EXPECT_EQ(units->currentStageUnit->Id, 1);
    TapText("碎石坡");
    EXPECT_TRUE(Shown("请先通关前置关卡~"));
    TapText("溪边伏击宝箱");
    EXPECT_TRUE(Shown("请先通关该关卡~"));
    units->CloseSelf();

    // Units 1 to 3 won: unit 4 is focused, and the three offer their loot.
    WinStage(FirstStage, false, 3);
    Tap("ButtonContent/btnEnter");
    Step(40);
    EXPECT_EQ(units->currentStageUnit->Id, 4);
    EXPECT_EQ(Texts("UnitActive/TextUnit"),
              (std::vector<std::string>{"领取奖励", "领取奖励", "领取奖励", "古道岔口", "岩心守关"}));
    EXPECT_EQ(Seen("UnitActive/Focus").size(), 1u);

    TapText("领取奖励");  // unit 1: the loot, not a fight
    auto alert = Showing<game::LootAlert>();
    ASSERT_NE(alert, nullptr);
    Step(5);
    Tap("BtnContainer/Button_Claim");
    Step(5);
    EXPECT_TRUE(run().players().GetStageUnitVo(false, FirstStage, 1)->LootPicked);
    EXPECT_EQ(Texts("UnitActive/TextUnit").front(), "林间小径");
    EXPECT_EQ(player().Power(), 200);

    Step(30);  // the first alert closes
    TapText("溪边伏击宝箱");
    ASSERT_NE(Showing<game::LootAlert>(), nullptr);
    Step(5);
    Tap("BtnContainer/Button_Claim");
    Step(5);
    EXPECT_TRUE(run().players().GetStageUnitVo(false, FirstStage, 2)->BonusLootPicked);
    EXPECT_TRUE(Shown("已领取"));
}

TEST_F(StageScreensTest, TheFightSpendsFivePowerAndClosesBothScreensOrStaysWithoutIt) {
    run().players().CurrentScene = "BattleScene";  // the stage's scene is loaded: no scene switch
    WinStage(FirstStage, false, 4);
    for (auto& unit : run().players().GetStageVo(FirstStage)->StageUnitVos) unit->LootPicked = true;
    auto screen = Open();
    player().SetPower(4);
    Tap("ButtonContent/btnEnter");
    auto units = Showing<StageUnitUI>();
    ASSERT_NE(units, nullptr);
    Step(40);
    // Focus on the last of five units scrolls the list as far as it goes.
    EXPECT_EQ(units->currentStageUnit->Id, 5);
    EXPECT_FLOAT_EQ(units->comps->Content->gameObject()->localPosition.y,
                    std::min(units->contentTopPadding + units->unitCellHeight * 4,
                             units->contentTopPadding + units->unitCellHeight * 5 - units->viewportHeight));

    Tap("StageUnitUI/Button_Fight");
    EXPECT_TRUE(Shown("体力不足，请补充体力~"));
    EXPECT_TRUE(units->isShowing());
    EXPECT_TRUE(screen->isShowing());
    EXPECT_EQ(player().Power(), 4);

    player().SetPower(200);
    Step(20);
    Tap("StageUnitUI/Button_Fight");
    EXPECT_FALSE(units->isShowing());
    EXPECT_FALSE(screen->isShowing());
    EXPECT_EQ(player().Power(), 195);
    EXPECT_EQ(run().players().CurrentStageUnit->Id, 5);
    EXPECT_TRUE(player().wasBattleGuided);

    // The way back from the battle brings the closed map into view again.
    stages->ShowStageUI(StageUI::TabStage);
    EXPECT_NE(Showing<StageUI>(), nullptr);
}
