/*
 * Follows saved values from the manager's memory to its three JSON files and back, and checks what
 * the caller gets when a flush or a load fails. Values go in through Save, with or without a
 * flush, and are judged from the file decoded on disk or through a manager opened again on the
 * same folder. The manager is a singleton, so a test that resets or reopens it goes on with the
 * newly returned reference and leaves the fixture's own one alone.
 */
#include <gtest/gtest.h>

#include <climits>

#include "progression/player/PlayerVo.h"
#include "progression/save/SaveConsts.h"
#include "progression/save/SaveFolder.h"
#include "progression/save/SaveManager.h"

namespace game {
namespace {
namespace fs = std::filesystem;

// The folder has to be declared before the manager: members are built in that order, and Reopened
// needs the data path that the folder's constructor sets.
class SaveManagerTest : public ::testing::Test {
protected:
    test::SaveFolder folder_;
    SaveManager& saves_ = folder_.Reopened();
};

// Loads given no default return an optional, so false there means absent; with a default, false is
// the value itself. Loading alone creates nothing on disk, not even the archive's folder, and
// syncing one type leaves the other two files uncreated.
TEST_F(SaveManagerTest, FreshInstallLoadsEveryDefaultAndCreatesTheStoreFileAtItsFirstFlush) {
    EXPECT_TRUE(saves_.Load<bool>(SaveConsts::MusicStartup, true, SaveType::System));
    EXPECT_TRUE(saves_.Load<bool>(SaveConsts::AudioStartup, true, SaveType::System));
    EXPECT_FALSE(saves_.Load<bool>(SaveConsts::PrivacyCheckOn, false, SaveType::System));
    EXPECT_FALSE(saves_.Load<std::vector<int>>(SaveConsts::AllArchives, SaveType::System));
    EXPECT_FALSE(saves_.Load<std::vector<bool>>(SaveConsts::AutoDecomposeColorChecks, SaveType::Game));
    EXPECT_FALSE(saves_.Load<std::shared_ptr<PlayerVo>>(SaveConsts::PlayerVo, SaveType::Store));
    EXPECT_EQ(saves_.Load<int>(SaveConsts::UnlockStoreRow, 2, SaveType::Store), 2);
    EXPECT_FALSE(fs::exists(folder_.Path("archive0")));

    EXPECT_TRUE(saves_.Sync(SaveType::Store));
    EXPECT_TRUE(fs::exists(folder_.Path("archive0/store.json")));
    EXPECT_FALSE(fs::exists(folder_.Path("archive0/game.json")));
    EXPECT_FALSE(fs::exists(folder_.Path("system.json")));
}

TEST_F(SaveManagerTest, EachTypeSelectsItsFileAndAnyOtherValueTheSystemFile) {
    const struct {
        SaveType type;
        const char* file;
    } cases[] = {{SaveType::System, "system.json"},
                 {SaveType::Game, "archive0/game.json"},
                 {SaveType::Store, "archive0/store.json"},
                 {static_cast<SaveType>(7), "system.json"}};
    // Each file receives its own type's number, so a save that went to the wrong file would show a
    // foreign value. The last case writes 7 over what the first one left in system.json.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        ASSERT_TRUE(saves_.Save(SaveConsts::UnlockStoreRow, static_cast<int>(c.type), c.type, true));
        EXPECT_EQ(folder_.OnDisk(c.file)[SaveConsts::UnlockStoreRow], static_cast<int>(c.type));
    }
}

TEST_F(SaveManagerTest, ValueSavedWithoutFlushIsWrittenBySaveAllSyncAsItWasWhenSaved) {
    PlayerVo player;
    player.AddGold(10);
    ASSERT_TRUE(saves_.Save(SaveConsts::PlayerVo, player, SaveType::Store, false));
    // The value is captured during Save: had the manager kept a link to the player, the reload
    // below would give 100 gold, not 10.
    player.AddGold(90);  // after the save: not part of it
    EXPECT_FALSE(fs::exists(folder_.Path("archive0/store.json")));

    ASSERT_TRUE(saves_.SaveAllSync());
    // All three files appear, although only the store was given a value.
    for (const char* file : {"system.json", "archive0/game.json", "archive0/store.json"})
        EXPECT_TRUE(fs::exists(folder_.Path(file))) << file;
    auto loaded = folder_.Reopened().Load<std::shared_ptr<PlayerVo>>(SaveConsts::PlayerVo, SaveType::Store);
    // Two checks, because the key can be present while the pointer stored under it is null.
    ASSERT_TRUE(loaded && *loaded);
    EXPECT_EQ((*loaded)->Gold(), 10);
}

TEST_F(SaveManagerTest, GameAndStoreFilesAreUnusableBeforeAnArchiveIsSelected) {
    // The reset drops the archive selection that the fixture made. Each of the three refused calls
    // then logs one error, while the system file, which belongs to no archive, still works.
    SaveManager::ResetInstance();
    SaveManager& saves = SaveManager::Instance();
    platform::LogCapture log;
    EXPECT_FALSE(saves.Save(SaveConsts::BagUsedOrders, std::vector<int>{1}, SaveType::Store, true));
    EXPECT_FALSE(saves.Load<std::vector<int>>(SaveConsts::BagUsedOrders, SaveType::Store));
    EXPECT_FALSE(saves.Sync(SaveType::Game));
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 3u);
    EXPECT_TRUE(saves.Save(SaveConsts::PrivacyCheckOn, true, SaveType::System, true));
}

// A flush that cannot write (here: a folder stands where the temporary file goes) tells the
// caller, logs the file's name, keeps the old file and writes everything at the next flush.
TEST_F(SaveManagerTest, FailedFlushIsReportedKeepsTheOldFileAndIsRetriedAtTheNextFlush) {
    ASSERT_TRUE(saves_.Save(SaveConsts::UnlockStoreRow, 3, SaveType::Store, true));
    // The inner folder keeps the blocking one from being empty, so neither a plain remove nor a
    // rename over it can clear the way.
    fs::create_directories(folder_.Path("archive0/store.json.tmp/blocked"));
    platform::LogCapture log;
    EXPECT_FALSE(saves_.Save(SaveConsts::UnlockStoreRow, 4, SaveType::Store, true));
    EXPECT_FALSE(saves_.SaveAllSync());
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, folder_.Path("archive0/store.json").string()));
    EXPECT_EQ(folder_.OnDisk("archive0/store.json")[SaveConsts::UnlockStoreRow], 3);

    fs::remove_all(folder_.Path("archive0/store.json.tmp"));
    // Another key is saved on purpose: the 4 from the failed flush must still be held in memory
    // and reach the disk along with it.
    ASSERT_TRUE(saves_.Save(SaveConsts::BagUsedOrders, std::vector<int>{0, 1}, SaveType::Store, true));
    EXPECT_EQ(folder_.OnDisk("archive0/store.json")[SaveConsts::UnlockStoreRow], 4);
}

// Values a save of another version or a hand edit could hold: each loads as absent, logged with
// its key and file, and nothing throws past the load.
TEST_F(SaveManagerTest, ValueOfAnotherFormLoadsAsAbsentAndIsLoggedWithItsKeyAndFile) {
    const struct {
        const char* name;
        const char* stored;
    } cases[] = {
        {"text for a record", R"("three")"},
        {"list for a record", "[1, 2]"},
        {"a number for a record", "1e300"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without a flush the bad value stays in memory, and the load meets it there just as it
        // would after reading a file.
        saves_.Save(SaveConsts::PlayerVo, nlohmann::json::parse(c.stored), SaveType::Store, false);
        platform::LogCapture log;
        EXPECT_FALSE(saves_.Load<std::shared_ptr<PlayerVo>>(SaveConsts::PlayerVo, SaveType::Store));
        EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "\"PlayerVo\""));
        EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "store.json"));
    }
    // When the caller supplies a default, a value of the wrong form yields that default instead of
    // an empty optional.
    saves_.Save(SaveConsts::UnlockStoreRow, std::string("three"), SaveType::Store, false);
    EXPECT_EQ(saves_.Load<int>(SaveConsts::UnlockStoreRow, 2, SaveType::Store), 2);
}

}  // namespace
}  // namespace game
