/*
 * Checks that equipment, props and the wallet survive a restart, including a kill straight after
 * an item moves and a store file with damaged records. Tests change the inventory through the
 * controller or write the store file themselves, then call Restart to load everything again from
 * what was stored. Items live in the bag and warehouse lists while worn ones sit inside the player
 * record, so a move has to reach both places together. Records that can't be loaded are kept aside
 * and written back with the next save.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "progression/save/SaveConsts.h"
#include "progression/save/SaveManager.h"
#include "support/ProgressionFixture.h"

namespace game {
namespace {

using InventoryPersistenceTest = test::ProgressionFixture;

// What identifies an item across a save: row, place, slot, seed, rolls and the values they give.
nlohmann::json Fingerprint(const EquipList& items) {
    // The record holds the seed but the factors are rolled again at load, so score, attack and
    // factors are added here to show that the reroll gives the same item. The items must already
    // have their factors, as the dictionary is dereferenced unchecked.
    nlohmann::json out = nlohmann::json::array();
    for (const auto& item : items) {
        nlohmann::json entry = *item;
        entry["score"] = item->Score();
        entry["attack"] = item->Attack();
        entry["factors"] = nlohmann::json::array();
        for (const auto& [type, factor] : *item->attrFactorsDict)
            entry["factors"].push_back({ToInt(type), factor});
        out.push_back(entry);
    }
    return out;
}

nlohmann::json Fingerprint(const PropList& stacks) {
    // A stack has nothing to roll, so its stored record is enough to compare.
    nlohmann::json out = nlohmann::json::array();
    for (const auto& stack : stacks) out.push_back(*stack);
    return out;
}

nlohmann::json StoreKey(std::string_view key) {
    // A missing key comes back as JSON null, so comparisons fail normally instead of reading an
    // empty optional.
    return SaveManager::Instance().Load<nlohmann::json>(key, SaveType::Store).value_or(nullptr);
}

TEST_F(InventoryPersistenceTest, AFullInventoryComesBackAsItWasSaved) {
    // Fills the bag's 24 slots exactly, with varied types, colours and seeds.
    for (int i = 0; i < 24; ++i) LootInBag(EquipId(static_cast<EquipType>(i % 8), i % 5), 3000 + i);
    equip().SyncUnlockStoreRow(3);
    for (int i = 0; i < 10; ++i) PutInStore(EquipId(static_cast<EquipType>(i % 8), 4 - i % 5), 4000 + i);
    for (int id : {1, 2, 3, 11, 21, 99}) equip().LootProp(id, id + 1, false);
    equip()._storeProps.push_back(equip().ConfigProp(24, Original::Store, equip().AssignStoreOrder(), 9));
    equip().SyncStoreOrder(false);
    auto ring = LootInBag(EquipId(EquipType::Ring, 3), 0);  // a 25th item: the bag is full
    // An item that finds no slot still joins the list, with order -1. It is removed again so that
    // the counts at the end hold.
    EXPECT_EQ(ring->order, -1);
    equip().BagEquips().pop_back();
    // The seventh and the first item have different types, so the second wear does not replace the
    // first and two end up worn.
    equip().DressEquip(equip().BagEquips()[6], 0, false);
    equip().DressEquip(equip().BagEquips()[0], 0, false);
    equip().SaveAutoDecomposeSetting({true, true, false, false, false}, true);
    equip().Save();

    // The snapshots are copies, taken as JSON before the restart, so they don't depend on objects
    // that the load replaces.
    const auto bag = Fingerprint(equip().BagEquips());
    const auto worn = Fingerprint(equip().DressEquips());
    const auto store = Fingerprint(equip()._storeEquips);
    const auto bagProps = Fingerprint(equip()._bagProps);
    const auto storeProps = Fingerprint(equip()._storeProps);
    const auto storeOrders = equip()._storeUsedOrders;
    const int gems = player().Gem();
    Restart();

    EXPECT_EQ(Fingerprint(equip().BagEquips()), bag);
    EXPECT_EQ(Fingerprint(equip().DressEquips()), worn);
    EXPECT_EQ(Fingerprint(equip()._storeEquips), store);
    EXPECT_EQ(Fingerprint(equip()._bagProps), bagProps);
    EXPECT_EQ(Fingerprint(equip()._storeProps), storeProps);
    EXPECT_EQ(equip()._storeUsedOrders, storeOrders);
    EXPECT_EQ(equip()._unlockStoreRow, 3);
    EXPECT_TRUE(equip().AutoDecompose());
    EXPECT_EQ(equip().ColorCheckList(), (std::vector<bool>{true, true, false, false, false}));
    EXPECT_EQ(player().Gem(), gems);
    // 24 looted items less the 2 now worn.
    EXPECT_EQ(equip().BagEquips().size(), 22u);
    EXPECT_EQ(equip().DressEquips().size(), 2u);
}

TEST_F(InventoryPersistenceTest, SaveBeforeLoadWritesNothing) {
    Restart();
    // This controller has never loaded anything. If it could save, its empty lists would overwrite
    // the player's stored items.
    auto fresh = std::make_shared<EquipController>();
    fresh->Save();
    fresh->SaveBag();
    EXPECT_FALSE(SaveManager::Instance().Load<nlohmann::json>(SaveConsts::BagEquips, SaveType::Store));
}

// A store file as an earlier run (or a damaged one) left it, written straight to disk.
void WriteStoreFile(const nlohmann::json& bag, const nlohmann::json& store, const nlohmann::json& storeOrders,
                    const nlohmann::json& bagProps = nlohmann::json::array()) {
    auto& save = SaveManager::Instance();
    save.Save(SaveConsts::BagEquips, bag, SaveType::Store, false);
    save.Save(SaveConsts::StoreEquips, store, SaveType::Store, false);
    save.Save(SaveConsts::StoreUsedOrders, storeOrders, SaveType::Store, false);
    // The bag's used slots are always written as just 3, whatever the items say, so a load that
    // trusted this list would show up in the tests.
    save.Save(SaveConsts::BagUsedOrders, nlohmann::json::array({3}), SaveType::Store, false);
    // This call asks for the write to disk, so it has to stay after the others.
    save.Save(SaveConsts::BagProps, bagProps, SaveType::Store, true);
}

nlohmann::json Record(int id, int order, Original place, int seed) {
    EquipVo item;
    // Other fields keep their defaults; a test that needs rolled affixes adds them to the JSON
    // itself.
    item.id = id;
    item.order = order;
    item.original = place;
    item.seed = seed;
    return item;
}

TEST_F(InventoryPersistenceTest, DuplicateSlotsAreRepairedAtLoadAndTheWarehouseListIsRebuilt) {
    WriteStoreFile({Record(100, 3, Original::Bag, 1100), Record(101, 3, Original::Bag, 1101),
                    Record(102, 1, Original::Bag, 1102), Record(103, 30, Original::Bag, 1103)},
                   {Record(110, 2, Original::Store, 1110), Record(111, 2, Original::Store, 1111)},
                   nlohmann::json::array({0, 1, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    // Capturing has to begin before the restart, because the repairs are logged during the load.
    platform::LogCapture log;
    Restart();

    const auto& bag = equip().BagEquips();
    ASSERT_EQ(bag.size(), 4u);
    // The first holder of a slot keeps it: item 100 stays in 3, and item 101, which also claims 3,
    // has to move.
    EXPECT_EQ(bag[0]->order, 3);
    EXPECT_EQ(bag[1]->order, 0);  // the lowest free slot
    EXPECT_EQ(bag[2]->order, 1);
    EXPECT_EQ(bag[3]->order, 30);  // out of range: logged and left
    // The list follows the order of the items, not of the slots, and includes the 30 that is out
    // of range.
    EXPECT_EQ(equip()._bagUsedOrders, (std::vector<int>{3, 0, 1, 30}));
    EXPECT_TRUE(log.Contains("装备order重复处理，id: 101"));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "装备order有问题，超过背包数了. id: 103 order: 30"));

    // The stale warehouse list said 12 of 12 slots were used; the items hold two, now in 2 and 0.
    EXPECT_EQ(equip()._storeEquips[1]->order, 0);
    EXPECT_EQ(equip()._storeUsedOrders, (std::vector<int>{2, 0}));
    // With slots 0 and 2 taken, 1 is the lowest one free.
    EXPECT_EQ(equip().AssignStoreOrder(), 1);
}

TEST_F(InventoryPersistenceTest, RecordsThatCannotBeRebuiltAreSkippedAndWrittenBackUnchanged) {
    // The extra field shows that a record is written back whole, even the parts this code doesn't
    // know.
    const nlohmann::json unknownItem = {
        {"id", 99999}, {"order", 5}, {"original", 1}, {"seed", 7}, {"future", "kept"}};
    const nlohmann::json badAffix = Record(100, 6, Original::Bag, 1);
    nlohmann::json badAffixRecord = badAffix;
    // Row 100 exists, so this record fails on its main attribute alone. The flag marks the affixes
    // as already rolled, so the stored 77 would be used rather than replaced by a new roll.
    badAffixRecord["MainAttrType"] = 77;
    badAffixRecord["IsAffixGenerated"] = true;
    const nlohmann::json unknownProp = {{"id", 4242}, {"order", 2}, {"count", 9}, {"original", 1}};
    WriteStoreFile({Record(100, 0, Original::Bag, 1100), unknownItem, badAffixRecord},
                   nlohmann::json::array(), nlohmann::json::array(), nlohmann::json::array({unknownProp}));
    // A worn item whose row is gone, inside the player record.
    player().RoleVo->DressEquips.clear();
    // Saves a valid player record to serve as a base, into which the bad worn items are then
    // placed.
    equip().Save();
    auto stored = StoreKey(SaveConsts::PlayerVo);
    const nlohmann::json unknownWorn = {{"id", 88888}, {"order", 0}, {"original", 2}, {"seed", 3}};
    nlohmann::json wornBadAffix = Record(EquipId(EquipType::Ring, 1), 5, Original::Dress, 4);
    wornBadAffix["IsAffixGenerated"] = true;
    wornBadAffix["MainAttrType"] = 99;
    stored["RoleVo"]["DressEquips"] = nlohmann::json::array({unknownWorn, wornBadAffix});
    SaveManager::Instance().Save(SaveConsts::PlayerVo, stored, SaveType::Store, true);
    // The save above rewrote the item lists from memory, so the damaged ones have to be put back
    // before the restart.
    WriteStoreFile({Record(100, 0, Original::Bag, 1100), unknownItem, badAffixRecord},
                   nlohmann::json::array(), nlohmann::json::array(), nlohmann::json::array({unknownProp}));

    platform::LogCapture log;
    Restart();
    EXPECT_EQ(equip().BagEquips().size(), 1u);
    EXPECT_TRUE(equip()._bagProps.empty());
    EXPECT_TRUE(equip().DressEquips().empty());
    // One error per skipped record: two from the bag, one prop and two worn items.
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 5u);
    EXPECT_TRUE(log.Contains("no equipment row 99999"));
    EXPECT_TRUE(log.Contains("no prop row 4242"));

    // A real change between load and save: the kept records must survive beside new items, not
    // only in an untouched file.
    LootInBag(EquipId(EquipType::Ring, 1));
    equip().Save();
    const auto bag = StoreKey(SaveConsts::BagEquips);
    // The two live items, row 100 and the new ring, come first; the two records kept aside follow
    // them in their old order.
    ASSERT_EQ(bag.size(), 4u);
    EXPECT_EQ(bag[2], unknownItem);
    EXPECT_EQ(bag[3], badAffixRecord);
    EXPECT_EQ(StoreKey(SaveConsts::BagProps), nlohmann::json::array({unknownProp}));
    EXPECT_EQ(StoreKey(SaveConsts::PlayerVo)["RoleVo"]["DressEquips"], nlohmann::json::array({unknownWorn, wornBadAffix}));
}

TEST_F(InventoryPersistenceTest, AKillAfterWearingNeitherDuplicatesNorLosesAnItem) {
    struct Case {
        const char* what;
        bool ringWorn;
    };
    for (const Case& c : {Case{"into an empty slot", false}, Case{"swapping the worn ring", true}}) {
        // Both cases share one fixture, so the items of the first are cleared and the empty state
        // saved before the second begins.
        player().RoleVo->DressEquips.clear();
        equip().BagEquips().clear();
        equip().Save();
        EquipVoPtr oldRing;
        if (c.ringWorn) {
            oldRing = LootInBag(EquipId(EquipType::Ring, 0), 5150);
            equip().DressEquip(oldRing, 5, false);
        }
        LootInBag(EquipId(EquipType::Helmet, 0), 5100);
        auto ring = LootInBag(EquipId(EquipType::Ring, 2), 5152);
        // Read while the ring is still in the bag, since the old ring is expected to take over
        // exactly this slot.
        const int ringSlot = ring->order;
        // Nothing else saves before the restart, so this call must itself store both the bag and
        // the worn list. With only one of them stored, the ring would come back twice or not at
        // all.
        equip().DressEquip(ring, 5, false);
        Restart();  // killed: nothing saved after the wear

        const auto& worn = equip().DressEquips();
        const auto& bag = equip().BagEquips();
        auto count = [](const EquipList& items, int seed) {
            // Items are told apart by seed, because the restart creates new objects and old
            // pointers no longer match.
            return std::count_if(items.begin(), items.end(),
                                 [seed](const auto& item) { return item->seed == seed; });
        };
        EXPECT_EQ(count(worn, 5152), 1) << c.what;
        EXPECT_EQ(count(bag, 5152), 0) << c.what;
        EXPECT_EQ(worn.size(), 1u) << c.what;
        EXPECT_EQ(count(bag, 5150), c.ringWorn ? 1 : 0) << c.what;
        // The helmet is there in both cases, and the old ring joins it only after a swap.
        EXPECT_EQ(bag.size(), c.ringWorn ? 2u : 1u) << c.what;
        if (c.ringWorn) {
            auto old =
                std::find_if(bag.begin(), bag.end(), [](const auto& item) { return item->seed == 5150; });
            EXPECT_EQ((*old)->order, ringSlot) << c.what;
            EXPECT_EQ((*old)->original, Original::Bag) << c.what;
        }
    }
}

TEST_F(InventoryPersistenceTest, AKillAfterTakingOffKeepsTheItemOnceInTheBag) {
    auto helmet = LootInBag(EquipId(EquipType::Helmet, 2), 5200);
    equip().DressEquip(helmet, 0, false);
    // The helmet goes to slot 7 rather than the first free one, so the order checked below shows
    // that the chosen slot was stored too.
    equip().UndressEquip(EquipType::Helmet, 7, false);
    Restart();  // killed: the record was not saved on its own after the take-off
    EXPECT_TRUE(equip().DressEquips().empty());
    ASSERT_EQ(equip().BagEquips().size(), 1u);
    EXPECT_EQ(equip().BagEquips()[0]->seed, 5200);
    EXPECT_EQ(equip().BagEquips()[0]->order, 7);
}

TEST_F(InventoryPersistenceTest, EveryStoreWriteCarriesTheRecordAndTheLists) {
    LootInBag(EquipId(EquipType::Shoe, 1));
    player().AddGem(777);           // in memory only
    equip().SyncUnlockStoreRow(4);  // any write of the store file takes the wallet with it
    Restart();
    // The fixture's player starts with 1000 gems; the 777 can get here only if the write for the
    // unlocked row took the player record along.
    EXPECT_EQ(player().Gem(), 1000 + 777);
    // The shoe was never saved explicitly either, so the same write must have carried the bag
    // list.
    EXPECT_EQ(equip().BagEquips().size(), 1u);
    EXPECT_EQ(equip()._unlockStoreRow, 4);
}

}  // namespace
}  // namespace game
