// Save files as a hostile tester edits them: each case is written into the store file of a played
// run, the run restarts from it, and what the player gets, what the player is told and what is on
// disk after the next save and a second restart are checked.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/save/SaveFileFormat.h"
#include "platform/save/StepFailingFiles.h"
#include "progression/manager/StoreCommit.h"
#include "progression/save/SaveConsts.h"
#include "progression/save/SaveManager.h"
#include "support/ProgressionFixture.h"

namespace game {
namespace {
namespace fs = std::filesystem;
using Json = nlohmann::json;


class HostileSaveTest : public test::ProgressionFixture {
protected:
    fs::path StorePath() const { return fs::path(folder.Path()) / "archive0/store.json"; }

    Json StoreOnDisk() const {
        std::ifstream in(StorePath(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return platform::SaveFileFormat::Decode(text.str()).data;
    }
    void WriteStore(const Json& data) const {
        std::ofstream(StorePath(), std::ios::binary) << platform::SaveFileFormat::Encode(data);
    }

    // A played run saved: level 7, 500 gold, 30 gems, bonus day 3, three gift codes, one prop
    // stack of 4 in the bag.
    Json PlayedStore() {
        player().SetLv(7);
        player().SetGold(500);
        player().SetGem(30);
        player().DailyBonusWhichDay = 3;
        player().PickedCdkeyIds = {1, 2, 3};
        equip()._bagProps.push_back(equip().ConfigProp(1, Original::Bag, equip().AssignPropBagOrder(), 4));
        equip().SyncBagOrder(false);
        EXPECT_TRUE(CommitStore());
        return StoreOnDisk();
    }
};

// The table of hostile store files. Each case edits the played store; the run restarts on it.
TEST_F(HostileSaveTest, EachHostileFieldLoadsAtItsDefaultIsNamedAndTheRestOfTheRecordStays) {
    const Json played = PlayedStore();
    const struct {
        const char* name;
        std::function<void(Json&)> edit;
        const char* notedPart;  // what the player is told, after "store.json "
        std::function<void(HostileSaveTest&)> expect;
    } cases[] = {
        {"gold 1e300", [](Json& d) { d["PlayerVo"]["_gold"] = 1e300; }, "PlayerVo/_gold",
         [](HostileSaveTest& t) { EXPECT_EQ(t.player().Gold(), 0); }},
        {"bonus day as text", [](Json& d) { d["PlayerVo"]["DailyBonusWhichDay"] = "third"; },
         "PlayerVo/DailyBonusWhichDay", [](HostileSaveTest& t) { EXPECT_EQ(t.player().DailyBonusWhichDay, -1); }},
        {"gems 2^63 (an int would wrap)", [](Json& d) { d["PlayerVo"]["_gem"] = uint64_t{1} << 63; },
         "PlayerVo/_gem", [](HostileSaveTest& t) { EXPECT_EQ(t.player().Gem(), 0); }},
        {"gift code 2^40 in the list",
         [](Json& d) { d["PlayerVo"]["PickedCdkeyIds"][1] = int64_t{1} << 40; }, "PlayerVo/PickedCdkeyIds/1",
         [](HostileSaveTest& t) { EXPECT_EQ(t.player().PickedCdkeyIds, (std::vector<int>{1, 3})); }},
        {"offline date 2^63", [](Json& d) { d["PlayerVo"]["OfflineDate"] = uint64_t{1} << 63; },
         "PlayerVo/OfflineDate", [](HostileSaveTest& t) { EXPECT_FALSE(t.player().OfflineDate); }},
        {"prop count 2^63", [](Json& d) { d["BagProps"][0]["count"] = uint64_t{1} << 63; }, "BagProps/0/count",
         [](HostileSaveTest& t) {
             ASSERT_EQ(t.equip()._bagProps.size(), 1u);
             EXPECT_EQ(t.equip()._bagProps[0]->count, 0);
         }},
        {"gems -5 (clamped, logged, not a default)", [](Json& d) { d["PlayerVo"]["_gem"] = -5; }, nullptr,
         [](HostileSaveTest& t) { EXPECT_EQ(t.player().Gem(), 0); }},
        {"prop count -5", [](Json& d) { d["BagProps"][0]["count"] = -5; }, nullptr,
         [](HostileSaveTest& t) { EXPECT_EQ(t.equip()._bagProps[0]->count, 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Json hostile = played;
        c.edit(hostile);
        WriteStore(hostile);
        platform::LogCapture log;
        Restart();
        const std::vector<std::string> notes = SaveManager::Instance().TakeRepairNotes();
        if (c.notedPart) {
            EXPECT_EQ(notes, std::vector<std::string>{std::string("store.json ") + c.notedPart});
            EXPECT_TRUE(log.Contains(platform::LogLevel::Error, StorePath().string()));
        } else {
            EXPECT_TRUE(notes.empty());
            EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "below zero"));
        }
        c.expect(*this);
        EXPECT_EQ(player().Lv(), 7);  // the rest of the record stays
        if (std::string(c.name) != "gold 1e300") {
            EXPECT_EQ(player().Gold(), 500);
        }

        // The next save writes the value as loaded; a second restart reads it without a word.
        ASSERT_TRUE(CommitStore());
        Restart();
        EXPECT_TRUE(SaveManager::Instance().TakeRepairNotes().empty());
        c.expect(*this);
        EXPECT_TRUE(SaveManager::Instance().LoadError().empty());
    }
}

// Fields another version wrote, inside the record and inside records in it, survive a save.
TEST_F(HostileSaveTest, UnknownFieldsInsideTheRecordAreKeptOnSave) {
    Json store = PlayedStore();
    store["PlayerVo"]["Pet"] = {{"name", "cat"}};
    store["PlayerVo"]["RoleVo"]["Mood"] = 3;
    store["Future"] = true;
    WriteStore(store);
    Restart();
    player().AddGold(1);
    ASSERT_TRUE(CommitStore());
    Restart();
    const Json onDisk = StoreOnDisk();
    EXPECT_EQ(onDisk["PlayerVo"]["Pet"], (Json{{"name", "cat"}}));
    EXPECT_EQ(onDisk["PlayerVo"]["RoleVo"]["Mood"], 3);
    EXPECT_EQ(onDisk["Future"], true);
    EXPECT_EQ(player().Gold(), 501);
}

// A record that cannot be read at all is not replaced by a new player until the player says so.
TEST_F(HostileSaveTest, UnreadableRecordRefusesANewPlayerUntilStartedAnew) {
    Json store = PlayedStore();
    store["PlayerVo"] = "garbage";
    WriteStore(store);
    SaveManager::ResetInstance();
    SaveManager::Instance().SetCurrentArchive(0);
    EXPECT_THROW(PlayerManager::Instance().Config(), UnreadableSave);
    EXPECT_EQ(StoreOnDisk()["PlayerVo"], "garbage");
    SaveManager::Instance().StartAnew();
    PlayerManager::ResetInstance();
    PlayerManager::Instance().Config();
    EXPECT_EQ(player().Lv(), 1);
}

// Full disk and read-only folder through the file layer's failure seam: the player is told with
// the reason, nothing claims the save, and the next save after the disk recovers writes it.
TEST_F(HostileSaveTest, FailedFlushTellsThePlayerAndTheNextSaveRetries) {
    PlayedStore();
    const struct {
        std::errc failure;
        const char* toast;
    } cases[] = {{std::errc::no_space_on_device, "保存失败：存储空间已满"},
                 {std::errc::read_only_file_system, "保存失败：存档文件夹只能读取"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.toast);
        savetest::StepFailingFiles files(savetest::StepFailingFiles::Mode::Fail, -1, c.failure);
        files.FailEveryStep();
        SaveManager& saves = SaveManager::Instance();
        saves.fileSystem = &files;
        saves.SetCurrentArchive(0);
        toasts->shown.clear();
        player().AddGold(10);
        EXPECT_FALSE(CommitStore());
        EXPECT_EQ(toasts->shown, std::vector<std::string>{c.toast});
        EXPECT_NE(saves.UnsavedFiles().find("store.json: " + std::make_error_code(c.failure).message()),
                  std::string::npos)
            << saves.UnsavedFiles();
        EXPECT_EQ(StoreOnDisk()["PlayerVo"]["_gold"], player().Gold() - 10);

        files.StopNothing();
        EXPECT_TRUE(CommitStore());
        EXPECT_TRUE(saves.UnsavedFiles().empty());
        EXPECT_EQ(StoreOnDisk()["PlayerVo"]["_gold"], player().Gold());
        saves.fileSystem = &platform::FileSystem::Posix();
        saves.SetCurrentArchive(0);
    }
}

}  // namespace
}  // namespace game
