/*
 * Supplies equipment tests with single rows and with whole table sets, either empty or read from
 * the shipped JSON. Both kinds of set go into the one shared ConfigManager, so the latest
 * installation is the one in force.
 */
#include "support/EquipTables.h"

#include <fstream>

#include "config/ConfigManager.h"

namespace game::test {

RowPtr<Equip> EquipRow(const EquipRowSetup& s) {
    return std::make_shared<const Equip>(
        s.id, "equip" + std::to_string(s.id), s.category, s.lv, s.color, ToInt(s.type), s.hp, s.attack, 0.0f,
        s.defense, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0, s.star, s.starDebuffDizzyDuration, 0.0f, 0.0f, 0.0f,
        0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, "icon" + std::to_string(s.id));
}

// The level fills two fields, the first and the fourth, so rows of different colors at the same
// level share their first value.
RowPtr<Forge> ForgeRow(int color, int lv, float factor) {
    return std::make_shared<const Forge>(lv, "forge", color, lv, factor, 1.0f, 0, RowList<Pair>{}, 0, "");
}

RowPtr<Prop> PropRow(int id, int type, int color, int lv) {
    return std::make_shared<const Prop>(id, "prop" + std::to_string(id), color, type, lv, -1, 0, "", "", "");
}

RowPtr<PassiveSkill> GeneratedPassiveRow(int id, float generateFactor) {
    return std::make_shared<const PassiveSkill>(id, "passive" + std::to_string(id), 0, 0, 2, 5,
                                                generateFactor, "PassiveBase", 0, 0, ToInt(AttrType::Attack),
                                                0.0f, 1, 0, 1, 0, std::vector<int>{}, std::vector<int>{}, 0,
                                                0, 0.0f, "", "desc");
}

// The attribute value is 0.1 at every level.
RowPtr<PassiveSkillLevel> PassiveLevelRow(int id, int lv) {
    return std::make_shared<const PassiveSkillLevel>(id, lv, 0.1f, 0.0f);
}

InstalledTables::InstalledTables() : tables_(std::make_shared<Tables>()) {
    ConfigManager::Instance().SetTables(tables_);
}

// Leaves no tables installed rather than bringing back an earlier set, so these objects should not
// be nested.
InstalledTables::~InstalledTables() {
    ConfigManager::Instance().SetTables(nullptr);
}

void InstallShippedTables() {
    const std::string folder = std::string(GAME_DATA_DIR) + "/AssetBundles/Android/config/tables/json/";
    // The callback reads one file per requested table name; a missing file gives empty input, on
    // which the parser throws.
    ConfigManager::Instance().PrepareTables([&](const std::string& file) {
        std::ifstream in(folder + file + ".json");
        return nlohmann::json::parse(in);
    });
}

}  // namespace game::test
