#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Settings.h"
#include "platform/sdk/SdkAnswers.h"
#include "platform/sdk/SdkWorker.h"
#include "progression/Controllers.h"
#include "progression/equip/EquipUtils.h"
#include "progression/shop/ShopController.h"
#include "screens/ScreenFixture.h"
#include "screens/hall/EconomyScreensPort.h"
#include "screens/shop/ChestUI.h"
#include "screens/shop/ShopCell.h"
#include "screens/shop/ShopPage.h"
#include "screens/shop/ShopUI.h"
#include "shell/SdkFixture.h"
#include "shell/progression/ToastPort.h"

using game::ChestUI;
using game::ShopUI;

namespace {
constexpr const char* kFreeCell = "Cells/ShopCell0";
constexpr const char* kGoldCell = "Page/ShopCell01";

// The shop opened by its controller, as the hall opens it, with every toast drawn on screen and
// rewarded videos answered by the SDK stand-in.
class ShopUITest : public screentest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        game::Port<game::EconomyScreens>::Install(std::make_shared<game::EconomyScreensPort>());
        game::Port<game::Toasts>::Install(std::make_shared<game::ToastPort>());
    }

    game::ShopController& shop() { return *game::GetController<game::ShopController>(); }
    std::shared_ptr<ShopUI> Open() {
        Await(shop().ShowShopUI());
        auto screen = Showing<ShopUI>();
        Step(5);
        return screen;
    }
    // Taps once the buttons' tap guards have passed; the toast it may raise is drawn a few frames on.
    void Press(const std::string& suffix) {
        Run(0.25f);
        Tap(suffix);
        Step(5);
    }
    static bool ToastShows(const std::string& text) {
        for (auto& element : platform::ScreenSnapshot::Take())
            if (element.path.find("/Toast/") != std::string::npos && element.text == text) return true;
        return false;
    }
    static bool ChestShowing() { return IsSeen("ChestUI/Dimed"); }
    static int ChestCells() { return static_cast<int>(Seen("Content/ChestCell").size()); }
    int BagItems() { return static_cast<int>(run().equip().BagEquips().size()); }
    void FillBagTo(int count) {
        while (BagItems() < count) run().LootInBag(game::test::ProgressionRun::EquipId(game::EquipType::Ring, 0));
    }
    static std::string CostOf(const std::string& cell) { return TextOf(cell + "/Group_Cost/Text_Cost"); }
};

TEST_F(ShopUITest, AFreeChestIsBoughtOnceOpenedAndItsCoolDownRunsAndIsSpedUp) {
    Open();
    for (const char* cell : {"Cells/ShopCell0", "Cells/ShopCell1", "Cells/ShopCell2"}) EXPECT_EQ(CostOf(cell), "可开启");
    auto chest = shop()._specialChests[0];
    const int offered = chest->id;

    // Two taps in the same frame, before the chest screen is up: the first buys, the second is refused.
    const auto rect = Seen(std::string(kFreeCell) + "/Frame").back().rect;
    const platform::Vector2 centre{(rect.xMin + rect.xMax) / 2, (rect.yMin + rect.yMax) / 2};
    platform::EventSystem::Current()->Tap(centre);
    platform::EventSystem::Current()->Tap(centre);
    Step(5);
    ASSERT_EQ(BagItems(), 1);
    EXPECT_EQ(run().equip().BagEquips()[0]->id, offered);
    EXPECT_TRUE(ToastShows("时间未到"));
    EXPECT_TRUE(run().analytics->Sent("BuyEquip", "Free"));
    EXPECT_TRUE(ChestShowing());
    EXPECT_EQ(ChestCells(), 1);
    EXPECT_NE(Seen(std::string(kFreeCell) + "/Chest").back().sprite.find("chest21"), std::string::npos);
    // The slot was renewed at the purchase: a new piece of its colour and a two-hour cool-down.
    EXPECT_EQ(chest->timer, 7200);
    const int renewed = chest->id;

    // Closing the chest screen redraws the cell with its cool-down and renews nothing again.
    TapBackdrop("ChestUI/Dimed");
    Step(3);
    EXPECT_FALSE(ChestShowing());
    EXPECT_EQ(CostOf(kFreeCell), "02:00:00");
    EXPECT_NE(Seen(std::string(kFreeCell) + "/Chest").back().sprite.find("chest20"), std::string::npos);
    EXPECT_EQ(chest->id, renewed);
    Run(2);
    EXPECT_EQ(CostOf(kFreeCell), "01:59:58");
    EXPECT_EQ(chest->timer, 7198);
    Press(std::string(kFreeCell) + "/Frame");
    EXPECT_EQ(BagItems(), 1);

    // A watched video takes two hours off: the chest opens again.
    ReadyVideo("watch");
    ASSERT_TRUE(game::SdkMisc::Instance().IsRewardAdLoaded());
    Press("btnSpeedUp");
    Settle();
    EXPECT_EQ(chest->timer, 0);
    EXPECT_EQ(CostOf(kFreeCell), "可开启");
    Press(std::string(kFreeCell) + "/Frame");
    EXPECT_EQ(BagItems(), 2);
}

TEST_F(ShopUITest, AGoldChestIsPaidItsPageRerolledAndAShortWalletOrFullBagRefused) {
    Open();
    const int cost = std::stoi(CostOf(kGoldCell));
    run().player().SetGold(cost);
    Press(std::string(kGoldCell) + "/Frame");
    EXPECT_EQ(run().player().Gold(), 0);
    EXPECT_EQ(BagItems(), 1);
    EXPECT_TRUE(run().analytics->Sent("BuyEquip", "Gold"));
    ASSERT_TRUE(ChestShowing());

    // Closing re-rolls the page's six chests: with every colour roll missing, gold chests of colour
    // 0 and gem chests of colour 1 at the first price phase.
    platform::Random::ScriptValues({0.99f, 0.99f, 0.99f, 0.99f, 0.99f, 0.99f, 0.99f, 0.99f, 0.99f, 0.99f,
                                    0.99f, 0.99f, 0.99f, 0.99f, 0.99f, 0.99f, 0.99f, 0.99f, 0.99f, 0.99f,
                                    0.99f, 0.99f, 0.99f, 0.99f, 0.99f, 0.99f, 0.99f, 0.99f, 0.99f, 0.99f,
                                    0.99f, 0.99f, 0.99f, 0.99f, 0.99f, 0.99f, 0.99f, 0.99f, 0.99f, 0.99f});
    TapBackdrop("ChestUI/Dimed");
    Step(3);
    platform::Random::ClearScript();
    EXPECT_FALSE(ChestShowing());
    for (const char* cell : {"Page/ShopCell01", "Page/ShopCell11", "Page/ShopCell21"}) EXPECT_EQ(CostOf(cell), "500");
    for (const char* cell : {"Page/ShopCell3", "Page/ShopCell4", "Page/ShopCell5"}) EXPECT_EQ(CostOf(cell), "400");

    struct Case {
        const char* name;
        int bagItems;
        int64_t gold;
        const char* toast;
    };
    for (const Case& c : {Case{"no gold", 1, 0, "金币不足"}, Case{"a full bag", 200, 1000000, "背包已满"}}) {
        SCOPED_TRACE(c.name);
        FillBagTo(std::min(c.bagItems, game::EquipController::BagCapacity));
        run().player().SetGold(c.gold);
        const int items = BagItems();
        Run(3);
        Press(std::string(kGoldCell) + "/Frame");
        EXPECT_TRUE(ToastShows(c.toast));
        EXPECT_EQ(BagItems(), items);
        EXPECT_EQ(run().player().Gold(), c.gold);
        EXPECT_FALSE(ChestShowing());
    }
}

TEST_F(ShopUITest, BuyTenStopsAtAFullBagAndShowsWhatWasBoughtInTheBestColour) {
    Open();
    FillBagTo(game::EquipController::BagCapacity - 3);
    run().player().SetGold(1000000);
    Press("btnGold10");
    EXPECT_TRUE(ToastShows("背包已满~"));
    EXPECT_EQ(BagItems(), game::EquipController::BagCapacity);
    EXPECT_TRUE(run().analytics->Sent("BuyEquip10", "Gold"));
    ASSERT_TRUE(ChestShowing());
    EXPECT_EQ(ChestCells(), 3);
    auto chests = Showing<ChestUI>();
    int best = 0;
    for (auto& item : chests->_equipVos) best = std::max(best, item->Color());
    const game::Color expected = game::EquipUtils::Color(best);
    EXPECT_EQ(chests->comps->Fx_LevelUp1->main.startColor, (platform::Color{expected.r, expected.g, expected.b, expected.a}));
    EXPECT_TRUE(chests->fx->isPlaying());

    // With the bag full, buy ten only says so.
    TapBackdrop("ChestUI/Dimed");
    Run(3);
    Press("btnGem10");
    EXPECT_TRUE(ToastShows("背包已满~"));
    EXPECT_FALSE(ChestShowing());
    EXPECT_FALSE(run().analytics->Sent("BuyEquip10", "Gem"));
}

TEST_F(ShopUITest, TheChestScreenGivenNoItemsShowsNothingAndSaysSo) {
    Open();
    platform::LogCapture log;
    game::UIManager::Instance().Show<ChestUI>({game::EquipList{}}).Forget();
    Step(5);
    EXPECT_EQ(ChestCells(), 0);
    EXPECT_FALSE(Showing<ChestUI>(1)->fx->isPlaying());
    EXPECT_TRUE(log.Contains("ChestUI: no items"));
}

}  // namespace
