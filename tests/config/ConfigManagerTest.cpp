/*
 * Runs the config manager's preparation from start to end, from loose table files or from a
 * packaged bundle, and checks the tables, error texts and log lines that come out. The fixture
 * holds a set of JSON rows in memory; a test edits them, writes them as files or as a bundle,
 * starts Prepare and reads the outcome from the returned task. File mode finishes inside the call,
 * while bundle mode needs the main loop to be stepped. Settings, services and the main loop are
 * shared by the whole process, so the fixture resets state around a test, and bundle mode has to
 * be switched on before Prepare is called.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <unistd.h>

#include "config/ConfigManager.h"
#include "config/TableFile.h"
#include "config/TableFixtures.h"
#include "framework/assets/AssetManager.h"
#include "platform/core/ServiceRegistry.h"
#include "platform/assets/TempDataFolder.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/scene/MainLoop.h"

namespace game {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// The members are public because the lambdas in the failure cases get the fixture as a plain
// reference and change its files and rows from outside.
class ConfigManagerTest : public ::testing::Test {
public:
    void SetUp() override {
        static std::atomic<int> counter{0};
        // The process id keeps test processes that run side by side apart, and the counter keeps
        // tests of one process apart, as in config_tests_4242_0 and then config_tests_4242_1. The
        // folder does not exist until WriteFiles creates it.
        root_ = fs::temp_directory_path() / ("config_tests_" + std::to_string(getpid()) + "_" + std::to_string(counter++));
        platform::Settings::Set("TablesRoot", root_.string());
        platform::MainLoop::ResetWorld();
        set_ = test::SampleTableSet();
    }
    void TearDown() override {
        for (int i = 0; i < 5; ++i) platform::MainLoop::Step(0.016f);  // let leftover loads finish
        // The resets come after the steps, so that a load still in flight ends while the services
        // it uses exist.
        platform::MainLoop::ResetWorld();
        platform::ResetServices();
        // Removing a folder that was never created is no error, so bundle tests pass through here
        // too.
        fs::remove_all(root_);
    }

    // Bundle mode over the packaged data folder `dataFolder`.
    static void UseBundles(const std::string& dataFolder) {
        platform::Settings::Load(dataFolder);
        AssetManager::useAssetBundle() = true;
        // Dropped last, so that the asset manager built on next use starts with the new folder and
        // flag.
        AssetManager::ResetInstance();
    }

    // A packaged data folder whose tables' bundle holds the current data set.
    void WriteBundle(const testdata::TempDataFolder& data) const {
        // The key is the bundle's lower-case name, and the table files below go into a folder of
        // that same name, one text file per table.
        data.Write("AssetBundles/Android/Android", R"({"config/tables/json": []})");
        for (const auto& [file, rows] : set_)
            data.Write("AssetBundles/Android/config/tables/json/" + file + ".json", rows.dump());
    }

    // Joins the root and the asset path, so tbhero gives
    // Assets/GameResources/Config/Tables/json/tbhero.json below the root. The loader's error texts
    // quote the same path.
    fs::path FilePath(const std::string& file) const { return root_ / TableAssetPath(file); }

    void WriteFiles() {
        // The tables share one folder, so the parent of a made-up table name serves for them all.
        fs::create_directories(FilePath("x").parent_path());
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before a test calls Prepare.
        for (const auto& [file, data] : set_) std::ofstream(FilePath(file)) << data.dump();
    }

    // The error text of a finished, failed task; empty when it succeeded.
    static std::string ErrorOf(const platform::Task<void>& task) {
        // An unfinished task is recorded as a test failure here. For a failed one, Result throws
        // the stored exception, whose text is returned.
        EXPECT_TRUE(task.IsDone());
        try {
            task.Result();
        } catch (const std::exception& e) {
            return e.what();
        }
        return "";
    }

    fs::path root_;
    // Rows by table file name without the extension. An edit takes effect once WriteFiles or
    // WriteBundle runs, or when a PrepareTables callback hands the rows out.
    std::map<std::string, json> set_;
};

TEST_F(ConfigManagerTest, FileModePrepareLoadsEveryTableAtOnce) {
    // The non-ASCII name has to pass unchanged from the file through the row into the log line.
    set_["tbbuff"][0]["name"] = "力量";
    WriteFiles();
    std::ofstream(FilePath("tbhero")) << "\xEF\xBB\xBF" << set_["tbhero"].dump();  // a BOM is accepted
    platform::LogCapture log;
    auto task = ConfigManager::Instance().Prepare();
    // Reading files involves no waiting, so the task is done without a single main loop step.
    ASSERT_TRUE(task.IsDone());
    EXPECT_EQ(ErrorOf(task), "");
    const auto& tables = ConfigManager::Instance().tables;
    ASSERT_NE(tables, nullptr);
    EXPECT_EQ(tables->TbHero().Get(1)->Name, "hero");
    EXPECT_EQ(tables->TbSkillLevel().Get(1, 1)->BuffIds, std::vector<int>{7});
    EXPECT_EQ(tables->TbLegendShop().DataList().size(), 1u);
    EXPECT_EQ(ConfigManager::Instance().assetBundle, nullptr);
    // The buff name is logged before the success line, and nothing else is logged.
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].message, "1 buff name: 力量");
    EXPECT_EQ(log.Lines()[1].message, "== ConfigManager Prepare Success ==");
}

TEST_F(ConfigManagerTest, TablesLoadInTheFixedOrder) {
    std::vector<std::string> order;
    // PrepareTables takes its rows from a callback, so this needs no files. A request for a table
    // outside the sample set would make at throw.
    ConfigManager::Instance().PrepareTables([&](const std::string& file) {
        order.push_back(file);
        return set_.at(file);
    });
    EXPECT_EQ(order, test::TableFiles());
}

TEST_F(ConfigManagerTest, FailedLoadsFailPrepareAndLeaveNoTables) {
    // The expected text is a function because some messages contain a path below the root folder,
    // which differs from run to run.
    struct Case {
        const char* what;
        std::function<void(ConfigManagerTest&)> spoil;
        std::function<std::string(ConfigManagerTest&)> expected;
    };
    const Case cases[] = {
        {"missing file", [](ConfigManagerTest& t) { fs::remove(t.FilePath("tbskill")); },
         [](ConfigManagerTest& t) { return "table file not found: " + t.FilePath("tbskill").string(); }},
        {"missing sample table", [](ConfigManagerTest& t) { fs::remove(t.FilePath("item_tbitem")); },
         [](ConfigManagerTest& t) { return "table file not found: " + t.FilePath("item_tbitem").string(); }},
        {"bad row", [](ConfigManagerTest& t) {
             // A change to the rows in memory needs a second WriteFiles to reach the disk.
             t.set_["tbloot"][0]["equip_ids"] = nullptr;
             t.WriteFiles();
         },
         [](ConfigManagerTest&) { return std::string("tbloot.json row 0 key \"equip_ids\": expected an array"); }},
        {"colour without drops", [](ConfigManagerTest& t) {
             // Takes away the sample's last category-0 row of colour 3. Every row is still
             // well-formed, so this is a check on the table as a whole.
             t.set_["tbequip"][3]["category"] = 1;
             t.WriteFiles();
         },
         [](ConfigManagerTest&) { return std::string("TbEquip: no category-0 equipment row of colour 3"); }},
        {"duplicate", [](ConfigManagerTest& t) {
             // The copy is a valid row; it fails because its key 1 is already taken.
             t.set_["tbhero"].push_back(t.set_["tbhero"][0]);
             t.WriteFiles();
         },
         [](ConfigManagerTest&) { return std::string("TbHero: duplicate key 1"); }},
        {"not an array", [](ConfigManagerTest& t) {
             t.set_["tbabyss"] = json::object();
             t.WriteFiles();
         },
         [](ConfigManagerTest&) { return std::string("tbabyss.json: expected an array of rows"); }},
        {"a folder in place of the file", [](ConfigManagerTest& t) {
             // The file has to go first, since a folder cannot be created where a regular file
             // stands.
             fs::remove(t.FilePath("tbstage"));
             fs::create_directories(t.FilePath("tbstage"));
         },
         [](ConfigManagerTest& t) { return t.FilePath("tbstage").string() + ": is a folder, not a file"; }},
        {"nested too deep", [](ConfigManagerTest& t) {
             // The brackets are balanced and so form valid JSON; the depth limit is what turns
             // them down.
             std::ofstream(t.FilePath("tbtask")) << std::string(100000, '[') << std::string(100000, ']');
         },
         [](ConfigManagerTest&) { return std::string("tbtask.json: nested deeper than 128 levels"); }},
        {"element code outside the elements", [](ConfigManagerTest& t) {
             t.set_["tbskill"][0]["elemental_type"] = -1;
             t.WriteFiles();
         },
         [](ConfigManagerTest&) {
             return std::string(R"(tbskill.json row 0 key "elemental_type": expected an element code from 0 to 9)");
         }},
    };
    for (const auto& c : cases) {
        // Cleared rather than overwritten, because a case may have left a folder where a table
        // file has to go.
        fs::remove_all(root_);
        WriteFiles();
        c.spoil(*this);
        // A new manager makes the null check on the tables below speak for this case alone.
        ConfigManager::ResetInstance();
        platform::LogCapture log;
        auto task = ConfigManager::Instance().Prepare();
        EXPECT_EQ(ErrorOf(task), c.expected(*this)) << c.what;
        EXPECT_EQ(ConfigManager::Instance().tables, nullptr) << c.what;
        EXPECT_FALSE(log.Contains("Prepare Success")) << c.what;
        // Undoes the edits, which would otherwise be written out again for the next case.
        set_ = test::SampleTableSet();
    }
}

TEST_F(ConfigManagerTest, TextThatIsNotJsonFailsNamingTheFile) {
    WriteFiles();
    std::ofstream(FilePath("tbstage")) << "[{\"id\": 1,";
    auto error = ErrorOf(ConfigManager::Instance().Prepare());
    // With start position 0, rfind can match at the very beginning alone, which makes this a
    // starts-with test. The rest of the message is the parser's own wording and is left open.
    EXPECT_EQ(error.rfind("tbstage.json: not valid JSON: ", 0), 0u) << error;
    EXPECT_EQ(ConfigManager::Instance().tables, nullptr);
}

// The buff row (1, 1) is looked up for the log line after the tables are installed, so its absence
// fails the task but leaves the tables usable. The empty item table shows that a table without
// rows is no error in itself.
TEST_F(ConfigManagerTest, MissingBuffOneOneFailsButKeepsTheTables) {
    set_["tbbuff"] = json::array();
    set_["item_tbitem"] = json::array();
    WriteFiles();
    platform::LogCapture log;
    auto task = ConfigManager::Instance().Prepare();
    EXPECT_EQ(ErrorOf(task), "TbBuff: no row (1, 1)");
    ASSERT_NE(ConfigManager::Instance().tables, nullptr);
    EXPECT_TRUE(ConfigManager::Instance().tables->TbItem().DataList().empty());
    EXPECT_FALSE(log.Contains("1 buff name"));
}

TEST_F(ConfigManagerTest, BundleModeReadsTextAssetsOfTheTablesBundle) {
    testdata::TempDataFolder data;
    WriteBundle(data);
    UseBundles(data.Path());
    auto task = ConfigManager::Instance().Prepare();
    EXPECT_FALSE(task.IsDone());  // waits for the bundle
    // The limit of 20 turns a load that never ends into a failed test instead of a hang.
    ASSERT_TRUE(platform::MainLoop::RunUntilDone(task, 20));
    EXPECT_EQ(ErrorOf(task), "");
    ASSERT_NE(ConfigManager::Instance().assetBundle, nullptr);
    EXPECT_EQ(ConfigManager::Instance().assetBundle->Name(), "config/tables/json");
    EXPECT_EQ(ConfigManager::Instance().tables->TbMonster().Get(1000)->Name, "slime");
    EXPECT_EQ(TableAssetPath("tbhero"), "Assets/GameResources/Config/Tables/json/tbhero.json");
}

TEST_F(ConfigManagerTest, BundleModeFailures) {
    testdata::TempDataFolder data;
    // The manifest is empty and no table files exist, so the load fails at the bundle itself and
    // the message gives the mixed-case name.
    data.Write("AssetBundles/Android/Android", "{}");
    UseBundles(data.Path());
    auto noBundle = ConfigManager::Instance().Prepare();
    ASSERT_TRUE(platform::MainLoop::RunUntilDone(noBundle, 20));
    EXPECT_EQ(ErrorOf(noBundle), "table bundle not found: Config/Tables/json");

    WriteBundle(data);
    // Now the bundle is found but lacks one table. The message gives the asset path, not a path on
    // disk.
    data.Remove("AssetBundles/Android/config/tables/json/tbtask.json");
    // Both managers are replaced before the second attempt, so that the first failure cannot carry
    // over.
    ConfigManager::ResetInstance();
    UseBundles(data.Path());
    auto noFile = ConfigManager::Instance().Prepare();
    ASSERT_TRUE(platform::MainLoop::RunUntilDone(noFile, 20));
    EXPECT_EQ(ErrorOf(noFile), "table file not found: Assets/GameResources/Config/Tables/json/tbtask.json");
    EXPECT_EQ(ConfigManager::Instance().tables, nullptr);
}

// Uses the real data instead of the sample rows, so a data edit that breaks a loading rule shows
// up here. Buff (1, 1) is the row Prepare itself depends on.
TEST_F(ConfigManagerTest, ShippedDataSetLoadsInBundleMode) {
    UseBundles(GAME_DATA_DIR);
    auto task = ConfigManager::Instance().Prepare();
    ASSERT_TRUE(platform::MainLoop::RunUntilDone(task, 20));
    EXPECT_EQ(ErrorOf(task), "");
    ASSERT_NE(ConfigManager::Instance().tables, nullptr);
    EXPECT_NE(ConfigManager::Instance().tables->TbBuff().Get(1, 1), nullptr);
}

TEST_F(ConfigManagerTest, SampleItemsResolveTheirUpgradeLinks) {
    json items = json::array();
    // Pairs of item id and upgrade target. Row 1 points forward to row 2, so links can be resolved
    // only once all rows are read; no row has id 9.
    for (auto [id, upgrade] : {std::pair{1, 2}, {2, 2}, {3, 9}}) {
        json row = test::SampleRow("item_tbitem");
        row["id"] = id;
        row["upgrade_to_item_id"] = upgrade;
        items.push_back(row);
    }
    set_["item_tbitem"] = items;
    ConfigManager::Instance().PrepareTables([&](const std::string& file) { return set_.at(file); });
    const auto& table = ConfigManager::Instance().tables->TbItem();
    // Compares pointers: a link has to lead to the very row object that the table hands out, not
    // to an equal copy.
    EXPECT_EQ(table.Get(1)->UpgradeToItemId_Ref(), table.Get(2));  // a later row
    EXPECT_EQ(table.Get(2)->UpgradeToItemId_Ref(), table.Get(2));  // itself
    EXPECT_EQ(table.Get(3)->UpgradeToItemId_Ref(), nullptr);      // no such row: no error
}

TEST_F(ConfigManagerTest, HandMadeTablesCanBeInstalled) {
    auto tables = std::make_shared<Tables>();
    // Installs one table and leaves the others unset. Those behave as empty, so the skill level
    // lookup below gives null instead of failing.
    tables->Set(TbSkill({std::make_shared<const Skill>(json(test::SampleRow("tbskill")))}));
    ConfigManager::Instance().SetTables(tables);
    EXPECT_EQ(ConfigManager::Instance().tables->TbSkill().Get(1)->Name, "slash");
    EXPECT_EQ(ConfigManager::Instance().tables->TbSkillLevel().Get(1, 1), nullptr);
}

}  // namespace
}  // namespace game
