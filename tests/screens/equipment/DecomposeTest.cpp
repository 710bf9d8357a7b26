/*
 * Checks the two ways equipment turns into gems: picking items by hand in the page's decompose
 * mode, and the colour ticks with their on/off switch in the settings popup. The tests tap drawn
 * elements, then compare the gem count with one taken beforehand and look items up in the bag.
 * Loot order matters: items looted before the page opens are drawn in its grid, and items looted
 * while the switch is on can skip the bag.
 */
#include <gtest/gtest.h>

#include "framework/core/Port.h"
#include "screens/equipment/DecomposeSettingUI.h"
#include "screens/equipment/EquipScreenFixture.h"
#include "screens/hall/SettingPopupsPort.h"
#include "shell/setting/SettingUI.h"

using game::EquipType;

namespace screentest {
namespace {

// Worth in gems, half of (colour x 200 + level / 10 x 30 + 200): the common helmet (level 10)
// 115, the fine glove (level 15) 215, the rare necklace and ring (level 20) 330.
constexpr int kCommon = 115, kFine = 215, kRare = 330;

class DecomposeTest : public EquipScreenTest {
protected:
    int Gems() { return run().player().Gem(); }
    // Shows the popup straight through the UI manager, without a button on the page. The result of
    // Show is dropped, so the popup is looked up afterwards, and two steps pass before the caller
    // taps it.
    std::shared_ptr<game::DecomposeSettingUI> OpenSettings() {
        game::UIManager::Instance().Show<game::DecomposeSettingUI>().Forget();
        auto popup = Showing<game::DecomposeSettingUI>();
        Step(2);
        return popup;
    }
    // Finds this very item by pointer, so another of the same type and colour does not count.
    bool InBag(const game::EquipVoPtr& item) {
        const auto& bag = equip().BagEquips();
        return std::find(bag.begin(), bag.end(), item) != bag.end();
    }
};

TEST_F(DecomposeTest, PickedItemsAreDecomposedIntoTheirWorthAndLockedOnesNever) {
    auto common = Loot(EquipType::Helmet, 0);
    auto locked = Loot(EquipType::Glove, 1);
    auto rare = Loot(EquipType::Necklace, 2);
    locked->locked = true;
    auto ui = Open();
    const int gems = Gems();

    Tap("Bottom_Menu/btnDecompose");
    EXPECT_TRUE(IsSeen("Bottom_Menu2/Worth"));
    EXPECT_EQ(TextOf("Bottom_Menu2/Worth"), "0");
    EXPECT_FALSE(IsSeen("Bottom_Menu/btnTidy"));

    // A locked item cannot be picked; select-all takes every other one.
    Tap(CellIn(Bag(locked->order)));
    Run(0.2f);
    EXPECT_TRUE(TextShown("请先解锁装备~"));
    EXPECT_FALSE(IsSeen(CellIn(Bag(locked->order)) + "/Selected"));
    Tap("Bottom_Menu2/CheckAll");
    EXPECT_TRUE(ui->comps->CheckAll->isOn());
    // 115 + 330 = 445: the locked glove's 215 stays out.
    EXPECT_EQ(TextOf("Bottom_Menu2/Worth"), std::to_string(kCommon + kRare));
    EXPECT_FALSE(IsSeen(CellIn(Bag(locked->order)) + "/Selected"));

    // Deselecting one turns select-all off and keeps the other.
    Tap(CellIn(Bag(common->order)));
    EXPECT_EQ(TextOf("Bottom_Menu2/Worth"), std::to_string(kRare));
    EXPECT_FALSE(ui->comps->CheckAll->isOn());
    EXPECT_TRUE(IsSeen(CellIn(Bag(rare->order)) + "/Selected"));

    Run(0.3f);
    Tap("Bottom_Menu2/btnDecomposeOk");
    Run(0.2f);
    EXPECT_EQ(Gems(), gems + kRare);
    EXPECT_TRUE(TextShown("获得钻石" + std::to_string(kRare)));
    EXPECT_FALSE(InBag(rare));
    EXPECT_TRUE(InBag(common));
    EXPECT_TRUE(InBag(locked));
    EXPECT_EQ(TextOf("Bottom_Menu2/Worth"), "0");
    EXPECT_EQ(ui->comps->BagTotal->text, "2/24");  // under the hidden first menu
    auto task = run().tasks().GetTaskVo(8);
    // Stops here on a missing task, as the next line reads through the pointer.
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->Progress, 1);

    // Confirming with nothing selected grants nothing; leaving the mode clears it.
    Run(0.3f);
    Tap("Bottom_Menu2/btnDecomposeOk");
    EXPECT_EQ(Gems(), gems + kRare);
    Run(0.3f);
    Tap("Bottom_Menu2/btnDecomposeCancel");
    EXPECT_TRUE(IsSeen("Bottom_Menu/btnTidy"));
    EXPECT_FALSE(IsSeen("Bottom_Menu2/Worth"));
}

TEST_F(DecomposeTest, SwitchingOnDecomposesTheTickedColoursEvenOfItemsLootedSinceTheGridWasDrawn) {
    auto common = Loot(EquipType::Helmet, 0);
    auto lockedFine = Loot(EquipType::Shoe, 1);
    auto rare = Loot(EquipType::Ring, 2);
    lockedFine->locked = true;
    Open();
    auto late = Loot(EquipType::Glove, 1);  // bought in the shop: in the bag, not yet drawn
    const int gems = Gems();

    // A new player: nothing ticked, automatic decomposition off.
    auto popup = OpenSettings();
    ASSERT_NE(popup, nullptr);
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(popup->colorCheckToggles[i]->isOn()) << i;
    EXPECT_TRUE(IsSeen("Popup/BtnStartup"));
    EXPECT_FALSE(IsSeen("Popup/BtnShutdown"));

    Tap("Popup/ToggleColor0");
    Tap("Popup/ToggleColor1");
    EXPECT_EQ(Gems(), gems);  // ticking alone changes nothing
    Tap("Popup/BtnStartup");
    Run(0.2f);
    // 115 + 215 = 330, the helmet and the late glove. The untouched ring is worth 330 too, so the
    // bag checks below are what tell the two outcomes apart.
    EXPECT_EQ(Gems(), gems + kCommon + kFine);
    EXPECT_TRUE(TextShown("分解装备，获得钻石" + std::to_string(kCommon + kFine)));
    EXPECT_FALSE(InBag(common));
    EXPECT_FALSE(InBag(late));
    // Its colour is ticked, but the lock keeps it; the ring is unlocked, but colour 2 is not
    // ticked.
    EXPECT_TRUE(InBag(lockedFine));
    EXPECT_TRUE(InBag(rare));
    EXPECT_TRUE(IsSeen("Popup/BtnShutdown"));
    Tap("Popup/Button_Close");
    EXPECT_FALSE(popup->isShowing());

    // Saved and loaded: the ticks and the switch come back after a restart.
    run().Restart();
    // One flag per colour, at the colour's index.
    EXPECT_EQ(run().equip().ColorCheckList(), (std::vector<bool>{true, true, false, false, false}));
    EXPECT_TRUE(run().equip().AutoDecompose());
}

TEST_F(DecomposeTest, ClosingAfterSwitchingOffKeepsTheTicksAndSavesOff) {
    // Saved before the loot, since the switch acts on an item as it is looted.
    equip().SaveAutoDecomposeSetting({false, false, true, false, false}, true);
    auto rare = Loot(EquipType::Ring, 2);  // looted while on: straight into gems
    EXPECT_FALSE(InBag(rare));
    Open();
    auto popup = OpenSettings();
    EXPECT_TRUE(popup->colorCheckToggles[2]->isOn());
    EXPECT_TRUE(IsSeen("Popup/BtnShutdown"));
    Tap("Popup/BtnShutdown");
    // Ticked while the switch is already off: the list checked below still gains colour 4 beside
    // the earlier 2.
    Tap("Popup/ToggleColor4");
    TapBackdrop("DecomposeSettingUI/Dimed");
    EXPECT_FALSE(popup->isShowing());
    EXPECT_EQ(equip().ColorCheckList(), (std::vector<bool>{false, false, true, false, true}));
    EXPECT_FALSE(equip().AutoDecompose());
    // Colour 2 is still ticked, so only the switch being off keeps this ring in the bag.
    auto kept = Loot(EquipType::Ring, 2);
    EXPECT_TRUE(InBag(kept));
}

TEST_F(DecomposeTest, TheSettingsPopupsButtonOpensTheSettings) {
    // EquipScreenTest::SetUp itself installs just the ProgressionScreens port, so this test adds
    // its own before showing the popup and removes it at the end.
    game::Port<game::SettingPopups>::Install(std::make_shared<game::SettingPopupsPort>());
    game::UIManager::Instance().Show<game::SettingUI>().Forget();
    ASSERT_NE(Showing<game::SettingUI>(), nullptr);
    Step(2);
    Tap("Content/Button_DecomposeSetting");
    EXPECT_NE(Showing<game::DecomposeSettingUI>(), nullptr);
    game::Port<game::SettingPopups>::Uninstall();
}

}  // namespace
}  // namespace screentest
