#include <gtest/gtest.h>

#include "console/ConsoleView.h"

using game::ConsoleView;
using platform::ScreenElement;

namespace {
ScreenElement Element(std::string path, std::string kind, platform::UiRect rect, std::string text = "",
                      bool interactable = true, bool raycast = false) {
    return {std::move(path), std::move(kind), rect, std::move(text), "", {}, interactable, raycast};
}
constexpr platform::UiRect kSmall{10, 10, 50, 30};
constexpr platform::UiRect kWhole{0, 0, 100, 200};
}  // namespace

TEST(ConsolePlainText, ColourTagsShowAsBracketsAndOtherMarkupIsDropped) {
    struct Case {
        const char* marked;
        const char* shown;
    };
    for (const Case& c : {Case{"<color=red>5</color> gold", "[red]5[/] gold"}, Case{"<b>Bold</b>\nline", "Bold line"},
                          Case{"a < b", "a < b"}, Case{"<size=30><color=#ff0000>x</color></size>", "[#ff0000]x[/]"}}) {
        EXPECT_EQ(game::PlainText(c.marked), c.shown) << c.marked;
    }
}

TEST(ConsoleViewTest, ScreensListTopmostFirstWithIdsInTreeOrderAndLabelsFoldedIntoTheirButtons) {
    const auto view = ConsoleView::Of({Element("Hall/Title", "Text", kSmall, "Hall"),
                                       Element("Hall/Start", "Button", kSmall),
                                       Element("Hall/Start/Label", "Text", kSmall, "Start"),
                                       Element("Hall/Start/Icon", "Image", kSmall),
                                       Element("Hall/Locked", "Button", kSmall, "", false),
                                       Element("Hall/Sound", "Toggle", kSmall),
                                       Element("Hall/Music", "Toggle", kSmall),
                                       Element("Hall/Volume", "Slider", kSmall),
                                       Element("Toast/Text", "Text", kSmall, "Saved")},
                                      100, 200, {{"Hall/Sound", "[x]"}, {"Hall/Music", "[ ]"}, {"Hall/Volume", "40%"}});
    EXPECT_EQ(view.Text(),
              "== Toast ==\n"
              "  E1 Text \"Saved\"\n"
              "== Hall ==\n"
              "  E2 Text \"Hall\"\n"
              "  E3 Button \"Start\"\n"
              "  E4 Button (disabled)\n"
              "  E5 Toggle [x]\n"
              "  E6 Toggle [ ]\n"
              "  E7 Slider 40%\n");
    ASSERT_NE(view.Find("e3"), nullptr);
    EXPECT_EQ(view.Find("e3")->element.path, "Hall/Start");
    EXPECT_EQ(view.Find("E8"), nullptr);
}

TEST(ConsoleViewTest, AFullScreenImageThatCatchesTapsHidesWhatLiesBelowIt) {
    const auto screen = std::vector<ScreenElement>{Element("Hall/Start", "Button", kSmall, "Start"),
                                                   Element("Alert/Dimmer", "Image", kWhole, "", true, true),
                                                   Element("Alert/Ok", "Button", kSmall)};
    EXPECT_EQ(ConsoleView::Of(screen, 100, 200).Text(), "== Alert ==\n  E1 Button\n");
    // One that lets taps through, or does not cover the screen, hides nothing.
    auto through = screen;
    through[1].raycastTarget = false;
    EXPECT_EQ(ConsoleView::Of(through, 100, 200).groups.size(), 2u);
    EXPECT_EQ(ConsoleView::Of(screen, 101, 200).groups.size(), 2u);
}
