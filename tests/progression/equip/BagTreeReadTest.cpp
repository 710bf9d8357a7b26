// The item lists of a store file are read straight from the parsed file, not built as JSON first:
// every record, plain or hostile, must load as the general reader loads it (same items, same
// repairs noted, same records held back and written back), and keep what a later version wrote.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "progression/equip/StoredItems.h"
#include "progression/save/SaveConsts.h"
#include "progression/save/SaveManager.h"
#include "support/ProgressionFixture.h"

namespace game {
namespace {
using Json = nlohmann::json;

using BagTreeReadTest = test::ProgressionFixture;

Json Stored(const EquipList& items) {
    Json out = Json::array();
    for (const auto& item : items) out.push_back(*item);
    return out;
}

TEST_F(BagTreeReadTest, EveryRecordLoadsAsTheGeneralReaderReadsIt) {
    const int ring = EquipId(EquipType::Ring, 2);
    int order = 0;
    const auto record = [&](const std::function<void(Json&)>& edit) {
        EquipVo item;
        item.id = ring;
        item.order = order++;
        item.original = Original::Bag;
        item.seed = 5000 + item.order;
        item.intensifyLv = 3;
        item.IsAffixGenerated = true;
        item.MainAttrType = AttrType::Attack;
        item.ViceAttrTypes = {AttrType::CriticalRate, AttrType::Dodge};
        Json stored = item;
        edit(stored);
        return stored;
    };
    const Json list = {
        record([](Json&) {}),
        record([](Json& r) { r["future"] = "kept"; }),
        record([](Json& r) { r["seed"] = int64_t{1} << 40; }),
        record([](Json& r) { r["seed"] = 1.5; }),
        record([](Json& r) { r["seed"] = 1e300; }),
        record([](Json& r) { r["locked"] = 1; }),
        record([](Json& r) { r["intensifyLv"] = true; }),
        record([](Json& r) { r["ViceAttrTypes"] = {3, "x"}; }),
        record([](Json& r) { r["ViceAttrTypes"] = 5; }),
        record([](Json& r) { r["intensifyLv"] = -3; }),
        record([](Json& r) { r["IsAffixGenerated"] = false; }),
        record([](Json& r) { r["original"] = 9; }),
        record([](Json& r) { r["MainAttrType"] = 77; }),
        record([](Json& r) { r["id"] = 99999; }),
        record([](Json& r) { r.erase("seed"); }),
        "garbage",
        nullptr,
    };

    // The general reader on the list as JSON, and the loaded lists rebuilt as the load does.
    StoredItems<EquipVo> expected = ReadStoredItems<EquipVo>(&list, std::string(SaveConsts::BagEquips));
    ASSERT_FALSE(expected.repairs.empty());
    ASSERT_FALSE(expected.heldBack.empty());
    SaveManager::Instance().Save(SaveConsts::BagEquips, list, SaveType::Store, true);
    Restart();
    // Read from the parsed file: the list was never built as JSON.
    ASSERT_NE(SaveManager::Instance().FindTree(SaveConsts::BagEquips, SaveType::Store), nullptr);
    equip().ConfigEquips(expected.items);

    EXPECT_EQ(Stored(equip().BagEquips()), Stored(expected.items));
    std::vector<std::string> notes;
    for (const StoredRepair& repair : expected.repairs)
        notes.push_back("store.json " + std::string(SaveConsts::BagEquips) + repair.path);
    EXPECT_EQ(SaveManager::Instance().TakeRepairNotes(), notes);
    equip().Save();
    EXPECT_EQ(*SaveManager::Instance().Find(SaveConsts::BagEquips, SaveType::Store),
              WriteStoredItems(expected.items, expected.heldBack));
}

// Fields a later version wrote inside an item, a prop stack or a worn item come back on save, as
// they do inside the player record.
TEST_F(BagTreeReadTest, UnknownFieldsInsideItemsAreKeptOnSave) {
    const Json future = {{"Gem", {{"slot", 2}}}};
    LootInBag(EquipId(EquipType::Ring, 1));
    LootInBag(EquipId(EquipType::Helmet, 1));
    equip().DressEquip(equip().BagEquips()[1], 0, false);
    equip().LootProp(1, 3, false);
    equip().Save();
    const auto edit = [](std::string_view key, const std::function<void(Json&)>& change) {
        Json value = *SaveManager::Instance().Find(key, SaveType::Store);
        change(value);
        SaveManager::Instance().Save(key, value, SaveType::Store, true);
    };
    edit(SaveConsts::BagEquips, [&](Json& bag) { bag[0]["future"] = future; });
    edit(SaveConsts::BagProps, [&](Json& props) { props[0]["future"] = future; });
    edit(SaveConsts::PlayerVo, [&](Json& record) { record["RoleVo"]["DressEquips"][0]["future"] = future; });
    Restart();
    ASSERT_EQ(equip().BagEquips().size(), 1u);
    LootInBag(EquipId(EquipType::Shoe, 1));
    equip().Save();
    Restart();
    EXPECT_EQ(equip().BagEquips().size(), 2u);
    const auto stored = [](std::string_view key) { return *SaveManager::Instance().Find(key, SaveType::Store); };
    EXPECT_EQ(stored(SaveConsts::BagEquips)[0]["future"], future);
    EXPECT_EQ(stored(SaveConsts::BagProps)[0]["future"], future);
    EXPECT_EQ(stored(SaveConsts::PlayerVo)["RoleVo"]["DressEquips"][0]["future"], future);
}

}  // namespace
}  // namespace game
