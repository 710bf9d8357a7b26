/*
 * Checks how UI elements are placed, drawn, hit and sent pointer events, and how cameras map
 * between world and screen. The fixture builds a fresh world with an EventSystem for each test and
 * offers helpers for canvases and boxes whose screen rectangles are easy to work out. Tests feed
 * the EventSystem pointer positions, then compare the log of events or the hit list with the
 * expected order. Layout and cameras are mostly read directly; where a component does its work
 * during a frame, the test steps MainLoop before looking.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/Camera.h"
#include "platform/input/Screen.h"
#include "platform/scene/MainLoop.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DragHandle.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScreenSnapshot.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiPoints.h"
#include "platform/ui/UiRaycast.h"

using namespace platform;

namespace {
class CanvasTest : public ::testing::Test {
protected:
    void SetUp() override {
        MainLoop::ResetWorld();
        // Comes after the reset, which would otherwise destroy it. The pointer is borrowed from
        // the world and is valid until the next reset.
        events = SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
    }
    void TearDown() override {
        MainLoop::ResetWorld();
    }

    static SceneObject* MakeCanvas(const std::string& name, int sortingOrder) {
        auto* object = SceneObject::Create(name);
        object->AddComponent<Canvas>()->sortingOrder = sortingOrder;
        // The same size as the default screen, so at a scale factor of 1 a canvas unit is one
        // pixel.
        object->AddComponent<RectTransform>()->sizeDelta = {1280, 720};
        return object;
    }
    // A box anchored at its parent's lower-left corner, `at` being its lower-left corner.
    static Image* Box(const std::string& name, SceneObject* parent, Vector2 at, Vector2 size) {
        auto* object = SceneObject::Create(name, parent);
        auto* rect = object->AddComponent<RectTransform>();
        // With both anchors at one point, sizeDelta is the full size of the box; a zero pivot
        // makes anchoredPosition its lower-left corner.
        rect->anchorMin = rect->anchorMax = rect->pivot = {0, 0};
        rect->anchoredPosition = at;
        rect->sizeDelta = size;
        return object->AddComponent<Image>();
    }
    // The names come topmost first, the order in which the elements would catch a tap.
    static std::vector<std::string> Hits(Vector2 point) {
        std::vector<std::string> names;
        for (Graphic* g : UiRaycast::RaycastAll(point)) names.push_back(g->gameObject()->Name());
        return names;
    }

    EventSystem* events = nullptr;
};

// Records every pointer event its object receives, as "object:event".
struct EventLog : EventTrigger {
    // Borrowed from the test, so several objects can write into one log and show the order of
    // events between them.
    std::vector<std::string>* log;
    bool drags;
    explicit EventLog(std::vector<std::string>* l, bool handlesDrags = true) : log(l), drags(handlesDrags) {}
    // Relies on the order of the enum: everything from BeginDrag on counts as a drag event.
    // Without drags the object leaves those types to others but still takes enter, exit, down, up
    // and click.
    bool Handles(EventTriggerType type) const override {
        return drags || type < EventTriggerType::BeginDrag;
    }
    void OnPointerEvent(EventTriggerType type, const PointerEventData&) override {
        // Indexed by the enum's value, so the names have to stay in the order of EventTriggerType.
        static const char* names[] = {"enter", "exit",  "down",    "up",  "click", "select",
                                      "updateSelected", "begin", "drag", "end", "drop"};
        log->push_back(gameObject()->Name() + ":" + names[static_cast<int>(type)]);
    }
};
}  // namespace

// Runs outside the fixture, so it resets the world itself at both ends.
TEST(CameraTest, OrthographicAndPerspectiveMappings) {
    MainLoop::ResetWorld();
    Screen::Reset();  // 1280 x 720
    auto* object = SceneObject::Create("cam");
    object->localPosition = {2, 1, -10};
    auto* camera = object->AddComponent<Camera>();  // 5 units above and below: 72 pixels a unit
    // Screen points start at the lower left and carry the distance from the camera as z. The point
    // one unit to the right is at 640 + 72 = 712, and its z of 5 seen from -10 gives 15. Each pair
    // is checked in both directions.
    struct Case {
        Vector3 world, screen;
    } cases[] = {
        {{2, 1, 0}, {640, 360, 10}},
        {{3, 1, 5}, {712, 360, 15}},
        {{2, -4, 0}, {640, 0, 10}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(camera->WorldToScreenPoint(c.world), c.screen);
        EXPECT_EQ(camera->ScreenToWorldPoint(c.screen), c.world);
    }
    EXPECT_EQ(camera->WorldToViewportPoint({2, 6, 0}), (Vector3{0.5f, 1, 10}));
    EXPECT_EQ(camera->ViewportToWorldPoint({0.5f, 0, 10}), (Vector3{2, -4, 0}));

    camera->orthographic = false;
    camera->fieldOfView = 90;  // at distance d the screen shows d units above and below
    // The point is 20 units away and 20 above the camera, so it lies on the top edge. The next
    // one, at 10 and 10, lies there too: height on the screen depends on the ratio.
    EXPECT_NEAR(camera->WorldToScreenPoint({2, 21, 10}).y, 720, 1e-3f);
    EXPECT_NEAR(camera->WorldToScreenPoint({2, 11, 0}).y, 720, 1e-3f);
    EXPECT_EQ(Camera::main(), camera);
    MainLoop::ResetWorld();
}

TEST_F(CanvasTest, ScalerFitsTheCanvasToTheScreen) {
    // At 2160 x 1920 the width asks for scale 2 and the height for 1. Match 0 takes the width's, 1
    // the height's, and 0.5 gives √2, their geometric mean. At 2160 x 960 the two are 2 and 0.5;
    // Expand takes the smaller and Shrink the larger.
    struct Case {
        int width, height;
        CanvasScaler::ScreenMatchMode mode;
        float match, scale;
    } cases[] = {
        {1080, 1920, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0, 1},
        {540, 960, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0, 0.5f},
        {2160, 1920, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0, 2},
        {2160, 1920, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1, 1},
        {2160, 1920, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.5f, 1.41421f},
        {2160, 960, CanvasScaler::ScreenMatchMode::Expand, 0, 0.5f},
        {2160, 960, CanvasScaler::ScreenMatchMode::Shrink, 0, 2},
    };
    auto* object = MakeCanvas("Canvas", 0);
    auto* scaler = object->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    for (const Case& c : cases) {
        Screen::Current().width = c.width;
        Screen::Current().height = c.height;
        scaler->screenMatchMode = c.mode;
        scaler->matchWidthOrHeight = c.match;
        // The scaler applies the new screen size and mode during a frame, so the scale is read
        // only after a step.
        MainLoop::Step(1.0f / 64);
        const float scale = object->GetComponent<Canvas>()->scaleFactor;
        EXPECT_NEAR(scale, c.scale, 1e-4f) << c.width << "x" << c.height;
        // Whatever the scale, the canvas has to cover the whole screen, so its size in units
        // changes against the scale.
        const UiRect screen = UiRaycast::ScreenRect(*object->GetComponent<RectTransform>());
        EXPECT_NEAR(screen.Width(), static_cast<float>(c.width), 1e-2f);
        EXPECT_NEAR(screen.Height(), static_cast<float>(c.height), 1e-2f);
    }
}

TEST_F(CanvasTest, RaycastOrderFollowsCanvasSortingSiblingsGroupsAndMasks) {
    auto* low = MakeCanvas("Low", 0);
    auto* high = MakeCanvas("High", 10);
    Box("Dim", high, {0, 0}, {1280, 720});   // a full-screen backdrop on the upper canvas
    Box("Under", low, {100, 100}, {100, 100});
    auto* scroll = Box("Scroll", low, {100, 100}, {100, 100})->gameObject();
    scroll->AddComponent<Mask>();
    // The row spans y from 50 to 150 and the mask from 100 to 200. The point at y = 120 lies in
    // both; the one at 70 lies in the row alone and so misses it.
    Box("Row", scroll, {0, -50}, {100, 100});  // half of it sticks out below the mask
    EXPECT_EQ(Hits({150, 120}), (std::vector<std::string>{"Dim", "Row", "Scroll", "Under"}));
    EXPECT_EQ(Hits({150, 70}), (std::vector<std::string>{"Dim"}));  // the row is clipped there

    auto* group = high->AddComponent<CanvasGroup>();
    // The group sits on the canvas object and works on everything below it, so the backdrop lets
    // the pointer through.
    group->blocksRaycasts = false;
    EXPECT_EQ(Hits({150, 120}), (std::vector<std::string>{"Row", "Scroll", "Under"}));

    // As the last sibling it is drawn after the scroll box and all of its children, and so is hit
    // before them.
    low->Find("Under")->SetAsLastSibling();
    EXPECT_EQ(low->Find("Under")->GetSiblingIndex(), 1);
    EXPECT_EQ(Hits({150, 120}), (std::vector<std::string>{"Under", "Row", "Scroll"}));
    // Switching off the parent takes the row out as well, though the row's own flag is untouched.
    scroll->SetActive(false);
    EXPECT_EQ(Hits({150, 120}), (std::vector<std::string>{"Under"}));
}

// The draw order is read again after each change to what it depends on, and shows that change:
// canvas sorting (plain fields), sibling order, parents, active flags, enabled graphics, nested
// canvases, destroyed objects.
TEST_F(CanvasTest, TheDrawOrderFollowsEachChangeMadeAfterItWasRead) {
    auto* low = MakeCanvas("Low", 0);
    auto* high = MakeCanvas("High", 10);
    Image* a = Box("A", low, {0, 0}, {10, 10});
    Image* b = Box("B", low, {0, 0}, {10, 10});
    Image* c = Box("C", high, {0, 0}, {10, 10});
    // Names come in drawing order, the backmost first, the reverse of a hit list.
    auto order = [] {
        std::string names;
        for (Graphic* g : UiRaycast::DrawOrder()) names += g->gameObject()->Name();
        return names;
    };
    EXPECT_EQ(order(), "ABC");
    high->GetComponent<Canvas>()->sortingOrder = -1;
    EXPECT_EQ(order(), "CAB");
    b->gameObject()->SetAsFirstSibling();
    EXPECT_EQ(order(), "CBA");
    // Disabling the graphic removes just that component from the order, while the object stays
    // active. The next change gets the same effect through the object's active flag.
    b->SetEnabled(false);
    EXPECT_EQ(order(), "CA");
    b->SetEnabled(true);
    a->gameObject()->SetActive(false);
    EXPECT_EQ(order(), "CB");
    a->gameObject()->SetActive(true);
    // A becomes the last child of High, whose order of -1 puts both C and A behind B.
    a->gameObject()->SetParent(high);
    EXPECT_EQ(order(), "CAB");
    auto* own = b->gameObject()->AddComponent<Canvas>();
    // A nested canvas sorts on its own only while this flag is set. At -5 B drops behind High;
    // once the flag is cleared, B returns to its place within Low although the -5 is still there.
    own->overrideSorting = true;
    own->sortingOrder = -5;
    EXPECT_EQ(order(), "BCA");
    own->overrideSorting = false;
    EXPECT_EQ(order(), "CAB");
    SceneObject::DestroyImmediate(c->gameObject());
    EXPECT_EQ(order(), "AB");
    // Destroys the graphic alone and not its object. The order is read after a frame, unlike after
    // DestroyImmediate, whose effect is expected at once.
    SceneObject::Destroy(a);
    MainLoop::Step(1.0f / 60);
    EXPECT_EQ(order(), "B");
}

TEST_F(CanvasTest, TapSendsDownUpAndClickToTheHandlersUnderThePointer) {
    std::vector<std::string> log;
    auto* canvas = MakeCanvas("Canvas", 0);
    auto* panel = Box("Panel", canvas, {0, 0}, {400, 400})->gameObject();
    panel->AddComponent<EventLog>(&log, false);
    auto* ok = Box("Ok", panel, {10, 10}, {100, 50});
    ok->gameObject()->AddComponent<Button>();
    auto* icon = Box("Icon", ok->gameObject(), {0, 0}, {20, 20});  // no handler: the event goes up
    int clicks = 0;
    ok->gameObject()->GetComponent<Button>()->onClick.AddListener([&] { ++clicks; });

    // The icon has no handler, so the events climb to its ancestors. The button takes the click,
    // which therefore never reaches the panel, while down and up are still delivered to the panel.
    events->Tap({15, 15});  // on the icon
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"Panel:enter", "Panel:down", "Panel:up"}));

    log.clear();
    // The pointer is still over the panel from the tap, so no second enter is logged.
    events->PointerDown({15, 15});
    // The release point is on the panel but off the button. A click needs press and release to
    // lead to the same handler, so neither of them gets one.
    events->PointerUp({300, 300});  // released off the button: no click
    EXPECT_EQ(clicks, 1);
    events->PointerMove({500, 500});
    EXPECT_EQ(log, (std::vector<std::string>{"Panel:down", "Panel:up", "Panel:exit"}));

    ok->gameObject()->GetComponent<Button>()->interactable = false;
    events->Tap({15, 15});
    EXPECT_EQ(clicks, 1);
    // An element that is no raycast target drops out of the hit list, and what lies under it is
    // found instead.
    icon->raycastTarget = false;
    EXPECT_EQ(Hits({15, 15}), (std::vector<std::string>{"Ok", "Panel"}));
}

TEST_F(CanvasTest, DragAndDropBetweenTwoElements) {
    std::vector<std::string> log;
    auto* canvas = MakeCanvas("Canvas", 0);
    auto* from = Box("From", canvas, {0, 0}, {100, 100})->gameObject();
    auto* to = Box("To", canvas, {200, 0}, {100, 100})->gameObject();
    from->AddComponent<EventLog>(&log);
    to->AddComponent<EventLog>(&log);

    // Two steps stop at x = 150, in the gap between the boxes, and at 250, over the target. The
    // first leaves From and begins the drag, the second enters To. On release From gets up, then
    // To the drop, then From the end, and no click follows a drag.
    events->DragTo({50, 50}, {250, 50}, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"From:enter", "From:down", "From:exit", "From:begin", "From:drag",
                                             "To:enter", "From:drag", "From:up", "To:drop", "From:end"}));
    EXPECT_FALSE(events->IsDragging());

    log.clear();
    events->PointerDown({250, 50});
    events->PointerMove({255, 50});  // under the drag threshold: still a tap
    events->PointerUp({255, 50});
    EXPECT_EQ(log, (std::vector<std::string>{"To:down", "To:up", "To:click"}));
}

TEST_F(CanvasTest, SnapshotListsVisibleElementsInDrawOrder) {
    auto* canvas = MakeCanvas("Canvas", 0);
    canvas->GetComponent<Canvas>()->scaleFactor = 2;
    // 640 x 360 units at scale 2 fill the 1280 x 720 screen.
    canvas->GetComponent<RectTransform>()->sizeDelta = {640, 360};
    auto* panel = Box("Panel", canvas, {10, 10}, {200, 100});
    panel->sprite = std::make_shared<Sprite>("frame", std::make_shared<Texture2D>("frame"));
    auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
    group->alpha = 0.5f;
    group->interactable = false;
    auto* ok = Box("Ok", panel->gameObject(), {0, 0}, {50, 20});
    ok->gameObject()->AddComponent<Button>();
    auto* label = SceneObject::Create("Label", ok->gameObject());
    label->AddComponent<RectTransform>();
    label->AddComponent<Text>()->text = "OK";
    Box("Hidden", panel->gameObject(), {0, 0}, {5, 5})->gameObject()->SetActive(false);
    auto* blocker = Box("Blocker", canvas, {0, 0}, {640, 360});
    blocker->color.a = 0;  // invisible, but it catches taps

    const auto screen = ScreenSnapshot::Take();
    // Panel, Ok, Label and Blocker. The inactive box is left out, while the fully transparent one
    // is listed because it still takes part in hits.
    ASSERT_EQ(screen.size(), 4u);
    EXPECT_EQ(screen[0].path, "Canvas/Panel");
    EXPECT_EQ(screen[0].kind, "Image");
    EXPECT_EQ(screen[0].sprite, "frame");
    // Given as screen pixels: the corner at 10 and the size of 200 x 100 double to 20, 20 and 420,
    // 220.
    EXPECT_EQ(screen[0].rect, (UiRect{20, 20, 420, 220}));
    // The sprite's own colour is opaque; the half comes from the group's alpha, which is
    // multiplied in.
    EXPECT_EQ(screen[0].color.a, 0.5f);
    EXPECT_EQ(screen[1].kind, "Button");
    EXPECT_FALSE(screen[1].interactable);  // the group forbids it
    EXPECT_EQ(screen[2].path, "Canvas/Panel/Ok/Label");
    EXPECT_EQ(screen[2].text, "OK");
    EXPECT_EQ(screen[3].path, "Canvas/Blocker");
    EXPECT_TRUE(screen[3].raycastTarget);
    // The label's path contains "/Ok" as well, yet just one element is found, so a part of a path
    // in the middle does not match.
    EXPECT_EQ(ScreenSnapshot::Find(screen, "/Ok").size(), 1u);
}

TEST_F(CanvasTest, UiWorldPositionsRoundTripThroughTheUiCamera) {
    auto* cameraObject = SceneObject::Create("UICamera");
    cameraObject->localPosition = {0, 0, -100};
    auto* camera = cameraObject->AddComponent<Camera>();
    auto* canvas = MakeCanvas("Canvas", 0);
    canvas->GetComponent<Canvas>()->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->GetComponent<Canvas>()->worldCamera = Weak<Camera>(camera);
    canvas->GetComponent<Canvas>()->scaleFactor = 2;
    canvas->GetComponent<RectTransform>()->sizeDelta = {640, 360};
    auto* icon = Box("Icon", canvas, {300, 100}, {20, 20});
    auto& rect = icon->rectTransform();
    rect.pivot = {0.5f, 0.5f};
    // Shifted by half the size along with the pivot, so the box still covers the same area and its
    // pivot is now the centre.
    rect.anchoredPosition = {310, 110};

    const Vector3 world = UiPoints::WorldPosition(rect);
    // At scale 2 the pivot at 310, 110 canvas units is at 620, 220 on the screen.
    EXPECT_EQ(UiPoints::WorldToScreenPoint(camera, world), (Vector2{620, 220}));
    EXPECT_NEAR(world.z, 0, 1e-4f);  // the plane of the canvas, 100 in front of the camera

    Vector2 local;
    ASSERT_TRUE(UiPoints::ScreenPointToLocalPointInRectangle(*canvas->GetComponent<RectTransform>(), {620, 220},
                                                             camera, local));
    // The canvas is 640 x 360 units, so its centre is 320, 180 and the pivot at 310, 110 lies 10
    // to the left and 70 below.
    EXPECT_EQ(local, (Vector2{-10, -70}));  // from the canvas centre, in canvas units
    icon->gameObject()->localPosition = {5, -10, 0};  // a move of the object adds to its place
    // The pivot is now at 310 + 5 and 110 - 10 units, which is 630, 200 in pixels.
    EXPECT_EQ(UiPoints::PivotScreenPoint(rect), (Vector2{630, 200}));
}

TEST_F(CanvasTest, DragHandleCarriesItsCopyAndPressBringsToFront) {
    auto* canvas = MakeCanvas("Canvas", 0);
    auto* slot = Box("Slot", canvas, {0, 0}, {100, 100})->gameObject();
    Box("Other", canvas, {200, 0}, {100, 100});
    auto* copy = Box("Copy", canvas, {500, 500}, {50, 50});
    copy->raycastTarget = false;  // the copy must not hide what lies under the pointer
    copy->rectTransform().pivot = {0.5f, 0.5f};
    auto* handle = slot->AddComponent<DragHandle>();
    // The handle refers to the copy weakly and moves it while the slot itself stays where it is.
    handle->target = Weak<RectTransform>(&copy->rectTransform());
    handle->depth = -400;
    slot->AddComponent<BringToFront>();
    std::vector<std::string> log;
    handle->onBeginDrag.AddListener([&](const PointerEventData&) { log.push_back("begin"); });
    handle->onDragging.AddListener([&](const PointerEventData&) { log.push_back("drag"); });
    const auto end = handle->onEndDrag.AddListener([&](const PointerEventData&) { log.push_back("end"); });

    events->PointerDown({50, 50});
    // The press alone reorders the slot, before any drag begins: it becomes the last of the
    // canvas's three children.
    EXPECT_EQ(slot->GetSiblingIndex(), 2);  // in front of its siblings
    events->PointerMove({300, 200});
    // The carried copy's pivot follows the pointer exactly, and the handle's depth becomes its
    // local z.
    EXPECT_EQ(UiPoints::PivotScreenPoint(copy->rectTransform()), (Vector2{300, 200}));
    EXPECT_EQ(copy->gameObject()->localPosition.z, -400);
    // Removed in the middle of the drag, so the log stops at "drag" although the release ends the
    // drag.
    handle->onEndDrag.RemoveListener(end);
    events->PointerUp({300, 200});
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "drag"}));

    log.clear();
    // A handle that is not interactable reports nothing for a complete drag, not even its begin.
    handle->interactable = false;
    events->DragTo({50, 50}, {200, 50});
    EXPECT_TRUE(log.empty());

    auto* strip = canvas->Find("Other")->AddComponent<PositionConstraint>();  // three pages wide: 1 - 3
    // The limit counts in the element's own size: -2 × its width of 100 gives a lowest x of -200.
    strip->minMultiple = {-2, 0};
    strip->gameObject()->GetComponent<RectTransform>()->anchoredPosition.x = -500;
    // The constraint acts during a frame, so the position of -500 is brought back to -200 only
    // after this step.
    MainLoop::Step(1.0f / 64);
    EXPECT_EQ(strip->gameObject()->GetComponent<RectTransform>()->anchoredPosition.x, -200);
}
