/*
 * Tests the shipped data files, and the checkers that judge them. One group of tests runs
 * DataCheck, CheckNumbers and ResourceCheck on the data as shipped and expects no problems. The
 * other puts known faults into copies held in memory, or into a small JSON text, and expects
 * exactly the matching messages, so a checker that goes blind or reports too much also fails. The
 * files on disk are only read.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "config/ConfigManager.h"
#include "data/DataCheck.h"
#include "data/NumberCheck.h"
#include "data/ResourceCheck.h"
#include "data/ShippedData.h"
#include "platform/assets/AssetPath.h"
#include "platform/scene/MainLoop.h"

namespace game::test {
namespace {

using nlohmann::json;
using ::testing::UnorderedElementsAreArray;

std::string Join(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}

// The 25 table files in load order.
std::vector<std::string> TableFiles() {
    std::vector<std::string> files;
// GAME_TABLE_LIST applies this macro to each of its entries, so a table added to that list is
// covered by these tests without a change here.
#define GAME_TABLE_FILE_(name, type) files.emplace_back(type::Info.file);
    GAME_TABLE_LIST(GAME_TABLE_FILE_)
#undef GAME_TABLE_FILE_
    return files;
}

json ShippedTableJson(const std::string& file) {
    return ReadJsonFile(BundleFolder("Config/Tables/json") / (file + ".json"));
}

// The config manager and the main loop's world are global, so they are reset on both sides of a
// test: before it, to drop what earlier tests left, and after it, to leave nothing for later ones.
class ShippedDataTest : public ::testing::Test {
public:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }

private:
    static void Reset() {
        ConfigManager::ResetInstance();
        platform::MainLoop::ResetWorld();
    }
};

TEST_F(ShippedDataTest, LoadsThroughPrepareAndEveryReferenceHolds) {
    std::shared_ptr<const Tables> tables;
    // An assertion rather than an expectation: after a failed load the pointer stays null, and the
    // check below dereferences it.
    ASSERT_NO_THROW(tables = PrepareShippedTables());
    ASSERT_NE(tables, nullptr);
    auto problems = DataCheck(*tables, ReadJsonFile(LineupFile())).Run();
    EXPECT_TRUE(problems.empty()) << problems.size() << " problems:\n" << Join(problems);
}

TEST_F(ShippedDataTest, EveryFileHoldsRowsAndIntegerFieldsHoldIntegers) {
    std::vector<std::string> problems;
    for (const auto& file : TableFiles()) {
        auto rows = ShippedTableJson(file);
        // CheckNumbers can find no fault in a file without rows, so emptiness is reported
        // separately.
        if (rows.empty()) problems.push_back(file + ": no rows");
        auto found = CheckNumbers(file, rows);
        problems.insert(problems.end(), found.begin(), found.end());
    }
    auto lineup = CheckNumbers("CombatMonsterConfig.json", ReadJsonFile(LineupFile()));
    problems.insert(problems.end(), lineup.begin(), lineup.end());
    EXPECT_TRUE(problems.empty()) << Join(problems);
}

// The check itself, on the shipped data with faults put in: it must name each fault by file and row,
// all in one run, and nothing else.
TEST_F(ShippedDataTest, CheckReportsEveryFaultWithFileAndRow) {
    // The faults go into these parsed copies. Tables is built from them further down, so each
    // change must be made before that point.
    std::map<std::string, json> files;
    for (const auto& file : TableFiles()) files[file] = ShippedTableJson(file);
    json lineup = ReadJsonFile(LineupFile());

    // Finds the first row that matches. A miss records a failure but still returns 0, so the test
    // runs on and a later mismatch may only be a result of that miss.
    auto indexOf = [&](const std::string& file, auto match) {
        const auto& rows = files[file];
        for (size_t i = 0; i < rows.size(); ++i) {
            if (match(rows[i])) return i;
        }
        ADD_FAILURE() << "no such row in " << file;
        return size_t{0};
    };
    auto& heroLevels = files["tbherolevel"];
    heroLevels.erase(indexOf("tbherolevel", [](const json& r) { return r["lv"] == 17; }));
    auto& loots = files["tbloot"];
    loots.erase(indexOf("tbloot", [](const json& r) { return r["id"] == 888; }));
    files["tbstageunit"][0]["combat_id"] = 99999;
    files["tbcdkey"][0]["code"] = "TianYuan";
    // The index goes into the expected message. It stays valid because no row of this table is
    // erased; the two tables that lose rows are reported by key instead.
    size_t levelRow = indexOf("tbskilllevel", [](const json& r) { return r["id"] == 1 && r["lv"] == 2; });
    // The level of the missing buff is not written here; the expected message names the pair (777,
    // 1).
    files["tbskilllevel"][levelRow]["buff_ids"] = json::array({777});
    files["tbmonster"][0]["skill_ids"][0]["value"] = 9;
    // The id is read from the line-up rather than written out, so the expected message follows the
    // shipped data. The next two lines put separate faults on the first two monsters of this team.
    int monster = lineup["monsterSpawnTeams"][0]["monsters"][0]["id"];
    lineup["monsterSpawnTeams"][0]["monsters"][0]["lv"] = 99;
    lineup["monsterSpawnTeams"][0]["monsters"][1]["seat"] = 3;
    int firstSkill = files["tbmonster"][0]["skill_ids"][0]["type"];
    // The message about level 99 names the level curve, not the monster's row, so the curve is
    // taken from the level_id of the row with the monster's id.
    size_t monsterRow = indexOf("tbmonster", [&](const json& r) { return r["id"] == monster; });
    int curve = files["tbmonster"][monsterRow]["level_id"];

    // Stands in for the file loader: each table name is answered from the changed copies, and at()
    // throws for a name that TableFiles did not list.
    Tables tables([&](const std::string& file) { return files.at(file); });
    auto problems = DataCheck(tables, lineup).Run();

    const std::string teams = "CombatMonsterConfig.json monsterSpawnTeams[0]: ";
    EXPECT_THAT(
        problems,
        UnorderedElementsAreArray(std::vector<std::string>{
            "tbherolevel: no row (1, 17) (levels 1 to the level cap)",
            "tbloot: no row 888 (wallet offer)",
            "tbstageunit[0]: combat_id 99999 is not in CombatMonsterConfig.json",
            "tbcdkey[0]: code \"TianYuan\" can never match: it must be lower case",
            "tbskilllevel[" + std::to_string(levelRow) + "]: buff (777, 1) has no row in tbbuff",
            "tbmonster[0]: skill level (" + std::to_string(firstSkill) + ", 9) has no row in tbskilllevel",
            teams + "seat 3 is outside the 3 monster seats",
            teams + "monster " + std::to_string(monster) + " needs level (" + std::to_string(curve) +
                ", 99) in tbmonsterlevel",
        }))
        << Join(problems);
}

TEST_F(ShippedDataTest, EverySpriteAndTemplateThatATableOrTemplateNamesShips) {
    // The empty resource folder gives the root of all bundles, which both the lookups and the
    // directory walk below start from.
    const auto bundles = BundleFolder("");
    ResourceCheck check(bundles);
    for (const auto& file : TableFiles()) check.Table(file, ShippedTableJson(file));
    size_t templates = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(bundles)) {
        if (entry.path().extension() != ".prefab") continue;
        // The path relative to the root keeps the machine's own folders out of the problem texts.
        check.Template(std::filesystem::relative(entry.path(), bundles).string(), ReadJsonFile(entry.path()));
        ++templates;
    }
    // Guards against an empty pass: if the walk found no templates, the problem list could be
    // empty with nothing checked.
    EXPECT_GT(templates, 50u);
    EXPECT_TRUE(check.Problems().empty()) << check.Problems().size() << " problems:\n" << Join(check.Problems());
}

// The resource check on the shipped data with faults put in: a sprite whose bundle is missing, a
// sprite missing from its bundle, an equipment icon under its type and colour, a sprite without a
// folder, a template named by a table and one named by a template.
TEST_F(ShippedDataTest, ResourceCheckNamesEachMissingSpriteTemplateAndBundle) {
    auto skills = ShippedTableJson("tbskill");
    auto passives = ShippedTableJson("tbpassiveskill");
    auto equipment = ShippedTableJson("tbequip");
    auto monsters = ShippedTableJson("tbmonster");
    // Rows 0, 1 and 2 are used in different tables, so the expected messages also prove that the
    // row index is right.
    skills[0]["icon"] = "Sprites/Nowhere/skill_1.png";
    passives[1]["icon"] = "Sprites/Passive/passive_none.png";
    equipment[2]["icon"] = "nothing.png";
    monsters[0]["icon"] = "monster.png";
    monsters[0]["model"] = "Prefabs/Character/Monsters/9999/9999";
    // The faulty name sits in an object inside an array. The expected message gives "template" as
    // the field, the innermost key, and not "children".
    const json store = {{"name", "Store"}, {"children", {{{"template", "Prefabs/Combat/Missing"}}}}};

    ResourceCheck check(BundleFolder(""));
    // The first element fixes the pair type for the list, so the others need only braces.
    for (const auto& [file, rows] : {std::pair{"tbskill", skills}, {"tbpassiveskill", passives},
                                      {"tbequip", equipment}, {"tbmonster", monsters}})
        check.Table(file, rows);
    check.Template("prefabs/combat/Store.prefab", store);

    // Built from the row's own type and color, as the checker does. The expected message is that
    // of a missing file, so this bundle folder itself must ship.
    const std::string equip = "Sprites/Equip/Type" + std::to_string(equipment[2]["type"].get<int>()) + "/" +
                              std::to_string(equipment[2]["color"].get<int>());
    EXPECT_THAT(check.Problems(),
                UnorderedElementsAreArray(std::vector<std::string>{
                    "tbskill[0] icon: bundle sprites/nowhere of Sprites/Nowhere/skill_1.png is missing",
                    "tbpassiveskill[1] icon: Sprites/Passive/passive_none.png is missing from bundle sprites/passive",
                    "tbequip[2] icon: " + equip + "/nothing.png is missing from bundle " +
                        platform::AssetPath::ToLower(equip),
                    "tbmonster[0] icon: monster.png names no bundle folder",
                    "tbmonster[0] model: bundle prefabs/character/monsters/9999 of "
                    "Prefabs/Character/Monsters/9999/9999.prefab is missing",
                    "prefabs/combat/Store.prefab template: Prefabs/Combat/Missing.prefab is missing from bundle "
                    "prefabs/combat",
                }))
        << Join(check.Problems());
}

TEST(NumberCheckTest, OnlyFloatFieldsMayHoldFractions) {
    // The first row is all valid: its fractions stand in float fields, also inside an array and an
    // object. In the second, 2.0 is refused because it is written as a fraction although its value
    // is whole. 3000000000 lies above the 32-bit maximum 2147483647, and -2147483649 is one below
    // the minimum -2147483648.
    json rows = json::parse(R"([
        {"id": 1, "hp": 100, "dodge": 0.5, "buff_params": [0.5, 1], "fx_offset": {"x": 0.5, "y": 0, "z": 1.5}},
        {"id": 2.0, "hp": 2.5, "props": [{"type": 1, "value": 0.5}], "exp": 3000000000, "lv": -2147483649}
    ])");
    EXPECT_THAT(CheckNumbers("tbx", rows), UnorderedElementsAreArray(std::vector<std::string>{
                                               "tbx[1].id: 2.0 is not an integer",
                                               "tbx[1].hp: 2.5 is not an integer",
                                               "tbx[1].props[0].value: 0.5 is not an integer",
                                               "tbx[1].exp: 3000000000 is outside 32 bits",
                                               "tbx[1].lv: -2147483649 is outside 32 bits",
                                           }));
}

}  // namespace
}  // namespace game::test
