/*
 * Checks the analytics log and the font loading, two parts of the start that both work on the
 * fixture's writable folder. Analytics calls append JSON lines to a file there, which Lines reads
 * back. The font test first loads the shipped fonts, then points the settings at a small data
 * folder written by the test to see a load fail half way.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "framework/assets/AssetManager.h"
#include "platform/core/Settings.h"
#include "support/ShellFixture.h"
#include "shell/analytics/AnalyticsAgent.h"
#include "shell/analytics/GAConsts.h"
#include "shell/fonts/FontManager.h"

using game::AnalyticsAgent;

namespace {
class AnalyticsAndFontsTest : public shelltest::ShellTest {
protected:
    // Reads the whole file again on each call. A file that does not exist yet gives an empty list,
    // and a line that is not valid JSON throws and so fails the test.
    std::vector<nlohmann::json> Lines() {
        std::vector<nlohmann::json> lines;
        std::ifstream file(writable.Path("analytics.jsonl"));
        for (std::string line; std::getline(file, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
};
}  // namespace

TEST_F(AnalyticsAndFontsTest, EventsAfterTheStartAreWrittenOneJsonLineEachAndEarlierOnesAreLost) {
    AnalyticsAgent::Event(game::GAConsts::AppInit);
    AnalyticsAgent::PageBegin("MainUI");
    EXPECT_FALSE(AnalyticsAgent::CheckValid());
    EXPECT_TRUE(Lines().empty());

    AnalyticsAgent::Startup();
    AnalyticsAgent::Event(game::GAConsts::AppInit);
    AnalyticsAgent::Event(game::GAConsts::ADClick, game::GAConsts::ADAbyssReset);
    // An empty label is still a label: the record has the key with an empty text, while the call
    // without a label leaves the key out.
    AnalyticsAgent::Event(game::GAConsts::PickTasKReward, "");
    AnalyticsAgent::PageEnd("MainUI");

    auto lines = Lines();
    // Startup writes a record of its own, so four calls after it make five lines.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0]["call"], "start");
    EXPECT_EQ(lines[0]["channel"], platform::Settings::Get("ANALYTICS_CHANNEL_ID"));
    // Searches the whole record as text, so the key may not turn up under any field name.
    EXPECT_EQ(lines[0].dump().find(platform::Settings::Get("ANALYTICS_APP_KEY")), std::string::npos);
    EXPECT_EQ(lines[1]["event"], "AppInit");
    EXPECT_FALSE(lines[1].contains("label"));
    EXPECT_EQ(lines[2]["event"], "ADClick");
    EXPECT_EQ(lines[2]["label"], "ADAbyssReset");
    EXPECT_EQ(lines[3]["event"], "PickTasKReward");  // sent as spelled
    EXPECT_EQ(lines[3]["label"], "");
    EXPECT_EQ(lines[4]["call"], "pageEnd");
    EXPECT_EQ(lines[4]["page"], "MainUI");
}

TEST_F(AnalyticsAndFontsTest, BothFontsLoadInTurnAndAMissingOneFailsTheLoad) {
    auto& fonts = game::FontManager::Instance();
    Await(fonts.LoadFonts());
    EXPECT_EQ(fonts.NormalFont->familyName, "Chinese7000");
    EXPECT_EQ(fonts.CombatFont->familyName, "CombatNumber");

    // A data folder whose font bundle lacks the combat font.
    writable.Write("AssetBundles/Android/Android", R"({"fonts": []})");
    writable.Write("AssetBundles/Android/fonts/Chinese7000SDF.asset", R"({"kind": "FontAsset", "familyName": "A"})");
    platform::Settings::Load(writable.Path());
    // Both managers are replaced after the settings have changed; the old ones would still hold
    // the shipped data and the loaded fonts.
    game::AssetManager::ResetInstance();
    game::FontManager::ResetInstance();
    auto load = game::FontManager::Instance().LoadFonts();
    for (int i = 0; i < 50 && !load.IsDone(); ++i) Step();
    ASSERT_TRUE(load.IsFaulted());
    // The fonts load one after the other, so the normal font is already set when the combat font
    // fails, and it stays set.
    EXPECT_EQ(game::FontManager::Instance().NormalFont->familyName, "A");
    EXPECT_EQ(game::FontManager::Instance().CombatFont, nullptr);
    EXPECT_THROW(load.Result(), std::runtime_error);
}
