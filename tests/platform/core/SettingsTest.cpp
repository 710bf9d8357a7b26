/*
 * Writes real settings.json files into temporary folders and checks how Settings loads them, types
 * their values and falls back to a default. Settings is static and shared by the whole process, so
 * the tests call Clear around their work to keep keys from leaking into one another. Values reach
 * it from Set or from Load, and the typed getters read whichever one won. Two short tests at the
 * end cover the fake device clock and the plain names of C++ types.
 */
#include "platform/core/Settings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include <filesystem>
#include <fstream>

#include "platform/core/DeviceClock.h"
#include "platform/core/Log.h"
#include "platform/core/TypeName.h"

using platform::Settings;

namespace game_test_names {
struct PlayerManager {};
}  // namespace game_test_names

TEST(Settings, FileValuesWithCommandLineOverridesAndTypedReads) {
    auto folder = std::filesystem::temp_directory_path() / "settings_test";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "settings.json") << R"({"TIME_SERVER_URL": "pool.example", "Timeout": 250,
        "Flag": true, "Ratio": 0.5})";
    Settings::Clear();
    // Load must not replace a key that is already set, so 100 wins over the file's 250.
    Settings::Set("Timeout", "100");  // from the command line, before the file is read
    ASSERT_TRUE(Settings::Load(folder.string()));
    EXPECT_EQ(Settings::Get("TIME_SERVER_URL"), "pool.example");
    EXPECT_EQ(Settings::GetInt("Timeout", 0), 100);
    EXPECT_TRUE(Settings::GetBool("Flag", false));
    EXPECT_FLOAT_EQ(Settings::GetFloat("Ratio", 0), 0.5f);
    EXPECT_EQ(Settings::GetInt("Missing", 7), 7);
    EXPECT_EQ(Settings::GetInt("TIME_SERVER_URL", 7), 7);  // not a number
    EXPECT_EQ(Settings::DataFolder(), folder.string());
    Settings::Clear();
    std::filesystem::remove_all(folder);
}

TEST(Settings, UnusableFileFailsWithOneLineNamingIt) {
    // The process id keeps test processes that run at the same time out of each other's folder.
    auto folder = std::filesystem::temp_directory_path() / ("settings_bad_" + std::to_string(::getpid()));
    const std::string file = (folder / "settings.json").string();
    struct Case {
        std::string content;  // written as the file; "<folder>" makes it a folder
        std::string message;  // the whole line, or its start when it ends in "..."
    };
    // The last entry nests 100000 arrays under one key and has to end in an ordinary
    // SettingsError, not in an exhausted stack.
    const Case cases[] = {
        {"garbage", file + ": not valid JSON: ..."},
        {"", file + ": not valid JSON: ..."},
        {"[1, 2]", file + ": expected an object of settings"},
        {"\"text\"", file + ": expected an object of settings"},
        {"<folder>", file + ": is a folder, not a file"},
        {R"({"a": )" + std::string(100000, '[') + std::string(100000, ']') + "}",
         file + ": nested deeper than 128 levels"},
    };
    for (const auto& c : cases) {
        // An earlier case leaves settings.json behind as a file or as a folder. Without the
        // removal, the case after "<folder>" could not open its file for writing.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        if (c.content == "<folder>") std::filesystem::create_directories(file);
        else std::ofstream(file, std::ios::binary) << c.content;
        Settings::Clear();
        try {
            Settings::Load(folder.string());
            // Reached only when Load returns normally. An exception of another type leaves the
            // loop and fails the test as well.
            ADD_FAILURE() << c.message;
        } catch (const platform::SettingsError& e) {
            const std::string message = e.what();
            // Cuts the three dots and compares only the start, because the rest of the line is not
            // fixed here.
            if (c.message.ends_with("..."))
                EXPECT_TRUE(message.starts_with(c.message.substr(0, c.message.size() - 3))) << message;
            else
                EXPECT_EQ(message, c.message);
        }
    }
    std::filesystem::remove_all(folder);
    // A missing file is a plain false, unlike a file that exists and cannot be used, which throws.
    EXPECT_FALSE(Settings::Load(folder.string()));  // no file at all: the defaults stay
    Settings::Clear();
}

TEST(Settings, NumbersOutOfTheirRangeWarnAndGiveTheFallback) {
    struct Case {
        const char* text;
        int64_t expected;
        bool warned;
    };
    // 4294968296 is 2^32 + 1000, so cutting it to 32 bits would give 1000, which looks like a
    // valid port. The twenty-digit number does not fit in 64 bits either.
    const Case cases[] = {
        {"443", 443, false},     {"1", 1, false},         {"65535", 65535, false},
        {"70000", 123, true},    {"0", 123, true},        {"-1", 123, true},
        {"4294968296", 123, true}, {"99999999999999999999", 123, true},
        {"80abc", 123, true},    {"", 123, true},         {"1.5", 123, true},
    };
    for (const auto& c : cases) {
        Settings::Clear();
        Settings::Set("Port", c.text);
        // A new capture for each case, so that a warning from an earlier case cannot satisfy the
        // check.
        platform::LogCapture log;
        EXPECT_EQ(Settings::GetInt("Port", 123, 1, 65535), c.expected) << c.text;
        EXPECT_EQ(log.Contains(platform::LogLevel::Warning,
                               std::string(R"(Settings: key "Port": expected a number from 1 to 65535 (got ")") +
                                   c.text + "\"), using 123"),
                  c.warned)
            << c.text;
    }
    // Too large for float and double alike; the fallback is expected, not infinity.
    Settings::Set("Ratio", "1e999");
    EXPECT_FLOAT_EQ(Settings::GetFloat("Ratio", 0.25f), 0.25f);
    Settings::Set("Count", "4294968296");
    EXPECT_EQ(Settings::GetInt("Count", 7), 7);  // beyond int: the fallback, not a wrapped value
    Settings::Clear();
}

TEST(DeviceClock, FakeClockAndZone) {
    // Both arguments are milliseconds: the UTC time, then the zone's offset from it, here eight
    // hours or 28,800,000.
    platform::DeviceClock::SetFake(1'700'000'000'000, 8 * 3600 * 1000);
    EXPECT_EQ(platform::DeviceClock::LocalNowMs(), 1'700'000'000'000 + 8 * 3600 * 1000);
    platform::DeviceClock::Advance(1500);
    EXPECT_EQ(platform::DeviceClock::UtcNowMs(), 1'700'000'001'500);
    // The fake time is static too, so it is removed before other tests read the clock.
    platform::DeviceClock::ClearFake();
    EXPECT_GT(platform::DeviceClock::UtcNowMs(), 1'700'000'000'000);
}

TEST(TypeName, PlainClassNames) {
    EXPECT_EQ(platform::TypeName<game_test_names::PlayerManager>(), "PlayerManager");
    // Namespaces are dropped inside the template arguments as well as in front of the outer name.
    EXPECT_EQ(platform::PlainTypeName("game::Singleton<game::TimerManager>"), "Singleton<TimerManager>");
}
