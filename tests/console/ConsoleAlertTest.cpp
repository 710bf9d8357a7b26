/*
 * Opens alert dialogs in a booted game and works them through the console, once by a session's own
 * commands and once by scripts. Each dialog's callbacks write to a shared list, which shows
 * whether a tap confirmed or cancelled.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "console/ConsoleModes.h"
#include "console/ConsoleSession.h"
#include "support/BootFixture.h"
#include "shell/widgets/Alert.h"

using game::ConsoleSession;

namespace {
// Reads the whole file. One that cannot be opened gives an empty string, so the comparison fails
// there.
std::string Expected(const std::string& name) {
    std::ifstream in(std::string(GAME_SOURCE_DIR) + "/tests/console/scripts/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The game booted as the runner boots it, on a writable folder of its own.
class ConsoleAlertTest : public ::testing::Test {
protected:
    // A failed assertion here makes the framework skip the test body, so no test runs on a game
    // that did not boot.
    void SetUp() override { ASSERT_GT(boot.RunToStoryScreen(ConsoleSession::kFrameTime), 0); }

    // The callbacks run after this returns, so they hold their own copy of the title.
    void Open(const std::string& title) {
        game::Alert::Show(title, "Spend 10 gems?", "Buy", game::Alert::AlertStyle::Style_OK,
                          [this, title] { calls.push_back("confirm " + title); },
                          [this, title] { calls.push_back("cancel " + title); });
    }

    shelltest::Boot boot;
    std::vector<std::string> calls;
};
}  // namespace

TEST_F(ConsoleAlertTest, TheOpenAlertShowsInTheSidePanelWithItsButtonsAndNotAsAScreen) {
    Open("First");
    ConsoleSession session;
    session.Run("wait 0.5", true);
    const auto& view = session.Refresh();
    EXPECT_TRUE(view.groups.empty());  // its dimmer hides the story screen
    ASSERT_NE(view.Find("E5"), nullptr);
    EXPECT_EQ(view.Find("E5")->label, "Buy");
    EXPECT_EQ(session.SideLines(), (std::vector<std::string>{"alert: \"First\" \"Spend 10 gems?\"",
                                                             "  confirm E5 \"Buy\"  cancel E1 <Dimed> E2 <Close>"}));
    EXPECT_EQ(session.View().Text(), "");
    session.Run("tap E5", true);
    session.Run("wait 0.5", true);
    EXPECT_TRUE(session.Refresh().alert.items.empty());
    EXPECT_EQ(calls, (std::vector<std::string>{"confirm First"}));
}

TEST_F(ConsoleAlertTest, TappingTheDialogsButtonsConfirmsOrCancelsIt) {
    Open("First");
    std::istringstream confirm("wait 0.5\nexpect Spend 10 gems?\ntap E5\nwait 0.5\n");
    std::ostringstream out;
    EXPECT_EQ(game::ConsoleModes::Script(confirm, out), 0);
    Open("Second");
    std::istringstream cancel("wait 0.5\ntap E2\nwait 0.5\ntap E9\n");
    EXPECT_EQ(game::ConsoleModes::Script(cancel, out), 1);  // the dialog has gone: E9 is no more
    // Both scripts write to the same stream, so the expected file covers the two transcripts in a
    // row.
    EXPECT_EQ(out.str(), Expected("alert.expected"));
    // On a mismatch, leaves the actual transcript in the working directory for comparison.
    if (out.str() != Expected("alert.expected")) std::ofstream("alert.transcript.txt") << out.str();
    EXPECT_EQ(calls, (std::vector<std::string>{"confirm First", "cancel Second"}));
}
