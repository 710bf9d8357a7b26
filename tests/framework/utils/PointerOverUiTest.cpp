/*
 * Checks whether the pointer counts as being over the UI, using a real canvas, image and event
 * system built in the scene. The pointer position is set straight on the event system, and UIUtils
 * then answers from the current scene. One test changes a single condition at a time, the other
 * moves the image by changing its parents.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "framework/utils/UIUtils.h"
#include "platform/scene/MainLoop.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using game::UIUtils;
using platform::SceneObject;

namespace {
// A full-screen canvas with one 200x100 image whose lower-left corner is at (100, 300).
class PointerOverUiTest : public ::testing::Test {
public:
    // Starts by clearing the world, so it can be called again in mid-test; image and events then
    // point to the new objects.
    void SetUp() override {
        platform::MainLoop::ResetWorld();
        SceneObject* canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<platform::Canvas>();
        canvas->AddComponent<platform::RectTransform>()->sizeDelta = {1080, 1920};
        SceneObject* button = SceneObject::Create("Button", canvas);
        auto* rect = button->AddComponent<platform::RectTransform>();
        // With anchors and pivot at the lower-left corner, anchoredPosition is the place of the
        // image's own corner, so it covers x from 100 to 300 and y from 300 to 400.
        rect->anchorMin = rect->anchorMax = rect->pivot = {0, 0};
        rect->anchoredPosition = {100, 300};
        rect->sizeDelta = {200, 100};
        image = button->AddComponent<platform::Image>();
        events = SceneObject::Create("EventSystem")->AddComponent<platform::EventSystem>();
    }
    void TearDown() override { platform::MainLoop::ResetWorld(); }

    // Public because the lambdas in the cases reach these through a PointerOverUiTest&, which C++
    // would refuse for protected members used from the derived test class.
    platform::Image* image = nullptr;
    platform::EventSystem* events = nullptr;
};
}  // namespace

TEST_F(PointerOverUiTest, TrueOnlyOverAnActiveEnabledTarget) {
    // The pointer at {300, 400} is the corner opposite the origin and still counts as inside,
    // while x = 99 is one unit too far left. The other misses keep the pointer inside and alter
    // the scene instead.
    struct Case {
        std::string name;
        platform::Vector2 pointer;
        std::function<void(PointerOverUiTest&)> change;
        bool over;
    } cases[] = {
        {"inside", {150, 350}, nullptr, true},
        {"corner", {300, 400}, nullptr, true},
        {"outside", {99, 350}, nullptr, false},
        {"inactive object", {150, 350}, [](auto& t) { t.image->gameObject()->SetActive(false); }, false},
        {"disabled image", {150, 350}, [](auto& t) { t.image->SetEnabled(false); }, false},
        {"not a target", {150, 350}, [](auto& t) { t.image->raycastTarget = false; }, false},
        {"no event system", {150, 350}, [](auto& t) { SceneObject::DestroyImmediate(t.events->gameObject()); },
         false},
    };
    for (const Case& c : cases) {
        // Rebuilds the scene for each case, since the changes disable or even destroy objects that
        // the next case needs.
        SetUp();
        events->pointerPosition = c.pointer;
        // The first three cases have no change, and calling an empty std::function would throw.
        if (c.change) c.change(*this);
        EXPECT_EQ(UIUtils::IsPointerOverUIObject(), c.over) << c.name;
    }
}

TEST_F(PointerOverUiTest, FollowsTheParentsPlacement) {
    events->pointerPosition = {150, 350};
    ASSERT_TRUE(UIUtils::IsPointerOverUIObject());
    image->gameObject()->Parent()->GetComponent<platform::RectTransform>()->sizeDelta = {540, 960};
    SceneObject* frame = SceneObject::Create("Frame", image->gameObject()->Parent());
    auto* frameRect = frame->AddComponent<platform::RectTransform>();
    // A lower-left corner at (220, 430) follows from a frame of 100x100: 540 / 2 - 50 and 960 / 2
    // - 50.
    frameRect->anchoredPosition = {0, 0};  // centred in the 540x960 canvas: lower-left at (220, 430)
    // The offset of (100, 300) now counts from the frame's corner, so the image covers x from 320
    // to 520 and y from 730 to 830, and the old pointer position misses it.
    image->gameObject()->SetParent(frame);
    EXPECT_FALSE(UIUtils::IsPointerOverUIObject());
    // The old pointer position moved by the frame's corner, (370, 780), which is the same spot on
    // the image as before.
    events->pointerPosition = {220 + 150, 430 + 350};
    EXPECT_TRUE(UIUtils::IsPointerOverUIObject());
}
