// Saved item lists as the equipment controller reads them: every record is rebuilt against a small
// set of design rows, or held back and written back byte for byte. A rebuilt item must give its
// values and score without failing, and the same seed must roll the same factors again. A list
// read straight from the parsed text, as a save's is, must give what the general reader gives.
#include <simdjson.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "config/ConfigManager.h"
#include "platform/core/JsonInput.h"
#include "platform/core/Log.h"
#include "progression/equip/EquipGenerator.h"
#include "progression/equip/EquipVo.h"
#include "progression/equip/PropVo.h"
#include "progression/equip/StoredItems.h"
#include "progression/equip/StoredItemsTree.h"

namespace {

game::RowPtr<game::Equip> EquipRow(int id, int color, int type) {
    return std::make_shared<const game::Equip>(
        id, "equip", 0, 10 * (color + 1), color, type, 100, 50, 1.0f, 20, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
        5, color, 0.5f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.1f, "icon");
}

void InstallTables() {
    static const bool installed = [] {
        auto tables = std::make_shared<game::Tables>();
        game::RowList<game::Equip> equips;
        for (int color = 0; color < 5; ++color)
            for (int type = 0; type < 8; ++type)
                equips.push_back(EquipRow(1 + type * 10 + color, color, type));
        tables->Set(game::TbEquip(std::move(equips)));
        tables->Set(
            game::TbProp({std::make_shared<const game::Prop>(1, "prop", 0, 0, 1, -1, 0, "", "", "")}));
        tables->Set(game::TbForge({std::make_shared<const game::Forge>(1, "forge", 2, 3, 0.1f, 1.0f, 0,
                                                                       game::RowList<game::Pair>{}, 0, "")}));
        game::ConfigManager::Instance().SetTables(tables);
        return true;
    }();
    (void)installed;
}

void Check(bool condition) {
    if (!condition) std::abort();
}

template <typename Item>
void RoundTrip(const nlohmann::json& list) {
    auto stored = game::ReadStoredItems<Item>(&list, "fuzz");
    const nlohmann::json written = game::WriteStoredItems(stored.items, stored.heldBack);
    // The held-back records come back exactly as they were read.
    Check(written.size() == stored.items.size() + stored.heldBack.size());
    for (size_t i = 0; i < stored.heldBack.size(); ++i)
        Check(written[stored.items.size() + i] == stored.heldBack[i]);
}

void Rebuild(const nlohmann::json& list) {
    auto stored = game::ReadStoredItems<game::EquipVo>(&list, "fuzz");
    game::EquipGenerator generator;
    for (const auto& item : stored.items) {
        generator.ConfigEquip(*item);
        (void)item->Score();
        (void)item->Health();
        (void)item->CoolingDown();
        auto again = std::make_shared<game::EquipVo>(*item);
        again->attrFactorsDict.reset();
        game::EquipGenerator::EquipFloatAttrProcess(*again);
        Check(*again->attrFactorsDict == *item->attrFactorsDict);
    }
}

template <typename Item>
void SameFromTree(std::string_view text) {
    simdjson::dom::parser parser;
    simdjson::dom::element root;
    if (!platform::JsonInput::ParseTree(text, parser, root)) return;
    const nlohmann::json list = platform::JsonInput::Build(root);
    const auto general = game::ReadStoredItems<Item>(&list, "fuzz");
    const auto tree = game::ReadTreeItems<Item>(root, "fuzz");
    Check(game::WriteStoredItems(tree.items, tree.heldBack) == game::WriteStoredItems(general.items, general.heldBack));
    Check(tree.repairs.size() == general.repairs.size());
    for (size_t i = 0; i < tree.repairs.size(); ++i)
        Check(tree.repairs[i].path == general.repairs[i].path && tree.repairs[i].problem == general.repairs[i].problem);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    platform::Logger::SetEnabled(false);
    InstallTables();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
    if (list.is_discarded()) return 0;
    RoundTrip<game::EquipVo>(list);
    RoundTrip<game::PropVo>(list);
    Rebuild(list);
    SameFromTree<game::EquipVo>(text);
    SameFromTree<game::PropVo>(text);
    return 0;
}
