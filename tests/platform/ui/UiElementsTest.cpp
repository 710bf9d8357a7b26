/*
 * Checks the basic elements on their own: offsets and rectangles of RectTransform, clicks on a
 * button, event trigger entries, the native size of an image, and templates that configure such
 * elements or are refused. Pointer events are sent straight to an object through PointerEvents, so
 * neither a canvas nor an event system is needed. The tests build their own objects in a world
 * that the fixture empties before and after each of them.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/assets/Template.h"
#include "platform/scene/MainLoop.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace {
class UiElementsTest : public ::testing::Test {
protected:
    void SetUp() override { MainLoop::ResetWorld(); }
    void TearDown() override { MainLoop::ResetWorld(); }
};

// The sprite is built on a texture that has only its width and height filled in, which is all that
// the native size needs.
std::shared_ptr<Sprite> SpriteOf(int width, int height) {
    auto texture = std::make_shared<Texture2D>("icon");
    texture->width = width;
    texture->height = height;
    return std::make_shared<Sprite>("icon", texture);
}
}  // namespace

TEST_F(UiElementsTest, OffsetsMoveOneCornerAndKeepTheOther) {
    RectTransform rect;
    rect.pivot = {0.25f, 0.5f};
    rect.anchoredPosition = {10, 20};
    rect.sizeDelta = {100, 40};
    // The offsets follow from position, size and pivot: the lower one is 10 - 0.25 * 100 = -15 and
    // 20 - 0.5 * 40 = 0, the upper one 10 + 0.75 * 100 = 85 and 20 + 20 = 40.
    EXPECT_EQ(rect.offsetMin(), (Vector2{-15, 0}));
    EXPECT_EQ(rect.offsetMax(), (Vector2{85, 40}));

    // Moving one corner has to change both size and position. The width becomes 85 + 35 = 120, and
    // with the pivot at a quarter the x position becomes -35 + 30 = -5; changing the size alone
    // would shift the upper corner too.
    rect.SetOffsetMin({-35, -10});
    EXPECT_EQ(rect.offsetMin(), (Vector2{-35, -10}));
    EXPECT_EQ(rect.offsetMax(), (Vector2{85, 40}));
    EXPECT_EQ(rect.sizeDelta, (Vector2{120, 50}));

    rect.SetOffsetMax({95, 30});
    EXPECT_EQ(rect.offsetMin(), (Vector2{-35, -10}));
    EXPECT_EQ(rect.offsetMax(), (Vector2{95, 30}));
}

TEST_F(UiElementsTest, RectanglePlacesAgainstTheParentsAnchors) {
    SceneObject* screen = SceneObject::Create("Screen");
    screen->AddComponent<RectTransform>()->sizeDelta = {1080, 1920};
    SceneObject* panel = SceneObject::Create("Panel", screen);
    auto* rect = panel->AddComponent<RectTransform>();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 0.5f};
    rect->sizeDelta = {-20, 0};  // 10 in from each side
    // The anchors span 1080 x 960, and 20 less width around a centred pivot leaves 10 on each
    // side.
    EXPECT_EQ(rect->Rect(), (UiRect{10, 0, 1070, 960}));

    SceneObject* badge = SceneObject::Create("Badge", panel);
    auto* small = badge->AddComponent<RectTransform>();
    small->anchorMin = small->anchorMax = {1, 1};
    small->anchoredPosition = {-5, -5};
    small->sizeDelta = {20, 10};
    // Rect() counts from the parent's lower-left corner, not the screen's. The panel is 1060 wide,
    // so the anchor lies at (1060, 960) and the centre at (1055, 955); half of 20 x 10 either way
    // gives these edges. Counted on the screen, x would be 10 more.
    EXPECT_EQ(small->Rect(), (UiRect{1045, 950, 1065, 960}));
}

TEST_F(UiElementsTest, ButtonClickRunsListenersOnlyWhenItCanBeTapped) {
    SceneObject* object = SceneObject::Create("Button");
    auto* button = object->AddComponent<Button>();
    std::vector<int> calls;
    button->onClick.AddListener([&] { calls.push_back(1); });
    // AddListener returns a handle, which is needed later to remove just this listener.
    auto second = button->onClick.AddListener([&] { calls.push_back(2); });

    PointerEvents::Click(object);
    // Listeners run in the order in which they were added.
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    button->onClick.RemoveListener(second);
    PointerEvents::Send(object, EventTriggerType::PointerDown);  // not a click
    PointerEvents::Click(object);
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 1}));

    // Each obstacle is undone before the next is set, so each of the three clicks is stopped by
    // one cause alone: not interactable, inactive object, disabled component. The count stays at
    // the 3 calls made before.
    button->interactable = false;
    PointerEvents::Click(object);
    button->interactable = true;
    object->SetActive(false);
    PointerEvents::Click(object);
    object->SetActive(true);
    button->SetEnabled(false);
    PointerEvents::Click(object);
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(UiElementsTest, EventTriggerRunsTheEntriesOfTheEventType) {
    SceneObject* object = SceneObject::Create("Trigger");
    auto* trigger = object->AddComponent<EventTrigger>();
    std::vector<std::string> seen;
    trigger->triggers.push_back({EventTriggerType::PointerEnter, {}});
    // The listener is added through back() before the next entry is pushed, while this entry is
    // still the last one.
    trigger->triggers.back().callback.AddListener([&](const PointerEventData& data) {
        seen.push_back("enter " + std::to_string(static_cast<int>(data.position.x)));
    });
    trigger->triggers.push_back({EventTriggerType::PointerUp, {}});
    trigger->triggers.back().callback.AddListener([&](const PointerEventData&) { seen.push_back("up"); });

    PointerEventData at;
    at.position = {7, 8};
    PointerEvents::Send(object, EventTriggerType::PointerEnter, at);
    // No entry exists for PointerExit, so nothing runs. The null target further down must be
    // ignored as well and not crash.
    PointerEvents::Send(object, EventTriggerType::PointerExit);
    PointerEvents::Send(object, EventTriggerType::PointerUp);
    PointerEvents::Send(nullptr, EventTriggerType::PointerUp);
    EXPECT_EQ(seen, (std::vector<std::string>{"enter 7", "up"}));
}

TEST_F(UiElementsTest, ImageTakesTheSpritesNativeSize) {
    SceneObject* object = SceneObject::Create("Icon");
    auto* image = object->AddComponent<Image>();
    image->SetNativeSize();  // no sprite: nothing changes
    // Nobody added a RectTransform here: it comes with the Image, at a default size of 100 x 100.
    EXPECT_EQ(image->rectTransform().sizeDelta, (Vector2{100, 100}));
    image->sprite = SpriteOf(96, 48);
    image->SetNativeSize();
    // Read through the object this time, which shows that the image resized the object's own
    // RectTransform.
    EXPECT_EQ(object->GetComponent<RectTransform>()->sizeDelta, (Vector2{96, 48}));
}

TEST_F(UiElementsTest, TemplatesBuildConfiguredUiElements) {
    auto prefab = Template::Parse(R"({
        "name": "Panel",
        "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        "components": [{"kind": "CanvasGroup", "settings": {"alpha": 0.5}}],
        "children": [
          {"name": "Title", "components": [{"kind": "Text", "settings": {"text": "Hi", "fontSize": 30,
                                                                        "color": [1, 0, 0]}}]},
          {"name": "Ok", "components": [{"kind": "Image", "settings": {"alphaHitTestMinimumThreshold": 0.1}},
                                         {"kind": "Button", "settings": {"interactable": false}}]},
          {"name": "Fx", "components": [{"kind": "ParticleSystem", "settings": {
              "duration": 4, "loop": false, "startDelay": 0.5, "startLifetime": {"min": 1, "max": 3},
              "emission": {"enabled": true, "rateOverTime": 0}}}]}
        ]})",
                                  "Panel.prefab", "Panel");
    SceneObject* panel = prefab->Instantiate();
    EXPECT_EQ(panel->GetComponent<RectTransform>()->anchorMax, (Vector2{1, 1}));
    EXPECT_FLOAT_EQ(panel->GetComponent<CanvasGroup>()->alpha, 0.5f);

    auto* title = panel->Find("Title")->GetComponent<Text>();
    EXPECT_EQ(title->text, "Hi");
    EXPECT_EQ(title->fontSize, 30);
    // The template gives only three colour values; the missing alpha becomes 1.
    EXPECT_EQ(title->color, (Color{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(panel->Find("Ok")->GetComponent<Image>()->alphaHitTestMinimumThreshold, 0.1f);
    EXPECT_FALSE(panel->Find("Ok")->GetComponent<Button>()->interactable);

    auto* fx = panel->Find("Fx")->GetComponent<ParticleSystem>();
    EXPECT_FLOAT_EQ(fx->main.duration, 4);
    EXPECT_FALSE(fx->main.loop);
    // A plain number in the template becomes a constant curve, while an object with min and max
    // becomes a curve between two constants.
    EXPECT_EQ(fx->main.startDelay.mode, MinMaxCurve::Mode::Constant);
    EXPECT_FLOAT_EQ(fx->main.startDelay.constant, 0.5f);
    EXPECT_EQ(fx->main.startLifetime.mode, MinMaxCurve::Mode::TwoConstants);
    EXPECT_FLOAT_EQ(fx->main.startLifetime.constantMax, 3);
    EXPECT_FLOAT_EQ(fx->emission.rateOverTime, 0);
}

TEST_F(UiElementsTest, MalformedSettingsAreRefused) {
    // Each text holds a single mistake: a pair with one number, a string in place of a pair, a
    // colour with two values, and a string where a curve is expected. A text that is wrongly
    // accepted is therefore named by its own failure message.
    const char* bad[] = {
        R"({"rect": {"pivot": [0.5]}})",
        R"({"rect": {"sizeDelta": "wide"}})",
        R"({"components": [{"kind": "Text", "settings": {"color": [1, 0]}}]})",
        R"({"components": [{"kind": "ParticleSystem", "settings": {"startDelay": "soon"}}]})",
    };
    for (const char* text : bad) EXPECT_ANY_THROW(Template::Parse(text, "Bad.prefab", "Bad")) << text;
}
