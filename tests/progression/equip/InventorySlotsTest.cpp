/*
 * Exercises how the equipment controller hands out bag and warehouse slots and keeps them
 * consistent through looting, moving, merging and tidying. Items hold their own slot in order, and
 * the used-order lists mirror those slots, so the tests that push items straight into a list call
 * a Sync method before relying on the mirror. Allocation reads the occupied slots and answers with
 * the lowest free one or -1. The moves must then update three things together: the item's
 * original, its order, and the list that holds it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "support/ProgressionFixture.h"

namespace game {
namespace {

using InventorySlotsTest = test::ProgressionFixture;

constexpr int CommonHelmet = 100;
constexpr int LegendHelmet = 104;
constexpr int ForgeStone = 1;  // prop type 0, colour 0
constexpr int Ore = 22;        // prop type 1, colour 2

// Takes its argument by value, so the controller's own list is not reordered by a check. Used
// slots follow item order, such as {2, 0}, and only their contents matter here.
std::vector<int> Sorted(std::vector<int> values) {
    std::sort(values.begin(), values.end());
    return values;
}

// AssignBagOrder rebuilds the used list from the items, which is why no Sync call is needed after
// the direct pushes. It also reserves nothing: for {0, 1, 3} it returns 2, yet the used list still
// holds just 0, 1 and 3. A caller has to place the item before asking again, or it gets the same
// slot twice.
TEST_F(InventorySlotsTest, AllocatorsTakeTheLowestFreeSlotAndRefuseWhenFull) {
    struct Case {
        const char* what;
        std::vector<int> bagSlots;
        int expected;
    };
    const Case cases[] = {
        {"empty bag", {}, 0},
        {"a gap", {0, 1, 3}, 2},
        {"slots out of list order", {2, 0}, 1},
        {"23 taken",
         [] {
             std::vector<int> slots;
             // Starts at 1 so that slot 0 is the one gap among the 24.
             for (int i = 1; i < 24; ++i) slots.push_back(i);
             return slots;
         }(),
         0},
    };
    for (const Case& c : cases) {
        equip().BagEquips().clear();
        for (int slot : c.bagSlots)
            equip().BagEquips().push_back(equip().ConfigEquip(CommonHelmet, Original::Bag, slot, 1));
        EXPECT_EQ(equip().AssignBagOrder(), c.expected) << c.what;
        EXPECT_EQ(Sorted(equip()._bagUsedOrders), Sorted(c.bagSlots)) << c.what;
    }
}

TEST_F(InventorySlotsTest, FullBagAndFullWarehouseAreRefused) {
    for (int i = 0; i < 24; ++i) LootInBag(CommonHelmet, 1000 + i);
    // Equipment and props fill separate sets of 24 slots, so the 24 helmets leave room for props.
    // These 24 loots cycle through ids 1 to 5 and stack into five piles in slots 0 to 4; the 19
    // ore piles added next take slots 5 to 23.
    for (int i = 0; i < 24; ++i) ASSERT_TRUE(equip().LootProp(ForgeStone + (i % 5), 1, false)) << i;
    for (int i = 0; i < 19; ++i)
        equip()._bagProps.push_back(equip().ConfigProp(Ore, Original::Bag, 5 + i, 1));
    // The ore piles bypassed LootProp, so the used slots have to be rebuilt from the items before
    // the bag counts as full.
    equip().SyncBagOrder(false);

    EXPECT_EQ(equip().AssignBagOrder(), -1);
    EXPECT_FALSE(equip().HasBagSpaceEnough(1));
    EXPECT_TRUE(equip().HasBagSpaceEnough(0));
    EXPECT_FALSE(equip().LootEquip(CommonHelmet, false));
    EXPECT_EQ(equip().BagEquips().size(), 24u);
    EXPECT_EQ(equip().AssignPropBagOrder(), -1);
    // Ore + 1 is an id the bag does not hold, so it needs a slot of its own and cannot stack.
    EXPECT_FALSE(equip().LootProp(Ore + 1, 1, false));
    // One message comes from LootEquip and one from LootProp. The allocators and HasBagSpaceEnough
    // report a full bag through their results alone.
    EXPECT_EQ(toasts->shown, (std::vector<std::string>{"背包已满", "背包已满"}));
    // A prop already held still stacks in a full bag.
    EXPECT_TRUE(equip().LootProp(ForgeStone, 3, false));

    for (int i = 0; i < 12; ++i) PutInStore(CommonHelmet, 2000 + i);
    EXPECT_EQ(equip().AssignStoreOrder(), -1);
    // Twelve items exhaust the warehouse as first unlocked. Raising the unlocked row count makes
    // slot 12 the next one without moving anything already stored.
    equip().SyncUnlockStoreRow(3);
    EXPECT_EQ(equip().AssignStoreOrder(), 12);
}

TEST_F(InventorySlotsTest, MovesBetweenBagAndWarehouse) {
    struct Case {
        const char* what;
        bool toStore;
        bool occupied;
    };
    for (const Case& c :
         {Case{"bag to free warehouse slot", true, false}, Case{"bag onto warehouse item", true, true},
          Case{"warehouse to free bag slot", false, false}, Case{"warehouse onto bag item", false, true}}) {
        equip().BagEquips().clear();
        equip()._storeEquips.clear();
        auto inBag = equip().ConfigEquip(CommonHelmet, Original::Bag, 4, 11);
        auto inStore = equip().ConfigEquip(LegendHelmet, Original::Store, 7, 12);
        equip().BagEquips().push_back(inBag);
        equip()._storeEquips.push_back(inStore);
        equip().SyncAllOrder(false);
        // The bag item starts in slot 4 and the warehouse item in slot 7, so an occupied target is
        // the other item's slot, and 9 is free on both sides.
        const int target = c.occupied ? (c.toStore ? 7 : 4) : 9;
        auto moved = c.toStore ? inBag : inStore;
        auto other = c.toStore ? inStore : inBag;
        if (c.toStore)
            equip().Bag2Store(moved, target);
        else
            equip().Store2Bag(moved, target);

        EXPECT_EQ(moved->original, c.toStore ? Original::Store : Original::Bag) << c.what;
        EXPECT_EQ(moved->order, target) << c.what;
        if (c.occupied) {
            EXPECT_EQ(other->original, c.toStore ? Original::Bag : Original::Store) << c.what;
            // The displaced item takes the slot the moved one left: a move from bag slot 4 onto
            // warehouse slot 7 sends the warehouse item to bag slot 4.
            EXPECT_EQ(other->order, c.toStore ? 4 : 7) << c.what;
        }
        for (const auto& item : equip().BagEquips()) EXPECT_EQ(item->original, Original::Bag) << c.what;
        for (const auto& item : equip()._storeEquips) EXPECT_EQ(item->original, Original::Store) << c.what;
        EXPECT_EQ(equip().BagEquips().size() + equip()._storeEquips.size(), 2u) << c.what;
        // Matching sizes catch a slot that stays marked as used after its item has left, or an
        // arrival that was not recorded.
        EXPECT_EQ(equip()._bagUsedOrders.size(), equip().BagEquips().size()) << c.what;
        EXPECT_EQ(equip()._storeUsedOrders.size(), equip()._storeEquips.size()) << c.what;
    }
    // Progress adds up over the four cases, and only the two moves into the warehouse count,
    // whether the target was free or occupied.
    EXPECT_EQ(tasks().GetTaskVo(7)->Progress, 2);
}

TEST_F(InventorySlotsTest, PropStacksMoveSwapAndMerge) {
    auto stones = equip().ConfigProp(ForgeStone, Original::Bag, 0, 4);
    auto ore = equip().ConfigProp(Ore, Original::Bag, 1, 2);
    auto stored = equip().ConfigProp(ForgeStone, Original::Store, 3, 6);
    equip()._bagProps = {stones, ore};
    equip()._storeProps = {stored};
    equip().SyncAllOrder(false);

    equip().Bag2Store(ore, 3);  // onto the stored stack: the two swap
    EXPECT_EQ(ore->original, Original::Store);
    EXPECT_EQ(ore->order, 3);
    EXPECT_EQ(stored->original, Original::Bag);
    EXPECT_EQ(stored->order, 1);
    EXPECT_TRUE(analytics->Sent("PutInStore"));
    EXPECT_EQ(tasks().GetTaskVo(7)->Progress, 1);

    equip().MergePropVo(stones, stored);  // bag into bag
    // The first argument keeps the sum, 4 + 6 = 10, and the second is removed from its list. Its
    // slot 1 is released too, which leaves only slot 0 in use.
    EXPECT_EQ(stones->count, 10);
    EXPECT_EQ(equip()._bagProps, (PropList{stones}));
    EXPECT_EQ(equip()._bagPropUsedOrders, (std::vector<int>{0}));

    auto moreOre = equip().ConfigProp(Ore, Original::Bag, 5, 1);
    equip()._bagProps.push_back(moreOre);
    equip().MergePropVo(moreOre, ore);  // warehouse into bag: the warehouse slot is freed
    EXPECT_EQ(moreOre->count, 3);
    EXPECT_TRUE(equip()._storeProps.empty());
    EXPECT_TRUE(equip()._storeUsedOrders.empty());

    // Taking the full count of 3 brings the stack to zero, which removes it from the bag rather
    // than leaving an empty stack.
    equip().MinsPropVoCount(moreOre, 3);
    EXPECT_EQ(equip()._bagProps, (PropList{stones}));
}

TEST_F(InventorySlotsTest, TidyOrdersTheRangeAndRenumbersIt) {
    struct Item {
        int id;
        int order;
        int passiveLv;
    };
    struct Case {
        const char* what;
        std::vector<Item> items;
        int start, end;
        // Sort changes only each item's order and leaves the list's sequence alone, so results can
        // be matched by index. {1, 0} means the first item ends in slot 1 and the second in slot
        // 0.
        std::vector<int> expectedOrders;  // by item, in the case's order
        int renumbered;
    };
    const int gloveCommon = EquipId(EquipType::Glove, 0);
    const Case cases[] = {
        {"legendary before common", {{CommonHelmet, 2, 0}, {LegendHelmet, 5, 0}}, 0, 24, {1, 0}, 2},
        {"higher passive level first", {{LegendHelmet, 3, 1}, {LegendHelmet, 8, 3}}, 0, 24, {1, 0}, 2},
        {"lower slot type first", {{gloveCommon, 0, 0}, {CommonHelmet, 6, 0}}, 0, 24, {1, 0}, 2},
        {"outside the range keeps its slot",
         {{CommonHelmet, 25, 0}, {LegendHelmet, 30, 0}, {CommonHelmet, 2, 0}},
         24,
         48,
         {25, 24, 2},
         2},
    };
    for (const Case& c : cases) {
        EquipList items;
        for (const Item& entry : c.items) {
            auto item = equip().ConfigEquip(entry.id, Original::Bag, entry.order, 5);
            // Set after ConfigEquip so that the case's level replaces whatever the configuration
            // gave the item.
            item->PassiveSkillLv = entry.passiveLv;
            items.push_back(item);
        }
        EXPECT_EQ(EquipController::Sort(items, c.start, c.end), c.renumbered) << c.what;
        for (size_t i = 0; i < items.size(); ++i)
            EXPECT_EQ(items[i]->order, c.expectedOrders[i]) << c.what << " " << i;
    }

    PropList stacks{equip().ConfigProp(Ore, Original::Bag, 0, 1), equip().ConfigProp(2, Original::Bag, 1, 1),
                    equip().ConfigProp(ForgeStone, Original::Bag, 2, 1),
                    equip().ConfigProp(21, Original::Bag, 3, 1)};
    // The result counts the stacks within the range, not those that moved: the last stack starts
    // and ends in slot 3 and is still one of the 4.
    EXPECT_EQ(EquipController::Sort(stacks, 0, 24), 4);
    // Type 0 (forge stones) first, higher colour first: stone colour 1, stone colour 0, ore colour 2, ore
    // colour 1.
    EXPECT_EQ(stacks[1]->order, 0);
    EXPECT_EQ(stacks[2]->order, 1);
    EXPECT_EQ(stacks[0]->order, 2);
    EXPECT_EQ(stacks[3]->order, 3);
}

}  // namespace
}  // namespace game
