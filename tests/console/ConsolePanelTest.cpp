#include <gtest/gtest.h>

#include "console/ConsolePanel.h"
#include "platform/scene/MainLoop.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

using game::ConsolePanel;
using platform::ScreenElement;
using platform::SceneObject;

namespace {
ScreenElement Shown(std::string path, std::string text) {
    return {std::move(path), "Text", {0, 0, 10, 10}, std::move(text), "", {}, true, false};
}

class ConsolePanelTest : public ::testing::Test {
protected:
    void SetUp() override { platform::MainLoop::ResetWorld(); }
    void TearDown() override { platform::MainLoop::ResetWorld(); }

    // A status bar under the canvas: health and anger sliders, a hidden shield, the anger text
    // and `icons` shown element icons.
    static SceneObject* Bar(SceneObject* canvas, float health, float anger, const std::string& text, int icons) {
        auto* bar = SceneObject::Create("UIStatus", canvas);
        SceneObject::Create("Hp", bar)->AddComponent<platform::Slider>()->SetValue(health);
        auto* shield = SceneObject::Create("Shield", bar);
        shield->AddComponent<platform::Slider>();
        shield->SetActive(false);
        auto* angerBar = SceneObject::Create("Anger", bar);
        angerBar->AddComponent<platform::Slider>()->SetValue(anger);
        SceneObject::Create("Text", angerBar)->AddComponent<platform::Text>()->text = text;
        auto* slots = SceneObject::Create("Icons", bar);
        for (int i = 0; i < 2; ++i) {
            auto* slot = SceneObject::Create("Slot" + std::to_string(i), slots);
            slot->AddComponent<platform::Image>();
            slot->SetActive(i < icons);
        }
        return bar;
    }
};
}  // namespace

TEST_F(ConsolePanelTest, ToastsAndFloatingTextsAreLoggedOnceEachTimeTheyShowAndOnlyTheLastAreKept) {
    ConsolePanel panel;
    EXPECT_TRUE(panel.Lines().empty());
    const std::string toast = "[App]/UIConfig/TopCanvas/Toast/Cell0/Content0";
    const std::string tip = "[App]/UIConfig/CombatCanvas/CombatFloatTips";
    panel.Note({Shown(toast, "5级开启~"), Shown(tip, "<color=red>60</color>"), Shown("Hall/Title", "Hall")});
    panel.Note({Shown(toast, "5级开启~"), Shown(tip, "<color=red>60</color>")});  // still showing: no new entry
    panel.Note({Shown(tip, "18")});
    panel.Note({Shown(toast, "5级开启~"), Shown(tip, "18")});  // shown again after it had gone
    EXPECT_EQ(panel.Lines(), (std::vector<std::string>{"toasts: \"5级开启~\" \"5级开启~\"", "combat texts: \"[red]60[/]\" \"18\""}));

    for (int i = 0; i < 10; ++i) panel.Note({Shown(toast + std::to_string(i), std::to_string(i))});
    EXPECT_EQ(panel.Lines().front(), "toasts: \"5\" \"6\" \"7\" \"8\" \"9\"");
}

TEST_F(ConsolePanelTest, EachStatusBarOnACanvasShowsItsShownSlidersTextsAndElementIcons) {
    auto* canvas = SceneObject::Create("CombatCanvas");
    canvas->AddComponent<platform::Canvas>();
    Bar(canvas, 0.94f, 1.0f, "怒气：200/200", 1);
    Bar(canvas, 0.5f, 0.25f, "", 0);
    Bar(canvas, 1, 1, "gone", 2)->SetActive(false);
    // A screen with one slider (a volume) is no status bar; neither is a bar on no canvas.
    SceneObject::Create("Volume", SceneObject::Create("Settings", canvas))->AddComponent<platform::Slider>();
    Bar(SceneObject::Create("World"), 1, 1, "off canvas", 0);
    EXPECT_EQ(ConsolePanel::StatusBars(),
              (std::vector<std::string>{"Hp 94% Anger 100% \"怒气：200/200\" elements 1", "Hp 50% Anger 25%"}));
    EXPECT_EQ(ConsolePanel().Lines().at(1), "status 2: Hp 50% Anger 25%");
}
