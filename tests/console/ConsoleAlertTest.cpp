#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "console/ConsoleModes.h"
#include "console/ConsoleSession.h"
#include "shell/BootFixture.h"
#include "shell/widgets/Alert.h"

using game::ConsoleSession;

namespace {
std::string Expected(const std::string& name) {
    std::ifstream in(std::string(GAME_SOURCE_DIR) + "/tests/console/scripts/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The game booted as the runner boots it, on a writable folder of its own.
class ConsoleAlertTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_GT(boot.RunToStoryScreen(ConsoleSession::kFrameTime), 0); }

    shelltest::Boot boot;
    std::vector<std::string> calls;
};
}  // namespace

TEST_F(ConsoleAlertTest, TappingTheDialogsButtonsConfirmsOrCancelsIt) {
    auto open = [this](const std::string& title) {
        game::Alert::Show(title, "Spend 10 gems?", "Buy", game::Alert::AlertStyle::Style_OK,
                          [this, title] { calls.push_back("confirm " + title); },
                          [this, title] { calls.push_back("cancel " + title); });
    };
    open("First");
    std::istringstream confirm("wait 0.5\nexpect Spend 10 gems?\ntap E5\nwait 0.5\n");
    std::ostringstream out;
    EXPECT_EQ(game::ConsoleModes::Script(confirm, out), 0);
    open("Second");
    std::istringstream cancel("wait 0.5\ntap E2\nwait 0.5\ntap E9\n");
    EXPECT_EQ(game::ConsoleModes::Script(cancel, out), 1);  // the dialog has gone: E9 is no more
    EXPECT_EQ(out.str(), Expected("alert.expected"));
    if (out.str() != Expected("alert.expected")) std::ofstream("alert.transcript.txt") << out.str();
    EXPECT_EQ(calls, (std::vector<std::string>{"confirm First", "cancel Second"}));
}
