/*
 * Checks the layout groups, the size fitter, the list of layout controllers, the toggle group, the
 * input field and the paged scroll view by building small scenes and comparing the results. The
 * fixture gives each test a fresh world with a 1000 x 1000 canvas, and its helpers hang panels and
 * children under it. Child rectangles are read only after MainLoop::Step has run the layout, while
 * toggles, typing and drags are checked straight after the call. Rectangles are written xMin,
 * yMin, xMax, yMax with y growing upwards, so filling a 300-high panel from the top starts at y
 * 300.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/MainLoop.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutControllers.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiRaycast.h"
#include "platform/ui/UiRebuildQueues.h"

using namespace platform;

namespace {
// The world is reached through static calls, so it is reset both before and after each test;
// otherwise objects left in it would show up in the next one. The canvas pointer belongs to that
// world and is stale once TearDown has run.
class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        MainLoop::ResetWorld();
        canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<RectTransform>()->sizeDelta = {1000, 1000};
    }
    void TearDown() override { MainLoop::ResetWorld(); }

    // A 400 x 300 panel whose lower-left corner is the canvas origin.
    RectTransform* Panel(const std::string& name) {
        auto* rect = SceneObject::Create(name, canvas)->AddComponent<RectTransform>();
        // Coinciding anchors add no size of their own, so sizeDelta is the real size of the panel.
        rect->anchorMin = rect->anchorMax = rect->pivot = {0, 0};
        rect->sizeDelta = {400, 300};
        return rect;
    }
    // A negative preferredHeight, the default, adds no LayoutElement at all, whereas 0 would add
    // one that asks for zero height.
    static RectTransform* Child(RectTransform* parent, const std::string& name, Vector2 size, float preferredHeight = -1) {
        auto* object = SceneObject::Create(name, parent->gameObject());
        auto* rect = object->AddComponent<RectTransform>();
        rect->sizeDelta = size;
        if (preferredHeight >= 0) object->AddComponent<LayoutElement>()->preferredHeight = preferredHeight;
        return rect;
    }
    static UiRect At(const RectTransform* rect) { return UiRaycast::CanvasRect(*rect); }

    SceneObject* canvas = nullptr;
};
}  // namespace

TEST_F(ControlsTest, LayoutGroupsPlaceTheirChildren) {
    struct Case {
        const char* name;
        std::function<void(RectTransform*)> setUp;
        std::vector<UiRect> expected;  // canvas rectangles of the three children
    };
    const Case cases[] = {
        {"horizontal, sizes kept, spacing and padding",
         [](RectTransform* p) {
             // Padding is left, right, top, bottom. The first child starts at x 5 and the next at
             // 5 + 50 + 10 = 65; the top edge is 300 - 20 = 280.
             auto* g = p->gameObject()->AddComponent<HorizontalLayoutGroup>();
             g->spacing = 10;
             g->padding = {5, 0, 20, 0};
         },
         {{5, 230, 55, 280}, {65, 230, 115, 280}, {125, 230, 175, 280}}},
        {"horizontal, centred",
         [](RectTransform* p) {
             // The three children take 150 of 400, which leaves (400 - 150) / 2 = 125 on the left,
             // and (300 - 50) / 2 = 125 below.
             p->gameObject()->AddComponent<HorizontalLayoutGroup>()->childAlignment = TextAnchor::MiddleCenter;
         },
         {{125, 125, 175, 175}, {175, 125, 225, 175}, {225, 125, 275, 175}}},
        {"horizontal, controlled and expanded",
         [](RectTransform* p) {
             // Expansion is not switched on here and still happens, so it is on by default: each
             // child gets 400 / 3 of the width and the full height of 300.
             auto* g = p->gameObject()->AddComponent<HorizontalLayoutGroup>();
             g->childControlWidth = g->childControlHeight = true;
         },
         {{0, 0, 133.333f, 300}, {133.333f, 0, 266.667f, 300}, {266.667f, 0, 400, 300}}},
        {"vertical, preferred heights, top padding",
         [](RectTransform* p) {
             // Each child gets its preferred height of 40 instead of its own 50, because the
             // height is controlled and not expanded. The tops are 300 - 10 = 290, then 250 - 4 =
             // 246, then 206 - 4 = 202.
             auto* g = p->gameObject()->AddComponent<VerticalLayoutGroup>();
             g->childControlHeight = true;
             g->childForceExpandHeight = false;
             g->padding.top = 10;
             g->spacing = 4;
         },
         {{0, 250, 50, 290}, {0, 206, 50, 246}, {0, 162, 50, 202}}},
        {"grid, flexible columns",
         [](RectTransform* p) {
             // Two columns need 150 + 20 + 150 = 320 and a third would need 490, more than the
             // panel's 400, so the third child wraps. Its top is 300 - 100 - 10 = 190. The cell
             // size replaces the children's own 50 x 50.
             auto* g = p->gameObject()->AddComponent<GridLayoutGroup>();
             g->cellSize = {150, 100};
             g->spacing = {20, 10};
         },
         {{0, 200, 150, 300}, {170, 200, 320, 300}, {0, 90, 150, 190}}},
        {"grid, one fixed column, centred",
         [](RectTransform* p) {
             // A single column would leave room for more beside it, but the constraint stacks the
             // cells. They are centred at x (400 - 100) / 2 = 150 and go down from y 300 in steps
             // of 80.
             auto* g = p->gameObject()->AddComponent<GridLayoutGroup>();
             g->cellSize = {100, 80};
             g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
             g->constraintCount = 1;
             g->childAlignment = TextAnchor::UpperCenter;
         },
         {{150, 220, 250, 300}, {150, 140, 250, 220}, {150, 60, 250, 140}}},
    };
    for (const Case& c : cases) {
        RectTransform* panel = Panel(c.name);
        std::vector<RectTransform*> children;
        // The size of 50 and the preferred height of 40 differ on purpose: the expected rectangles
        // then tell whether a group kept a child's height or took control of it.
        for (int i = 0; i < 3; ++i) children.push_back(Child(panel, "c" + std::to_string(i), {50, 50}, 40));
        c.setUp(panel);
        MainLoop::Step(1.0f / 64);
        for (size_t i = 0; i < children.size(); ++i) {
            // The tolerance is needed because the thirds of 400 are written rounded, as 133.333
            // and 266.667.
            const UiRect got = At(children[i]), want = c.expected[i];
            EXPECT_NEAR(got.xMin, want.xMin, 1e-3f) << c.name << " child " << i;
            EXPECT_NEAR(got.yMin, want.yMin, 1e-3f) << c.name << " child " << i;
            EXPECT_NEAR(got.xMax, want.xMax, 1e-3f) << c.name << " child " << i;
            EXPECT_NEAR(got.yMax, want.yMax, 1e-3f) << c.name << " child " << i;
        }
        SceneObject::DestroyImmediate(panel->gameObject());
    }
}

TEST_F(ControlsTest, ContentSizeFitterTakesThePreferredSizeAtOnceOnRebuild) {
    RectTransform* list = Panel("List");
    auto* group = list->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->childControlHeight = true;
    group->childForceExpandHeight = false;
    group->padding = {0, 0, 8, 8};
    group->spacing = 2;
    list->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    Child(list, "a", {50, 0}, 30);
    // No LayoutElement is given here, so the preferred height has to come from the text itself:
    // two lines at font size 20 make 40.
    auto* text = Child(list, "b", {50, 0})->gameObject()->AddComponent<Text>();
    text->text = "two\nlines";
    text->fontSize = 20;
    LayoutRebuilder::ForceRebuildLayoutImmediate(*list);
    // Top padding, first child, spacing, text and bottom padding add up to 88. The fitter
    // overwrites the 300 that the panel was created with.
    EXPECT_EQ(list->sizeDelta.y, 8 + 30 + 2 + 40 + 8);
    EXPECT_FALSE(UiRebuildQueues::LayoutQueue().empty());  // the enabled group asked for a rebuild
    MainLoop::Step(1.0f / 64);
    EXPECT_TRUE(UiRebuildQueues::LayoutQueue().empty());
}

// The frame's layout pass finds the controllers from the list of them, in the order a walk of the
// scene meets them: root by root, the enabled groups on active objects in tree order, then the fitters.
TEST_F(ControlsTest, LayoutControllersAreListedAsAWalkOfTheSceneMeetsThem) {
    // Builds the expected order by a full walk, afresh on each call, so that it follows later
    // changes to the tree. Groups come before fitters within one root, not across the whole scene.
    auto walked = [] {
        std::vector<Component*> order;
        for (SceneObject* root : SceneObject::Roots()) {
            for (LayoutGroup* group : root->GetComponentsInChildren<LayoutGroup>())
                if (group->enabled()) order.push_back(group);
            for (ContentSizeFitter* fitter : root->GetComponentsInChildren<ContentSizeFitter>())
                if (fitter->enabled()) order.push_back(fitter);
        }
        return order;
    };
    RectTransform* a = Panel("A");
    RectTransform* b = Panel("B");
    Child(b, "B1", {10, 10})->gameObject()->AddComponent<ContentSizeFitter>();
    SceneObject* b2 = Child(b, "B2", {10, 10})->gameObject();
    b2->AddComponent<VerticalLayoutGroup>();
    b2->AddComponent<ContentSizeFitter>();
    b->gameObject()->AddComponent<ContentSizeFitter>();
    a->gameObject()->AddComponent<GridLayoutGroup>();
    SceneObject* hidden = Child(a, "Hidden", {10, 10})->gameObject();
    hidden->AddComponent<HorizontalLayoutGroup>();
    // This fitter is enabled itself but sits below an object that is switched off, so it must be
    // left out until that parent is active again.
    Child(hidden->GetComponent<RectTransform>(), "Below", {5, 5})->gameObject()->AddComponent<ContentSizeFitter>();
    hidden->SetActive(false);
    Child(a, "Off", {10, 10})->gameObject()->AddComponent<HorizontalLayoutGroup>()->SetEnabled(false);
    SceneObject* second = SceneObject::Create("Second");
    second->AddComponent<RectTransform>();
    second->AddComponent<VerticalLayoutGroup>();
    b->gameObject()->SetSiblingIndex(0);  // the order of the tree, not of making
    SceneObject::DestroyImmediate(b2->GetComponent<VerticalLayoutGroup>());

    const auto listed = LayoutControllers::InSceneOrder();
    EXPECT_EQ(listed, walked());
    // What remains is the grid on A, the fitters on B, B1 and B2, and the group on Second. The
    // groups on Hidden and Off and the fitter on Below do not count.
    EXPECT_EQ(listed.size(), 5u);
    hidden->SetActive(true);
    EXPECT_EQ(LayoutControllers::InSceneOrder(), walked());
    // Activating Hidden brings in its own group and the fitter on Below; Off stays out because its
    // component is disabled.
    EXPECT_EQ(LayoutControllers::InSceneOrder().size(), 7u);
}

TEST_F(ControlsTest, ToggleGroupKeepsOneOn) {
    auto* group = canvas->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        auto* toggle = SceneObject::Create("t" + std::to_string(i), canvas)->AddComponent<Toggle>();
        toggle->onValueChanged.AddListener([&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
        // The state is set silently and before the toggle joins the group, so the set-up leaves no
        // entries in changes and the group starts with just toggle 0 on.
        toggle->SetIsOnWithoutNotify(i == 0);
        toggle->SetGroup(group);
        toggles.push_back(toggle);
    }
    toggles[2]->SetIsOn(true);
    // The toggle that gives way reports before the one that was switched on.
    EXPECT_EQ(changes, (std::vector<std::string>{"0-", "2+"}));
    toggles[2]->SetIsOn(false);  // the last one on stays on
    EXPECT_TRUE(toggles[2]->isOn());
    group->allowSwitchOff = true;
    toggles[2]->SetIsOn(false);
    EXPECT_FALSE(group->AnyTogglesOn());
    // All toggles are off by now, so a click that got through would visibly turn this one on.
    toggles[1]->interactable = false;
    PointerEvents::Click(toggles[1]->gameObject());
    EXPECT_FALSE(toggles[1]->isOn());
}

TEST_F(ControlsTest, InputFieldKeepsToItsLimitAndContentType) {
    auto* field = SceneObject::Create("Code", canvas)->AddComponent<InputField>();
    auto* shown = SceneObject::Create("Text", field->gameObject())->AddComponent<Text>();
    field->textComponent = Weak<Text>(shown);
    std::vector<std::string> submitted, ended;
    field->onSubmit.AddListener([&](const std::string& t) { submitted.push_back(t); });
    field->onEndEdit.AddListener([&](const std::string& t) { ended.push_back(t); });

    // A limit of 0 means no limit. Limits count characters, not bytes: three Chinese characters
    // pass a limit of 3. Refused characters use up none of the limit, so "12a345" with limit 4
    // gives "1234". A minus is kept only in front, and a second decimal point is dropped. The Pin
    // case has to stay last, because the checks after the loop go on from its text.
    struct Case {
        InputField::ContentType type;
        int limit;
        const char* typed;
        const char* expected;
    } cases[] = {
        {InputField::ContentType::Standard, 4, "abcdef", "abcd"},
        {InputField::ContentType::Standard, 3, "礼包码XY", "礼包码"},
        {InputField::ContentType::IntegerNumber, 0, "-1a2-3", "-123"},
        {InputField::ContentType::DecimalNumber, 0, "1.2.3", "1.23"},
        {InputField::ContentType::Alphanumeric, 0, "ab_c 9!", "abc9"},
        {InputField::ContentType::Pin, 4, "12a345", "1234"},
    };
    for (const Case& c : cases) {
        // Leaving the field first makes the stray "x" arrive without focus. Were it accepted, the
        // first case would end as "xabc" and not "abcd".
        field->DeactivateInputField();
        field->SetTextWithoutNotify("");
        field->contentType = c.type;
        field->characterLimit = c.limit;
        field->TypeText("x");  // not focused: ignored
        PointerEvents::Click(field->gameObject());
        field->TypeText(c.typed);
        EXPECT_EQ(field->text(), c.expected) << c.typed;
    }
    EXPECT_EQ(shown->text, "****");  // a pin is masked
    // Drops whatever the loop's deactivations may have reported. The list of submitted texts is
    // not cleared, so its check also proves that the loop submitted nothing.
    ended.clear();
    field->Backspace();
    EXPECT_EQ(field->text(), "123");
    field->Submit();
    EXPECT_EQ(submitted, std::vector<std::string>{"123"});
    EXPECT_EQ(ended, std::vector<std::string>{"123"});
    EXPECT_FALSE(field->isFocused());
    field->characterLimit = 2;
    field->SetText("98765");  // text set by code is cut too
    EXPECT_EQ(field->text(), "98");
}

TEST_F(ControlsTest, ScrollRectClampsAndSnapsToPages) {
    // Without an event system Current() is null, and the drags below would have nothing to go
    // through.
    SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
    RectTransform* view = Panel("Pages");
    view->gameObject()->AddComponent<Image>();  // catches the drags
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    RectTransform* content = Child(view, "Content", {1200, 300});
    // Pinned to the top-left corner, the content shows page 0 at x 0, page 1 at -400 and page 2 at
    // -800, which is as far as 1200 of content can move in a view of 400.
    content->anchorMin = content->anchorMax = content->pivot = {0, 1};
    scroll->content = Weak<RectTransform>(content);
    scroll->vertical = false;
    scroll->pageSize = {400, 0};
    std::vector<Vector2Int> snapped;
    scroll->onSnapped.AddListener([&](Vector2Int page) { snapped.push_back(page); });

    EventSystem::Current()->DragTo({350, 100}, {100, 100});  // 250 to the left: past half a page
    EXPECT_EQ(content->anchoredPosition.x, -400);
    EventSystem::Current()->DragTo({350, 100}, {300, 100});  // 50: back to the same page
    EXPECT_EQ(content->anchoredPosition.x, -400);
    // From -400 this goes to -790 and snaps to -800; the second drag pulls on towards -1190 and is
    // held at -800.
    EventSystem::Current()->DragTo({390, 100}, {0, 100});
    EventSystem::Current()->DragTo({390, 100}, {0, 100});  // cannot pass the last page
    EXPECT_EQ(content->anchoredPosition.x, -800);
    // Every drag reports the page it settles on, even when that is the page it started from.
    EXPECT_EQ(snapped, (std::vector<Vector2Int>{{1, 0}, {1, 0}, {2, 0}, {2, 0}}));
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().x, 1);
    scroll->SetNormalizedPosition({0, 0});
    EXPECT_EQ(content->anchoredPosition.x, 0);
}
