/*
 * Drives SaveFile against real files in a temporary folder and checks what a new SaveFile reads
 * back after complete flushes, interrupted flushes and damage. The tests after the first rely on
 * WriteTwice, which leaves newer content in the file and older content in its .bak, so the number
 * of items tells which copy was loaded. StepFailingFiles stops a chosen write step, while
 * WriteBytes spoils a finished file directly. The fixed clock from SetUp makes the names of
 * set-aside files predictable.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/assets/TempDataFolder.h"
#include "platform/core/DeviceClock.h"
#include "platform/core/Log.h"
#include "platform/save/SaveFile.h"
#include "platform/save/SaveFileFormat.h"
#include "platform/save/StepFailingFiles.h"

namespace {
namespace fs = std::filesystem;
using platform::SaveFile;
using savetest::StepFailingFiles;

// A list of records of about 400 bytes each; a few hundred take several pieces to write.
nlohmann::json Items(int count) {
    nlohmann::json items = nlohmann::json::array();
    for (int i = 0; i < count; ++i)
        items.push_back(
            {{"id", i}, {"name", "item number " + std::to_string(i) + std::string(380, 'a' + i % 26)}});
    return items;
}

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    // A missing file gives an empty string here, the same as an empty one, so callers compare with
    // exact content.
    text << in.rdbuf();
    return text.str();
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    // The temporary stream closes at the end of this statement, so the bytes are in place before
    // the file is read again.
    std::ofstream(path, std::ios::binary) << bytes;
}

// Files that never stop, for setting up and reading back.
StepFailingFiles& Files() {
    static StepFailingFiles files;
    return files;
}

// Reads through a new SaveFile, so the answer comes from disk and not from the memory of the one
// that wrote it. The value is copied out because the SaveFile ends with this call. Loading is not
// passive: a damaged file is renamed aside by it.
std::optional<nlohmann::json> Loaded(const fs::path& path, std::string_view key = "items") {
    SaveFile file(path, Files());
    const nlohmann::json* value = file.Find(key);
    return value ? std::optional(*value) : std::nullopt;
}

class SaveFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Aside() spells out this very time, so the two must change together.
        platform::DeviceClock::SetFake(1'700'000'000'000, 0);  // 2023-11-14 22:13:20 UTC
        platform::Logger::SetEnabled(false);
    }
    void TearDown() override {
        platform::Logger::SetEnabled(true);
    }

    // The file holds `current`, its backup `previous`.
    void WriteTwice(const nlohmann::json& previous, const nlohmann::json& current) {
        SaveFile file(path_, Files());
        file.Save("items", previous);
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(file.Flush());
        file.Save("items", current);
        ASSERT_TRUE(file.Flush());
    }

    fs::path Aside(std::string_view suffix = "") const {
        return path_.string() + ".bad-20231114-221320" + std::string(suffix);
    }

    testdata::TempDataFolder folder_;
    // Must stay below folder_, from which it is initialised. The archive0 folder does not exist
    // until the first flush creates it.
    fs::path path_ = fs::path(folder_.Path()) / "archive0" / "store.json";
};

TEST_F(SaveFileTest, AbsentFileStartsEmptyAndItsFirstFlushCreatesFolderAndFile) {
    SaveFile file(path_);
    EXPECT_FALSE(file.HasKey("items"));
    EXPECT_EQ(file.Find("items"), nullptr);
    file.Save("items", Items(2));
    ASSERT_TRUE(file.Flush());
    EXPECT_EQ(Loaded(path_), Items(2));
    EXPECT_FALSE(fs::exists(path_.string() + ".tmp"));
}

TEST_F(SaveFileTest, EachFlushKeepsThePreviousGoodCopyAsBackup) {
    WriteTwice(Items(1), Items(2));
    EXPECT_EQ(platform::SaveFileFormat::Decode(ReadBytes(path_.string() + ".bak")).data["items"], Items(1));
    EXPECT_EQ(Loaded(path_), Items(2));
}

// Every step of a flush is stopped in turn, by a failure and by a kill. Afterwards the file loads
// the old content or the new one, never a mix and never nothing; a failed flush reports it, and
// the next flush writes the new content.
TEST_F(SaveFileTest, FlushStoppedAtAnyStepLeavesOldOrNewContent) {
    // Three different sizes, so that falling back to the 10-item backup counts as a failure too:
    // only 100 or 250 items are accepted below.
    const nlohmann::json backup = Items(10), old = Items(100), next = Items(250);
    // Stops nothing: step numbers start at 0 and never equal -1. This run only counts the steps of
    // a complete flush.
    StepFailingFiles counter(StepFailingFiles::Mode::Fail, -1);
    WriteTwice(backup, old);
    {
        SaveFile file(path_, counter);
        file.Save("items", next);
        ASSERT_TRUE(file.Flush());
    }
    const int steps = counter.Steps();
    // Without a lower bound, a count of zero would skip the loops below and the test would pass
    // having tried nothing.
    ASSERT_GE(steps, 11);  // folders, open, several writes, sync, close, backup, rename, folder sync
    for (auto mode : {StepFailingFiles::Mode::Fail, StepFailingFiles::Mode::Kill}) {
        for (int stopAt = 0; stopAt < steps; ++stopAt) {
            SCOPED_TRACE(::testing::Message() << (mode == StepFailingFiles::Mode::Kill ? "kill" : "fail")
                                              << " at step " << stopAt);
            // Puts back the state the steps were counted from, so that stopAt means the same step
            // in each round.
            WriteTwice(backup, old);
            StepFailingFiles files(mode, stopAt);
            SaveFile file(path_, files);
            file.Save("items", next);
            bool flushed = false;
            platform::LogCapture log;
            try {
                flushed = file.Flush();
            } catch (const savetest::Killed&) {
            }
            const auto loaded = Loaded(path_);
            ASSERT_TRUE(loaded);
            EXPECT_TRUE(*loaded == old || *loaded == next);
            EXPECT_FALSE(log.Contains(platform::LogLevel::Error, "damaged"));
            // After a kill only the disk matters; the SaveFile still in memory stands for a
            // program that is gone.
            if (mode == StepFailingFiles::Mode::Kill) continue;
            EXPECT_FALSE(flushed);
            EXPECT_TRUE(log.Contains(platform::LogLevel::Error, path_.string()));
            files.StopNothing();
            // No second Save: the failed flush must have kept the new content pending.
            EXPECT_TRUE(file.Flush());
            EXPECT_EQ(Loaded(path_), next);
        }
    }
}

struct Damage {
    const char* name;
    std::string (*apply)(std::string bytes);
};

const Damage kDamages[] = {
    {"truncated", [](std::string bytes) { return bytes.substr(0, bytes.size() / 2); }},
    {"flipped byte",
     [](std::string bytes) {
         // Offset 5 is the "n" of "number", which becomes "o". The text is still valid JSON, so
         // only the checksum can reveal the change.
         bytes[bytes.find("item number 1") + 5] ^= 0x01;
         return bytes;
     }},
    {"wrong checksum",
     [](std::string bytes) {
         // Skips the 13 characters up to the opening quote of the value and overwrites the eight
         // characters of the checksum, leaving the data intact.
         bytes.replace(std::string_view("{\"checksum\":\"").size(), 8, "00000000");
         return bytes;
     }},
    {"empty", [](std::string) { return std::string(); }},
    {"data no object",
     [](std::string) {
         // The checksum matches its data here, so the file has to be refused for holding an array
         // where an object is needed.
         return "{\"checksum\":\"" + platform::SaveFileFormat::Checksum("[1]") + "\",\"data\":[1]}\n";
     }},
};

TEST_F(SaveFileTest, DamagedFileIsSetAsideAndTheBackupLoaded) {
    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(damage.name);
        WriteTwice(Items(2), Items(3));
        const std::string damaged = damage.apply(ReadBytes(path_));
        WriteBytes(path_, damaged);
        platform::LogCapture log;
        EXPECT_EQ(Loaded(path_), Items(2));
        EXPECT_TRUE(log.Contains(platform::LogLevel::Error, path_.string()));
        // Loading the backup does not write it back; the path stays empty until the next flush.
        EXPECT_FALSE(fs::exists(path_));
        EXPECT_EQ(ReadBytes(Aside()), damaged);
        // The clock stands still, so a leftover file would push the next case to the "-2" name.
        fs::remove(Aside());
    }
}

TEST_F(SaveFileTest, SetAsideFilesAreNeverOverwrittenAndBothCopiesDamagedStartEmpty) {
    WriteTwice(Items(2), Items(3));
    WriteBytes(path_, "first damage");
    WriteBytes(path_.string() + ".bak", "second damage");
    platform::LogCapture log;
    SaveFile file(path_);
    EXPECT_FALSE(file.HasKey("items"));
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 2u);
    WriteBytes(path_, "third damage");
    // Constructing it is enough to read the file and set it aside. The plain name is already taken
    // within the same second, hence "-2".
    SaveFile again(path_);
    EXPECT_EQ(ReadBytes(Aside()), "first damage");
    EXPECT_EQ(ReadBytes(fs::path(path_.string() + ".bak.bad-20231114-221320")), "second damage");
    EXPECT_EQ(ReadBytes(Aside("-2")), "third damage");
}

// When the damaged file cannot be renamed aside, the next flush replaces it but keeps the good
// backup: the damaged file never becomes the backup.
TEST_F(SaveFileTest, DamagedFileThatCannotBeSetAsideNeverBecomesTheBackup) {
    WriteTwice(Items(2), Items(3));
    WriteBytes(path_, "damaged");
    StepFailingFiles files(StepFailingFiles::Mode::Fail, 0);  // the rename aside fails
    platform::LogCapture log;
    SaveFile file(path_, files);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "could not be set aside"));
    EXPECT_EQ(*file.Find("items"), Items(2));
    file.Save("items", Items(4));
    // Only step 0 was stopped and the rename aside used it up, so this flush runs through.
    ASSERT_TRUE(file.Flush());
    EXPECT_EQ(Loaded(path_), Items(4));
    EXPECT_EQ(platform::SaveFileFormat::Decode(ReadBytes(path_.string() + ".bak")).data["items"], Items(2));
}

// Whatever single byte is flipped, the file is set aside and the backup loaded.
TEST_F(SaveFileTest, AnyFlippedByteLoadsTheBackup) {
    WriteTwice(Items(1), Items(2));
    const std::string bytes = ReadBytes(path_), backup = ReadBytes(path_.string() + ".bak");
    for (size_t at = 0; at < bytes.size(); ++at) {
        SCOPED_TRACE(at);
        std::string flipped = bytes;
        flipped[at] ^= 0x04;
        // The previous round's load moved the file away, so it is written anew for each offset.
        WriteBytes(path_, flipped);
        WriteBytes(path_.string() + ".bak", backup);
        EXPECT_EQ(Loaded(path_), Items(1));
        // An ASSERT, so that one bad offset ends the test instead of repeating the failure for
        // hundreds of bytes.
        ASSERT_EQ(ReadBytes(Aside()), flipped);
        fs::remove(Aside());
    }
}

}  // namespace
