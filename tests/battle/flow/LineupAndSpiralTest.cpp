/*
 * Checks how battle line-ups are read from JSON and turned into waves, and the order in which a
 * map controller hands out board cells. The line-up tests parse one shared text and ask for waves
 * by combat id; one of them puts the same text into a scene file and expects equal waves from the
 * scene's spawner. The spiral tests drain a fresh controller until it returns no cell. World,
 * scene and spawner state is global, so the scene test resets it at both ends.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "battle/flow/CombatController.h"
#include "battle/flow/MapController.h"
#include "battle/records/CombatMonsterConfig.h"
#include "battle/level/Spawner.h"
#include "combat/attr/CombatUnitVo.h"
#include "platform/assets/SceneFile.h"
#include "platform/assets/TempDataFolder.h"
#include "platform/scene/MainLoop.h"
#include "platform/scene/SceneManager.h"

namespace game {
namespace {

// Team 7 and combat 1 each appear twice and a lookup takes the first entry, so monster 9999
// reaches no wave. Combat 2 names the absent team 99 and combat 3 has no team at all, which the
// error tests use.
constexpr const char* Lineup = R"({
  "monsterSpawnTeams": [
    {"teamId": 7, "monsters": [{"id": 1001, "lv": 2, "seat": 0}, {"id": 1002, "lv": 3, "seat": 0}]},
    {"teamId": 7, "monsters": [{"id": 9999, "lv": 1, "seat": 2}]},
    {"teamId": 8, "monsters": []}],
  "monsterCombatGroups": [
    {"combatId": 1, "hasBoss": 1, "teamIds": [7, 7, 8]},
    {"combatId": 1, "teamIds": [8]},
    {"combatId": 2, "teamIds": [7, 99]},
    {"combatId": 3, "teamIds": []}],
  "unknownKey": true})";

TEST(CombatMonsterConfigTest, WavesComeFromTheFirstMatchesWithFreshRecords) {
    const auto config = CombatMonsterConfig::Parse(Lineup);
    const auto waves = config.ConfigMonsterGroups(1);
    ASSERT_EQ(waves.size(), 3u);
    ASSERT_EQ(waves[0].Members().size(), 2u);
    const CombatUnitVo& first = *waves[0].Members()[0];
    EXPECT_EQ(first.Id, 1001);
    EXPECT_EQ(first.Level, 2);
    EXPECT_EQ(first.Seat, 0);
    EXPECT_FALSE(first.IsPlayer);
    EXPECT_EQ(waves[0].Members()[1]->Seat, 0) << "two monsters may share a seat";
    EXPECT_NE(waves[0].Members()[0], waves[1].Members()[0]) << "a repeated team gets its own records";
    EXPECT_EQ(waves[1].Members()[0]->Id, 1001);
    EXPECT_TRUE(waves[2].Members().empty());
}

TEST(CombatMonsterConfigTest, MissingEntriesNameWhatIsMissing) {
    const auto config = CombatMonsterConfig::Parse(Lineup);
    // The explicit pair in the first element fixes the type for the braced ones after it. An
    // exception other than runtime_error escapes the catch and fails the test.
    for (auto [combatId, expected] : {std::pair{42, "combat 42"}, {2, "team 99"}, {3, "lists no team"}}) {
        try {
            config.ConfigMonsterGroups(combatId);
            ADD_FAILURE() << combatId;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(expected), std::string::npos) << e.what();
        }
    }
}

TEST(CombatMonsterConfigTest, MalformedFilesAreRefusedNamingThePlace) {
    // Places are written as a path with zero-based indices. 1.5e10 is a number but does not fit a
    // 32-bit int, so it is refused just like a value of the wrong type.
    for (auto [text, expected] : {
             std::pair{R"([])", "expected an object"},
             {R"({"monsterSpawnTeams": {}})", "monsterSpawnTeams"},
             {R"({"monsterSpawnTeams": [{"teamId": 1.5e10}]})", "monsterSpawnTeams[0].teamId"},
             {R"({"monsterCombatGroups": [{"teamIds": ["7"]}]})", "monsterCombatGroups[0].teamIds[0]"},
             {R"({"monsterSpawnTeams": [{"monsters": [{"seat": "x"}]}]})", "monsters[0].seat"},
             {R"({"monsterSpawnTeams": [)", "JSON"}}) {
        try {
            CombatMonsterConfig::Parse(text);
            ADD_FAILURE() << text;
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(expected), std::string::npos) << text << ": " << e.what();
        }
    }
    EXPECT_TRUE(CombatMonsterConfig::Parse("{}").monsterCombatGroups.empty());
}

std::vector<GridCell> Spiral(int rows, int cols) {
    // The position of the walk lives in the controller, so a new one starts again at (0, 0).
    MapController map(std::make_shared<battle::CombatController>());
    std::vector<GridCell> cells;
    while (auto cell = map.GetNextResEmptyCell(rows, cols)) {
        cells.push_back(*cell);
        // Stops one cell past the board size, so a walk that never ends shows up as a wrong count
        // instead of a hang.
        if (cells.size() > static_cast<size_t>(rows * cols)) break;
    }
    return cells;
}

// A battle asked for without the line-up file takes its waves from the level scene's spawner,
// whose line-up the scene file carries; without a spawner there are none.
TEST(LevelLineUpTest, WithoutTheFileTheWavesComeFromTheScenesSpawner) {
    platform::MainLoop::ResetWorld();
    EXPECT_THROW(MapController::ConfigMonsterGroups(1, nullptr), std::runtime_error);
    testdata::TempDataFolder data;
    // The line-up text becomes the component's settings; the tail closes component, component
    // list, object, object list and root.
    data.Write("Scenes/Level.scene.json", std::string(R"({"objects": [{"name": "Spawner", "components": [
        {"kind": "Spawner", "settings": )") + Lineup + "}]}]}");
    platform::SceneFile::Register("Level", data.Path("Scenes/Level.scene.json"));
    auto load = platform::SceneManager::LoadSceneAsync("Level");
    ASSERT_TRUE(platform::MainLoop::RunUntilDone(load, 2, 1.0f / 60));
    ASSERT_NE(Spawner::Instance(), nullptr);

    const auto waves = MapController::ConfigMonsterGroups(1, nullptr);
    const auto fromFile = CombatMonsterConfig::Parse(Lineup).ConfigMonsterGroups(1);
    ASSERT_EQ(waves.size(), fromFile.size());
    for (size_t i = 0; i < waves.size(); ++i) {
        ASSERT_EQ(waves[i].Members().size(), fromFile[i].Members().size());
        for (size_t j = 0; j < waves[i].Members().size(); ++j) {
            EXPECT_EQ(waves[i].Members()[j]->Id, fromFile[i].Members()[j]->Id);
            EXPECT_EQ(waves[i].Members()[j]->Level, fromFile[i].Members()[j]->Level);
        }
    }
    EXPECT_THROW(MapController::ConfigMonsterGroups(2, nullptr), std::runtime_error) << "team 99 is missing";
    // Drops the spawner, which later tests would otherwise still find through Instance().
    platform::MainLoop::ResetWorld();
}

TEST(CellSpiralTest, WalksRingsFromTheOutsideInAndEnds) {
    // The outer ring of 4 x 4 gives 12 cells, the first coordinate rising first; the inner 2 x 2
    // ring adds 4 more from (1, 1).
    EXPECT_EQ(Spiral(4, 4), (std::vector<GridCell>{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}, {3, 3}, {2, 3},
                                                   {1, 3}, {0, 3}, {0, 2}, {0, 1}, {1, 1}, {2, 1}, {2, 2}, {1, 2}}));
    // Inner rings of one row, one column or one cell are walked once, and every cell comes once.
    for (auto [rows, cols] : {std::pair{3, 5}, {5, 3}, {3, 3}, {1, 4}, {4, 1}, {1, 1}, {6, 7}}) {
        auto cells = Spiral(rows, cols);
        EXPECT_EQ(cells.size(), static_cast<size_t>(rows * cols)) << rows << "x" << cols;
        // The right count plus pairwise difference rules out repeats; 6 x 7 compares 42 × 41 / 2 =
        // 861 pairs.
        for (size_t i = 0; i < cells.size(); ++i)
            for (size_t j = i + 1; j < cells.size(); ++j) EXPECT_NE(cells[i], cells[j]) << rows << "x" << cols;
    }
    EXPECT_TRUE(Spiral(0, 5).empty());
}

}  // namespace
}  // namespace game
