#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "console/ConsoleModes.h"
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

TEST(ConsoleCitedTest, CommandLinesAreEchoedAsTypedUnlessLongOrNotPrintable) {
    EXPECT_EQ(ConsoleSession::Echoed("tap \"确定\""), "tap \"确定\"");
    EXPECT_EQ(ConsoleSession::Echoed(std::string(200, 'c')), std::string(200, 'c'));
    for (const std::string& line : {std::string(201, 'c'), std::string("jump \x1b[2J"), std::string("tap \xe9\x80")})
        EXPECT_EQ(ConsoleSession::Echoed(line), ConsoleSession::Cited(line));
}

// A 10 MB line of binary garbage, in a script and through a pipe: its echo and its error cite it in
// a few hundred bytes, and no byte of it that does not print reaches the output.
TEST_F(ConsoleTapTest, AHugeBinaryLineIsCitedInItsEchoAndItsError) {
    std::string garbage = "jump ";
    for (std::size_t i = 0; garbage.size() < 10'000'000; ++i) {
        const auto byte = static_cast<char>(i * 131 % 256);
        garbage += byte == '\n' ? '\0' : byte;
    }
    for (const bool script : {true, false}) {
        std::istringstream in(garbage + "\n");
        std::ostringstream out;
        EXPECT_EQ(script ? game::ConsoleModes::Script(in, out) : game::ConsoleModes::Lines(in, out), script ? 1 : 0);
        const std::string text = out.str();
        EXPECT_NE(text.find("> \"jump \\x00\\x83"), std::string::npos) << script;
        EXPECT_NE(text.find("error: "), std::string::npos) << script;
        EXPECT_EQ(text.find('\x1b'), std::string::npos) << script;
        EXPECT_LT(text.size(), 20'000u) << script;
    }
}
