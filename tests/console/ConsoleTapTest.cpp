#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/ConsoleSession.h"
#include "support/BootFixture.h"
#include "shell/widgets/Alert.h"

using game::ConsoleSession;

namespace {
// The booted game with a dialog open over the story screen, whose buttons record their calls.
class ConsoleTapTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_GT(boot.RunToStoryScreen(ConsoleSession::kFrameTime), 0); }

    void Open(const std::string& confirm) {
        game::Alert::Show("Shop", "Spend 10 gems?", confirm, game::Alert::AlertStyle::Style_OK,
                          [this] { calls.push_back("confirm"); }, [this] { calls.push_back("cancel"); });
        session.Run("wait 0.5", true);
        session.Refresh();
    }

    shelltest::Boot boot;
    ConsoleSession session;
    std::vector<std::string> calls;
};
}  // namespace

TEST_F(ConsoleTapTest, ALabelTapsTheElementThatShowsIt) {
    Open("Buy");
    for (const char* line : {"tap Buy", "tap \"Buy\""}) {
        ASSERT_EQ(session.Run(line, true).outcome, ConsoleSession::Outcome::Done) << line;
        session.Run("wait 0.5", true);
        session.Refresh();
        Open("Buy");
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"confirm", "confirm"}));
    const auto missing = session.Run("tap 登录", true);
    EXPECT_EQ(missing.outcome, ConsoleSession::Outcome::Failed);
    EXPECT_EQ(missing.message, "no element labelled \"登录\" on screen");
}

TEST_F(ConsoleTapTest, ALabelTwoElementsOfOneScreenShowIsAnErrorNamingThem) {
    Open("Close");  // the confirm button reads as the close button is named
    const auto result = session.Run("tap close", true);
    ASSERT_EQ(result.outcome, ConsoleSession::Outcome::Failed);
    EXPECT_EQ(result.message, "\"close\" labels 2 elements on Alert: E2 <Close>, E5 \"Close\"; tap one by its id");
    EXPECT_TRUE(calls.empty());
}

// The dialog covers the middle of its dimmer: a tap on the dimmer lands beside it and cancels.
TEST_F(ConsoleTapTest, TheDimmerIsTappedBesideTheDialogAndCancelsIt) {
    Open("Buy");
    ASSERT_NE(session.View().Find("E1"), nullptr);
    EXPECT_TRUE(session.View().Find("E1")->dimmer);
    ASSERT_EQ(session.Run("tap E1", true).outcome, ConsoleSession::Outcome::Done);
    session.Run("wait 0.5", true);
    EXPECT_EQ(calls, (std::vector<std::string>{"cancel"}));
}

TEST(ConsoleCitedTest, ErrorLinesCiteAPlayersTextEscapedAndCut) {
    EXPECT_EQ(ConsoleSession::Cited("say \"hi\"\t\\"), "\"say \\\"hi\\\"\\x09\\\\\"");
    EXPECT_EQ(ConsoleSession::Cited("登录"), "\"登录\"");
    const std::string cited = ConsoleSession::Cited(std::string(150, 'a') + std::string(100 * 3, '\0') + "z");
    EXPECT_EQ(cited.substr(0, 151), "\"" + std::string(150, 'a'));
    EXPECT_EQ(cited.substr(cited.size() - 15), "… (451 bytes)");
    EXPECT_EQ(ConsoleSession::Cited(std::string(300, 'b')), "\"" + std::string(200, 'b') + "… (300 bytes)");
    EXPECT_EQ(ConsoleSession::Cited("\xff\xe9\x80 元"), "\"\\xff\\xe9\\x80 元\"");  // broken UTF-8 escaped
}
