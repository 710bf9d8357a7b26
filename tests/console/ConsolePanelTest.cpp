/*
 * Checks what the console prints around the screen listing: recent toasts, the combat log, the
 * verdict on a command that had no effect, and health bars. Most tests feed ConsolePanel or
 * ConsoleAnswer hand-made snapshots or screen texts, one call for each frame, because both work by
 * comparing a frame with what came before. The last test builds real scene objects to check which
 * of them the panel reads. The world is reset on both sides of every test.
 */
#include <gtest/gtest.h>

#include "console/ConsoleAnswer.h"
#include "console/ConsoleBattlePanel.h"
#include "console/ConsolePanel.h"
#include "platform/scene/MainLoop.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScreenSnapshot.h"
#include "platform/ui/Text.h"

using game::ConsoleAnswer;
using game::ConsolePanel;
using platform::ScreenElement;

namespace {
// The braces fill ScreenElement in field order, so a field added before the last one would shift
// `floating`.
ScreenElement Shown(std::string path, std::string text, bool floating = false) {
    return {std::move(path), "Text", {0, 0, 10, 10}, std::move(text), "", {}, true, false, floating};
}

class ConsolePanelTest : public ::testing::Test {
protected:
    void SetUp() override { platform::MainLoop::ResetWorld(); }
    void TearDown() override { platform::MainLoop::ResetWorld(); }
};
}  // namespace

TEST_F(ConsolePanelTest, ToastsAreLoggedOnceEachTimeTheyShowAndOnlyTheLastAreKept) {
    ConsolePanel panel;
    EXPECT_TRUE(panel.Lines().empty());
    const std::string toast = "[App]/UIConfig/TopCanvas/Toast/Cell0/Content0";
    // The second element is an ordinary screen text, so it must not turn up among the toasts.
    panel.Note({Shown(toast, "5级开启~"), Shown("Hall/Title", "Hall")});
    panel.Note({Shown(toast, "5级开启~")});  // still showing: no new entry
    // A frame without the toast ends its showing. Without this call the next Note would count as
    // the same appearance and add nothing.
    panel.Note({});
    panel.Note({Shown(toast, "5级开启~")});  // shown again after it had gone
    EXPECT_EQ(panel.Lines(), (std::vector<std::string>{"toasts: \"5级开启~\" \"5级开启~\""}));
    EXPECT_EQ(panel.ToastsNoted(), 2u);

    // Each pass shows a toast at a new path. The count goes from 2 to 12, while the line keeps the
    // last five, "5" to "9".
    for (int i = 0; i < 10; ++i) panel.Note({Shown(toast + std::to_string(i), std::to_string(i))});
    EXPECT_EQ(panel.Lines().front(), "toasts: \"5\" \"6\" \"7\" \"8\" \"9\"");
    EXPECT_EQ(panel.ToastsNoted(), 12u);
}

TEST_F(ConsolePanelTest, FloatingTextsGoToTheCombatLogOnceEachTimeTheyShowAndTheLastTenAreKept) {
    ConsolePanel panel;
    const std::string tip = "[App]/UIConfig/CombatCanvas/CombatFloatTips";
    // A text at the same place that is not floating (a screen's label) is no combat text.
    panel.Note({Shown(tip, "<color=red>60</color>", true), Shown(tip + "/Label", "Hall")});
    // The same text at the same place is still the same showing, so the log below holds one entry.
    panel.Note({Shown(tip, "<color=red>60</color>", true)});
    EXPECT_EQ(panel.CombatLog().TakeFresh(), (std::vector<std::string>{"[red]60[/]"}));
    // The path stays the same and only the text changes, which is enough to count as a new entry
    // each time.
    for (int i = 0; i < 12; ++i) panel.Note({Shown(tip, std::to_string(i), true)});
    // Taking the fresh entries returns all 12, more than are kept, and empties them, so the next
    // call gets none.
    EXPECT_EQ(panel.CombatLog().TakeFresh().size(), 12u);
    EXPECT_TRUE(panel.CombatLog().TakeFresh().empty());
    ASSERT_EQ(panel.CombatLog().Kept().size(), game::ConsoleCombatLog::kKept);
    // Thirteen texts went in: the red 60, then "0" to "11". The last ten begin at "2".
    EXPECT_EQ(panel.CombatLog().Kept().front(), "2");
    // No battle is on screen: the panel shows no battle and no log.
    EXPECT_TRUE(panel.Lines().empty());
}

TEST_F(ConsolePanelTest, ACommandIsAnsweredOnlyWhenItsFramesChangedNothingAndRaisedNoToast) {
    struct Case {
        const char* what;
        std::string after;
        std::size_t toasts;
        std::string refusing, line;
    };
    // A command is answered only if the screen text equals the one given to Start and the toast
    // count has not risen. What refused a drop is added to the line only then.
    for (const Case& c : {Case{"unchanged", "E1 Text", 0, "", "tap E4: nothing happened"},
                          Case{"changed", "E1 Text\nE2 Button", 0, "", ""},
                          Case{"toast", "E1 Text", 1, "", ""},
                          Case{"refused drop", "E1 Text", 0, "E38 \"衣服\"",
                               "tap E4: nothing happened (E38 \"衣服\" refused the drop)"}}) {
        ConsoleAnswer answer;
        answer.Start("tap E4", "E1 Text", 0, c.refusing);
        auto settled = [&c] { return c.after; };
        // Starting at 1 runs one frame fewer than kFrames, so the verdict must still be open; the
        // single Frame call after the checks completes it.
        for (long i = 1; i < ConsoleAnswer::kFrames; ++i) answer.Frame(settled, c.toasts);
        EXPECT_TRUE(answer.Pending()) << c.what;  // its frames are not all run yet
        EXPECT_EQ(answer.Line(), "") << c.what;
        answer.Frame(settled, c.toasts);
        EXPECT_FALSE(answer.Pending()) << c.what;
        EXPECT_EQ(answer.Line(), c.line) << c.what;
    }
    ConsoleAnswer early;  // the next command judges it on the frames that ran
    early.Start("drag E1 E2", "same", 0);
    // The last argument closes the wait after one frame instead of kFrames.
    early.Frame([] { return std::string("same"); }, 0, true);
    EXPECT_EQ(early.Line(), "drag E1 E2: nothing happened");
}

TEST_F(ConsolePanelTest, BarsFillTheirShareOfTheirCells) {
    using game::ConsoleBattlePanel;
    EXPECT_EQ(ConsoleBattlePanel::Bar(1200, 1200), "[██████████]");
    // 140 of 320 is 0.4375, or 4.375 of ten cells, drawn as 4.
    EXPECT_EQ(ConsoleBattlePanel::Bar(140, 320), "[████░░░░░░]");
    EXPECT_EQ(ConsoleBattlePanel::Bar(1, 1000), "[█░░░░░░░░░]");  // a sliver left shows
    EXPECT_EQ(ConsoleBattlePanel::Bar(0, 320), "[░░░░░░░░░░]");
    // A maximum of 0 gives an empty bar whatever the value is.
    EXPECT_EQ(ConsoleBattlePanel::Bar(5, 0), "[░░░░░░░░░░]");
}

// The frames between screens note a snapshot of only what the panel reads: floating texts and the
// toast and combat screens, each object's screen found as its path names it.
TEST_F(ConsolePanelTest, ThePanelReadsFloatingTextsAndTheToastAndCombatScreensOnly) {
    using platform::SceneObject;
    // Builds one object below another and returns the innermost. Each call makes its own root, so
    // several "[App]" roots stand side by side.
    auto chain = [](std::initializer_list<const char*> names) {
        SceneObject* object = nullptr;
        for (const char* name : names) object = SceneObject::Create(name, object);
        return object;
    };
    struct Case {
        SceneObject* object;
        bool floating;
        std::string screen;
        bool read;
    };
    ConsolePanel panel;
    // Canvas and container names are skipped to find the screen:
    // "[App]/UIConfig/TopCanvas/Toast/…" belongs to Toast. "Scene/Tips" is on neither a toast nor
    // a combat screen and is read only because it floats.
    for (const Case& c : {Case{chain({"[App]", "UIConfig", "TopCanvas", "Toast", "Cell0", "Content0"}), false, "Toast", true},
                          Case{chain({"CombatCanvas", "CombatUI", "Skill"}), false, "CombatUI", true},
                          Case{chain({"[App]", "UIConfig", "TopCanvas", "MainUI", "Title"}), false, "MainUI", false},
                          Case{chain({"Hall", "Title"}), false, "Hall", false},
                          Case{chain({"Scene", "Tips"}), true, "Scene", true}}) {
        const std::string path = platform::ScreenSnapshot::PathOf(*c.object);
        // The screen is found from the object and from its path text; the two ways must agree.
        EXPECT_EQ(game::ScreenNameOf(*c.object), c.screen) << path;
        EXPECT_EQ(game::ScreenNameOf(path), c.screen) << path;
        auto* text = c.object->AddComponent<platform::Text>();
        text->floating = c.floating;
        EXPECT_EQ(panel.Reads(*text), c.read) << path;
    }
    const auto* image = chain({"Hall", "Icon"})->AddComponent<platform::Image>();
    EXPECT_FALSE(panel.Reads(*image));
}
