#include <gtest/gtest.h>

#include "config/GameConfig.h"
#include "screens/equipment/EquipFloatUI.h"
#include "screens/equipment/EquipScreenFixture.h"

using game::EquipType;
using game::Original;

namespace screentest {
namespace {

// Rewarded videos switched off, so an unlock pays at once.
class WarehouseTest : public EquipScreenTest {
protected:
    void SetUp() override {
        EquipScreenTest::SetUp();
        game::GameConfig::Current().StartupAd = false;
    }
    void TearDown() override {
        EquipScreenTest::TearDown();
    }
    void OpenStore() {
        Tap("Bottom_Menu/btnStore");
        Run(0.3f);
    }
    void ConfirmUnlock() {
        Run(0.1f);
        ASSERT_EQ(TextOf("Alert/Popup/Text_Title"), "扩充仓库");
        Tap("Alert/Popup/Button_AD");
        Run(0.3f);
    }
};

TEST_F(WarehouseTest, ANewPlayerSeesTwoOpenRowsOfPageZeroAndMovesItemsInAndOut) {
    auto ring = Loot(EquipType::Ring, 1);
    auto shoe = Loot(EquipType::Shoe, 0);
    auto glove = run().PutInStore(game::test::ProgressionRun::EquipId(EquipType::Glove, 2));  // cell 0
    Open();
    OpenStore();
    EXPECT_EQ(TextOf("btnStore/Text_Store"), "关闭");
    EXPECT_FALSE(IsSeen(kHero));  // the worn-slot panel makes room
    EXPECT_EQ(TextOf("StoreBottom/StoreTotal"), "1/12");
    EXPECT_FALSE(IsSeen(Store(11) + "/Lock"));
    EXPECT_TRUE(IsSeen(Store(12) + "/Lock"));
    EXPECT_FALSE(IsSeen("page0/Lock"));
    EXPECT_TRUE(IsSeen("page1/Lock"));

    // Dragged onto an open cell it goes in; onto a locked one nothing moves.
    Drag(CellIn(Bag(ring->order)), Store(5));
    EXPECT_EQ(ring->original, Original::Store);
    EXPECT_EQ(ring->order, 5);
    EXPECT_TRUE(HoldsCell(Store(5)));
    EXPECT_EQ(TextOf("Bottom_Menu/BagTotal"), "1/24");
    const int shoeOrder = shoe->order;
    Drag(CellIn(Bag(shoeOrder)), Store(13));
    EXPECT_EQ(shoe->original, Original::Bag);

    // A bag item dropped on a warehouse item swaps lists with it, and both stay where they were
    // dropped after the popup closes, opens and the controller refreshes.
    Drag(CellIn(Bag(shoeOrder)), CellIn(Store(0)));
    EXPECT_EQ(shoe->original, Original::Store);
    EXPECT_EQ(shoe->order, 0);
    EXPECT_EQ(glove->original, Original::Bag);
    EXPECT_EQ(glove->order, shoeOrder);
    Tap("Bottom_Menu/btnStore");
    Run(0.3f);
    equip().RefreshEquipUI();
    OpenStore();
    EXPECT_TRUE(HoldsCell(Store(0)));
    EXPECT_TRUE(HoldsCell(Bag(shoeOrder)));
    EXPECT_EQ(equip()._storeEquips.size(), 2u);

    // The tip takes a warehouse item out to the lowest free bag cell, and puts a bag item in.
    Tap(CellIn(Store(5)));
    ASSERT_NE(Showing<game::EquipFloatUI>(), nullptr);
    Step(2);
    EXPECT_EQ(TextOf(std::string(kUsage) + "/buttonText"), "取出");
    Tap(kUsage);
    EXPECT_EQ(ring->original, Original::Bag);
    EXPECT_FALSE(HoldsCell(Store(5)));
    EXPECT_TRUE(HoldsCell(Bag(ring->order)));
    Run(0.3f);
    Tap(CellIn(Bag(ring->order)));
    Step(2);
    EXPECT_EQ(TextOf(std::string(kUsage) + "/buttonText"), "放入");
    Tap(kUsage);
    EXPECT_EQ(ring->original, Original::Store);
    EXPECT_EQ(ring->order, 1);
    EXPECT_TRUE(HoldsCell(Store(1)));
}

TEST_F(WarehouseTest, PagesOpenByUnlockedRowsAndItemsMoveBetweenThem) {
    equip()._unlockStoreRow = 4;  // page 0 full, page 1 closed
    auto sword = Loot(EquipType::Weapon, 0);
    Open();
    OpenStore();
    EXPECT_EQ(TextOf("StoreBottom/StoreTotal"), "0/24");
    EXPECT_FALSE(Seen("StoreBottom/btnPrev").back().interactable);

    // Page 1 is closed: its button offers a row; after it, page 1 opens and is shown.
    Tap("Pages/page1");
    ConfirmUnlock();
    EXPECT_EQ(equip()._unlockStoreRow, 5);
    EXPECT_EQ(TextOf("page1/Text_Page"), "2");
    EXPECT_FALSE(IsSeen("page1/Lock"));
    EXPECT_TRUE(Seen("StoreBottom/btnPrev").back().interactable);
    EXPECT_FALSE(IsSeen(Store(5) + "/Lock"));
    EXPECT_TRUE(IsSeen(Store(6) + "/Lock"));

    // An item dropped on page 1 takes that page's order; page 0 does not show it.
    Drag(CellIn(Bag(sword->order)), Store(2));
    EXPECT_EQ(sword->original, Original::Store);
    EXPECT_EQ(sword->order, 26);
    Tap("Pages/page0");
    EXPECT_FALSE(HoldsCell(Store(2)));
    Tap("Pages/page1");
    EXPECT_TRUE(HoldsCell(Store(2)));

    // Page 3 needs more rows than one unlock gives: the page stays and is drawn again.
    Tap("Pages/page3");
    ConfirmUnlock();
    EXPECT_EQ(equip()._unlockStoreRow, 6);
    EXPECT_TRUE(HoldsCell(Store(2)));
    EXPECT_TRUE(IsSeen("page3/Lock"));
}

TEST_F(WarehouseTest, PageTidyPutsEquipmentFirstAndPropsAfterIt) {
    auto weak = run().PutInStore(game::test::ProgressionRun::EquipId(EquipType::Helmet, 0));
    auto strong = run().PutInStore(game::test::ProgressionRun::EquipId(EquipType::Helmet, 3));
    weak->order = 1;
    strong->order = 5;
    auto& props = equip()._storeProps;
    props.push_back(equip().ConfigProp(1, Original::Store, 0, 3));
    props.push_back(equip().ConfigProp(1, Original::Store, 3, 4));
    equip().SyncStoreOrder(false);
    Open();
    OpenStore();
    Tap("StoreBottom/btnStoreTidy");
    EXPECT_EQ(strong->order, 0);  // higher colour first
    EXPECT_EQ(weak->order, 1);
    std::vector<int> propOrders{props[0]->order, props[1]->order};
    std::sort(propOrders.begin(), propOrders.end());
    EXPECT_EQ(propOrders, (std::vector<int>{2, 3}));
    for (int cell : {0, 1, 2, 3}) EXPECT_TRUE(HoldsCell(Store(cell))) << cell;
    EXPECT_FALSE(HoldsCell(Store(5)));
}

}  // namespace
}  // namespace screentest
