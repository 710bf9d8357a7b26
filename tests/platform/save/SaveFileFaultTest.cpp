// Hostile storage around one save file: a disk that fails every write step, a folder that is a
// link to nowhere, a save file that is a link, a file too large or too deep to be a save, and a
// slot whose file and backup were both damaged, across starts.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/assets/TempDataFolder.h"
#include "platform/core/DeviceClock.h"
#include "platform/core/JsonInput.h"
#include "platform/core/Log.h"
#include "platform/save/SaveFile.h"
#include "platform/save/SaveFileFormat.h"
#include "platform/save/StepFailingFiles.h"

namespace {
namespace fs = std::filesystem;
using platform::SaveFile;
using platform::SaveFileFormat;
using savetest::StepFailingFiles;

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A save file's text around any data text, with the checksum that data text has.
std::string Framed(const std::string& data) {
    return "{\"checksum\":\"" + SaveFileFormat::Checksum(data) + "\",\"data\":" + data + "}\n";
}

std::vector<std::string> Entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class SaveFileFaultTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::DeviceClock::SetFake(1'700'000'000'000, 0);  // 2023-11-14 22:13:20 UTC
        platform::Logger::SetEnabled(false);
        fs::create_directories(folder_);
    }
    void TearDown() override {
        platform::Logger::SetEnabled(true);
    }

    void Write(int gold) {
        SaveFile file(path_);
        file.Save("gold", gold);
        ASSERT_TRUE(file.Flush());
    }

    testdata::TempDataFolder temp_;
    fs::path folder_ = fs::path(temp_.Path()) / "archive0";
    fs::path path_ = folder_ / "store.json";
};

// A full disk and a read-only folder, injected at every step: the flush says so with the reason,
// the file on disk stays as it was, and the next flush after the disk recovers writes it all.
TEST_F(SaveFileFaultTest, FailingDiskIsReportedWithItsReasonAndTheNextFlushRetries) {
    for (const std::errc failure : {std::errc::no_space_on_device, std::errc::read_only_file_system}) {
        SCOPED_TRACE(std::make_error_code(failure).message());
        Write(0);
        Write(1);
        StepFailingFiles files(StepFailingFiles::Mode::Fail, -1, failure);
        files.FailEveryStep();
        SaveFile file(path_, files);
        file.Save("gold", 2);
        EXPECT_FALSE(file.Flush());
        EXPECT_EQ(file.WriteError(), failure);
        EXPECT_EQ(SaveFileFormat::Decode(ReadBytes(path_)).data["gold"], 1);
        EXPECT_EQ(Entries(folder_), (std::vector<std::string>{"store.json", "store.json.bak"}));

        StepFailingFiles recovered;
        SaveFile again(path_, recovered);
        again.Save("gold", 3);
        ASSERT_TRUE(again.Flush());
        EXPECT_FALSE(again.WriteError());
        EXPECT_EQ(SaveFileFormat::Decode(ReadBytes(path_)).data["gold"], 3);
    }
}

TEST_F(SaveFileFaultTest, SaveFolderThatIsALinkToNowhereFailsEveryFlush) {
    const fs::path folder = fs::path(temp_.Path()) / "gone";
    fs::create_directory_symlink(fs::path(temp_.Path()) / "missing", folder);
    SaveFile file(folder / "store.json");
    file.Save("gold", 1);
    EXPECT_FALSE(file.Flush());
    EXPECT_TRUE(file.WriteError());
    EXPECT_FALSE(fs::exists(fs::path(temp_.Path()) / "missing"));
}

// The link stays a link; its target gets the new content and keeps its backup beside it.
TEST_F(SaveFileFaultTest, SaveFileThatIsALinkIsWrittenThroughToItsTarget) {
    const fs::path elsewhere = fs::path(temp_.Path()) / "cloud";
    fs::create_directories(elsewhere);
    const fs::path target = elsewhere / "store.json";
    WriteBytes(target, SaveFileFormat::Encode({{"gold", 1}}));
    fs::create_symlink(fs::path("../cloud/store.json"), path_);

    SaveFile file(path_);
    EXPECT_EQ(*file.Find("gold"), 1);
    file.Save("gold", 2);
    ASSERT_TRUE(file.Flush());
    EXPECT_TRUE(fs::is_symlink(path_));
    EXPECT_EQ(SaveFileFormat::Decode(ReadBytes(target)).data["gold"], 2);
    EXPECT_EQ(SaveFileFormat::Decode(ReadBytes(elsewhere / "store.json.bak")).data["gold"], 1);
    EXPECT_EQ(*SaveFile(path_).Find("gold"), 2);
}

TEST_F(SaveFileFaultTest, LoopOfLinksIsRefusedWithItsReason) {
    fs::create_symlink(folder_ / "other.json", path_);
    fs::create_symlink(path_, folder_ / "other.json");
    SaveFile file(path_);
    EXPECT_NE(file.ReadError().find("symbolic links"), std::string::npos) << file.ReadError();
    EXPECT_FALSE(file.Flush());
    EXPECT_TRUE(fs::is_symlink(path_));
}

// Files no save can be: each is set aside with its reason and the backup read; no parser recursion
// or allocation follows the file's own claims.
TEST_F(SaveFileFaultTest, TooLargeOrTooDeepFilesAreSetAsideWithTheirReason) {
    const size_t depth = 100000;
    const struct {
        const char* name;
        std::function<void(const fs::path&)> make;
        const char* reason;
    } cases[] = {
        {"deep value, good checksum",
         [&](const fs::path& p) {
             WriteBytes(p, Framed("{\"PlayerVo\":" + std::string(depth, '[') + std::string(depth, ']') + "}"));
         },
         "nested deeper than 128 levels"},
        {"list of too many items",
         [](const fs::path& p) {
             std::string list = "[0";
             for (size_t i = 0; i < platform::JsonInput::kMaxListItems; ++i) list += ",0";
             WriteBytes(p, Framed("{\"BagProps\":" + list + "]}"));
         },
         "more than 1000000 items"},
        {"larger than 64 MB",
         [](const fs::path& p) {
             WriteBytes(p, "{");
             ASSERT_EQ(::truncate(p.c_str(), static_cast<off_t>(platform::JsonInput::kMaxBytes + 1)), 0);
         },
         "File too large"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Write(1);
        Write(2);
        c.make(path_);
        SaveFile file(path_);
        EXPECT_EQ(*file.Find("gold"), 1);
        EXPECT_TRUE(file.ReadError().empty());
        const auto names = Entries(folder_);
        ASSERT_EQ(names.size(), 2u);
        EXPECT_TRUE(names[0].starts_with("store.json.bad-")) << names[0];
        EXPECT_EQ(names[1], "store.json.bak");
        fs::remove(folder_ / names[0]);

        c.make(path_);
        platform::LogCapture log;
        SaveFile again(path_);
        EXPECT_TRUE(log.Contains(platform::LogLevel::Error, c.reason));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
}

// Both copies damaged: the first start sets them aside and refuses to write; the second start
// finds only the set-aside copies and still refuses, until the owner starts the file anew.
TEST_F(SaveFileFaultTest, BothCopiesDamagedStayRefusedAcrossStartsUntilStartedAnew) {
    Write(1);
    Write(2);
    WriteBytes(path_, "first damage");
    WriteBytes(path_.string() + ".bak", "second damage");
    {
        SaveFile first(path_);
        EXPECT_NE(first.ReadError().find("no save file layout"), std::string::npos);
        first.Save("gold", 0);
        EXPECT_FALSE(first.Flush());
    }
    const std::vector<std::string> aside{"store.json.bad-20231114-221320", "store.json.bak.bad-20231114-221320"};
    EXPECT_EQ(Entries(folder_), aside);

    SaveFile second(path_);
    EXPECT_NE(second.ReadError().find("only damaged copies are left"), std::string::npos) << second.ReadError();
    EXPECT_NE(second.ReadError().find(aside[0]), std::string::npos);
    second.Save("gold", 0);
    EXPECT_FALSE(second.Flush());
    EXPECT_EQ(Entries(folder_), aside);

    second.StartAnew();
    EXPECT_FALSE(second.HasKey("gold"));
    second.Save("gold", 5);
    ASSERT_TRUE(second.Flush());
    SaveFile third(path_);
    EXPECT_TRUE(third.ReadError().empty());
    EXPECT_EQ(*third.Find("gold"), 5);
    EXPECT_EQ(ReadBytes(folder_ / aside[0]), "first damage");
    EXPECT_EQ(ReadBytes(folder_ / aside[1]), "second damage");
}

}  // namespace
