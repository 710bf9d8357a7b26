/*
 * Drives a paged scroll strip through the text commands of ConsoleSession and checks where it
 * comes to rest. The fixture builds the event system, canvas, mask, strip and cells by hand; Run
 * then sends one command, refreshes the session's view and folds the message, the page and the
 * visible labels into one string. The cases share one strip and run in order, so each starts on
 * the page where the one before it ended.
 */
#include <gtest/gtest.h>

#include <string>

#include "console/ConsoleSession.h"
#include "platform/input/Screen.h"
#include "platform/scene/MainLoop.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

using game::ConsoleSession;
using platform::SceneObject;

namespace {
// A portrait screen with a strip of three pages, a button on each, shown through a mask.
class ConsolePageTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::MainLoop::ResetWorld();
        platform::Screen::Current().width = 1080;
        platform::Screen::Current().height = 1920;
        SceneObject::Create("EventSystem")->AddComponent<platform::EventSystem>();
        auto* canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<platform::Canvas>();
        canvas->AddComponent<platform::RectTransform>()->sizeDelta = {1080, 1920};
        auto* shown = Rect("Pages", canvas, {90, 800}, {900, 400});
        shown->gameObject()->AddComponent<platform::Image>();  // catches the drags
        shown->gameObject()->AddComponent<platform::Mask>();
        strip = shown->gameObject()->AddComponent<platform::ScrollRect>();
        auto* content = Rect("Content", shown->gameObject(), {0, 0}, {2700, 400});
        // Rect pins to the lower left corner; the content is pinned to the upper left instead.
        // Both are 400 high, so it still fills the mask exactly.
        content->anchorMin = content->anchorMax = content->pivot = {0, 1};
        strip->content = platform::Weak<platform::RectTransform>(content);
        strip->vertical = false;
        // A page is as wide as the mask, so a strip at rest shows one whole cell, and the 2700 of
        // content make three pages.
        strip->pageSize = {900, 0};
        for (int page = 0; page < 3; ++page) {
            // The cells start at 100, 1000 and 1900 in the content. With page 1 shown the content
            // has moved 900 to the left, which puts Cell1 at 100 inside the mask.
            auto* button = Rect("Cell" + std::to_string(page), content->gameObject(), {900.0f * page + 100, 150}, {200, 100});
            button->gameObject()->AddComponent<platform::Image>();
            button->gameObject()->AddComponent<platform::Button>();
            auto* label = Rect("Label", button->gameObject(), {0, 0}, {200, 100});
            label->gameObject()->AddComponent<platform::Text>()->text = "Page " + std::to_string(page);
        }
    }
    void TearDown() override {
        platform::MainLoop::ResetWorld();
    }

    // Anchors and pivot all sit at the lower left, so `at` is the distance between the lower left
    // corners of parent and child.
    static platform::RectTransform* Rect(const std::string& name, SceneObject* parent, platform::Vector2 at,
                                         platform::Vector2 size) {
        auto* rect = SceneObject::Create(name, parent)->AddComponent<platform::RectTransform>();
        rect->anchorMin = rect->anchorMax = rect->pivot = {0, 0};
        rect->anchoredPosition = at;
        rect->sizeDelta = size;
        return rect;
    }

    // What the command did: "" when it worked, else its message; then the page the strip shows and
    // the label on screen.
    std::string Run(const std::string& command) {
        const auto result = session.Run(command, true);
        std::string shown;
        // The labels of all groups are joined, so a neighbouring page still showing through the
        // mask would add its text and fail the comparison.
        for (const auto& group : session.Refresh().groups)
            for (const auto& item : group.items) shown += item.label;
        return result.message + "|" + std::to_string(strip->Page().x) + "|" + shown;
    }

    platform::ScrollRect* strip = nullptr;
    ConsoleSession session;
};
}  // namespace

TEST_F(ConsolePageTest, PageCommandsDragTheStripAPageAtATime) {
    struct Case {
        const char* command;
        const char* outcome;
    };
    // The order matters. "page 3" starts from page 0 and still moves the strip to page 2 before it
    // reports the end, while the two malformed commands after it leave the strip there.
    for (const Case& c : {Case{"page 2", "|2|Page 2"}, Case{"page 0", "|0|Page 0"}, Case{"page next", "|1|Page 1"},
                          Case{"page 1", "|1|Page 1"}, Case{"page prev", "|0|Page 0"},
                          Case{"page 3", "no page 3 on the strip: it stops at page 2|2|Page 2"},
                          Case{"page 1.5", "page expects a page number, next or prev|2|Page 2"},
                          Case{"page", "page expects a page number, next or prev|2|Page 2"}}) {
        EXPECT_EQ(Run(c.command), c.outcome) << c.command;
    }
    // With the strip inactive the command finds nothing to drag: the page stays 2 and no label is
    // on screen.
    strip->gameObject()->SetActive(false);
    EXPECT_EQ(Run("page 0"), "no paged strip on screen|2|");
}
