#include "platform/core/Settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/DeviceClock.h"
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

TEST(DeviceClock, FakeClockAndZone) {
    platform::DeviceClock::SetFake(1'700'000'000'000, 8 * 3600 * 1000);
    EXPECT_EQ(platform::DeviceClock::LocalNowMs(), 1'700'000'000'000 + 8 * 3600 * 1000);
    platform::DeviceClock::Advance(1500);
    EXPECT_EQ(platform::DeviceClock::UtcNowMs(), 1'700'000'001'500);
    platform::DeviceClock::ClearFake();
    EXPECT_GT(platform::DeviceClock::UtcNowMs(), 1'700'000'000'000);
}

TEST(TypeName, PlainClassNames) {
    EXPECT_EQ(platform::TypeName<game_test_names::PlayerManager>(), "PlayerManager");
    EXPECT_EQ(platform::PlainTypeName("game::Singleton<game::TimerManager>"), "Singleton<TimerManager>");
}
