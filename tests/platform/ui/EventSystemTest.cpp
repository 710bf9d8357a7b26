/*
 * Checks how screen rectangles are worked out through nested parents, which graphics a ray cast
 * finds at a point and in what order, which event system is the current one, and how templates set
 * these parts up. Each test starts from an empty world holding only a 1080 x 1920 canvas, and adds
 * elements with explicit anchors so that the expected numbers can be worked out by hand. No frame
 * is stepped anywhere: rectangles, hits and the current event system have to be right immediately
 * after a change.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/assets/Template.h"
#include "platform/scene/MainLoop.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRaycast.h"

using namespace platform;

namespace {
class EventSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        MainLoop::ResetWorld();
        canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        auto* screen = canvas->AddComponent<RectTransform>();
        screen->sizeDelta = {1080, 1920};
    }
    void TearDown() override { MainLoop::ResetWorld(); }

    // Takes every placement value explicitly, so no test depends on the defaults of RectTransform.
    // Where the anchors differ, size is added to the span between them: -40 makes the element 40
    // smaller than that span.
    RectTransform* Element(const char* name, SceneObject* parent, Vector2 anchorMin, Vector2 anchorMax,
                           Vector2 pivot, Vector2 position, Vector2 size) {
        auto* rect = SceneObject::Create(name, parent)->AddComponent<RectTransform>();
        rect->anchorMin = anchorMin;
        rect->anchorMax = anchorMax;
        rect->pivot = pivot;
        rect->anchoredPosition = position;
        rect->sizeDelta = size;
        return rect;
    }

    SceneObject* canvas = nullptr;
};
}  // namespace

TEST_F(EventSystemTest, ScreenRectanglesAddUpThroughTheParents) {
    // A bottom half band, a top-right 200x100 box in it lifted by 10, and a stretched child of the
    // box inset by 20 on every side.
    RectTransform* band = Element("Band", canvas, {0, 0}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // The anchor and pivot are the band's top-right corner at (1080, 960). The offset of -10 puts
    // the box's top at 950, and its size reaches from there to (880, 850).
    RectTransform* box = Element("Box", band->gameObject(), {1, 1}, {1, 1}, {1, 1}, {0, -10}, {200, 100});
    // Stretched over the box, 40 smaller and centred, this leaves 20 on each side: 880 + 20 = 900
    // and 850 + 20 = 870. Corner then starts 5 further in, at (905, 875).
    RectTransform* inset = Element("Inset", box->gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40});
    RectTransform* corner = Element("Corner", inset->gameObject(), {0, 0}, {0, 0}, {0, 0}, {5, 5}, {10, 10});

    struct Case {
        RectTransform* rect;
        UiRect screen;
    } cases[] = {
        {canvas->GetComponent<RectTransform>(), {0, 0, 1080, 1920}},
        {band, {0, 0, 1080, 960}},
        {box, {880, 850, 1080, 950}},
        {inset, {900, 870, 1060, 930}},
        {corner, {905, 875, 915, 885}},
    };
    for (const Case& c : cases) EXPECT_EQ(UiRaycast::ScreenRect(*c.rect), c.screen) << c.rect->gameObject()->Name();
}

TEST_F(EventSystemTest, RaycastFindsTargetsUnderThePointTopMostFirst) {
    RectTransform* back = Element("Back", canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* backImage = back->gameObject()->AddComponent<Image>();
    // A child lies above its parent, so Front is expected before Back wherever both are hit. It
    // covers 100 to 150 on both axes, with the edge at 150 included and 151 outside.
    RectTransform* front = Element("Front", back->gameObject(), {0, 0}, {0, 0}, {0, 0}, {100, 100}, {50, 50});
    auto* frontText = front->gameObject()->AddComponent<Text>();

    EXPECT_EQ(UiRaycast::RaycastAll({120, 120}), (std::vector<Graphic*>{frontText, backImage}));
    EXPECT_EQ(UiRaycast::RaycastAll({150, 150}), (std::vector<Graphic*>{frontText, backImage}));  // edge
    EXPECT_EQ(UiRaycast::RaycastAll({151, 120}), (std::vector<Graphic*>{backImage}));
    EXPECT_TRUE(UiRaycast::RaycastAll({1081, 120}).empty());
}

TEST_F(EventSystemTest, OnlyGraphicsOnAnEnabledCanvasOutsideBlockingGroupsAreHit) {
    RectTransform* panel = Element("Panel", canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    panel->gameObject()->AddComponent<Image>();
    const Vector2 point{500, 500};
    // Proves that the panel is hit to begin with; otherwise the empty results below would show
    // nothing.
    ASSERT_EQ(UiRaycast::RaycastAll(point).size(), 1u);

    auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    EXPECT_TRUE(UiRaycast::RaycastAll(point).empty()) << "group blocking no ray casts";
    // Disabling the group restores the hit, so the next empty result can only come from the
    // canvas.
    group->SetEnabled(false);
    EXPECT_EQ(UiRaycast::RaycastAll(point).size(), 1u) << "disabled group";

    canvas->GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_TRUE(UiRaycast::RaycastAll(point).empty()) << "disabled canvas";

    // It covers the point and is active, and the canvas is still disabled, so this graphic alone
    // could answer the ray cast.
    SceneObject* loose = SceneObject::Create("Loose");
    loose->AddComponent<RectTransform>()->sizeDelta = {1080, 1920};
    loose->AddComponent<Image>();
    EXPECT_TRUE(UiRaycast::RaycastAll(point).empty()) << "graphic on no canvas";
}

TEST_F(EventSystemTest, CurrentIsTheLatestEnabledEventSystem) {
    EXPECT_EQ(EventSystem::Current(), nullptr);
    auto* first = SceneObject::Create("Events")->AddComponent<EventSystem>();
    EXPECT_EQ(EventSystem::Current(), first);
    SceneObject* secondObject = SceneObject::Create("Other events");
    auto* second = secondObject->AddComponent<EventSystem>();
    EXPECT_EQ(EventSystem::Current(), second);

    secondObject->SetActive(false);
    // The first system is still enabled but does not take over when the current one goes away. It
    // becomes current again only by being enabled anew.
    EXPECT_EQ(EventSystem::Current(), nullptr);
    first->SetEnabled(false);
    first->SetEnabled(true);
    EXPECT_EQ(EventSystem::Current(), first);
    SceneObject::DestroyImmediate(first->gameObject());
    EXPECT_EQ(EventSystem::Current(), nullptr);
}

TEST_F(EventSystemTest, TemplatesBuildEventSystemsAndUntargetedGraphics) {
    auto prefab = Template::Parse(R"({
        "name": "Root",
        "components": [{"kind": "EventSystem"}],
        "children": [{"name": "Label", "components": [{"kind": "Text", "settings": {"raycastTarget": false}}]},
                     {"name": "Icon", "components": [{"kind": "Image"}]}]})",
                                  "Root.prefab", "Root");
    SceneObject* root = prefab->Instantiate();
    // Instantiating is enough to make the template's event system current; no separate enabling is
    // needed.
    EXPECT_EQ(EventSystem::Current(), root->GetComponent<EventSystem>());
    EXPECT_FALSE(root->Find("Label")->GetComponent<Text>()->raycastTarget);
    // Icon has no settings, so this checks the default, which is to be a target.
    EXPECT_TRUE(root->Find("Icon")->GetComponent<Image>()->raycastTarget);
    // The number 1 is not taken for true: the wrong type is refused while parsing, before anything
    // is instantiated.
    EXPECT_ANY_THROW(Template::Parse(R"({"components": [{"kind": "Image", "settings": {"raycastTarget": 1}}]})",
                                     "Bad.prefab", "Bad"));
}
