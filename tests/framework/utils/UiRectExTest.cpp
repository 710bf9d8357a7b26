/*
 * Tests the layout helpers that set anchors, pivot and size of a RectTransform. A child with
 * uneven anchors sits in a parent of 800 by 600, so that a helper which leaves a value alone can
 * be told from one that sets it. Anchor and pivot presets are compared with tables, and the
 * stretch and size tests also look at the resulting rectangle.
 */
#include <gtest/gtest.h>

#include "framework/utils/UiRectEx.h"
#include "platform/scene/MainLoop.h"
#include "platform/scene/SceneObject.h"

using game::AnchorPresets;
using game::PivotPresets;
using game::UiRectEx;
using platform::RectTransform;
using platform::SceneObject;
using platform::Vector2;

namespace {
class UiRectExTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::MainLoop::ResetWorld();
        SceneObject* parent = SceneObject::Create("Parent");
        parent->AddComponent<RectTransform>()->sizeDelta = {800, 600};
        rect = SceneObject::Create("Child", parent)->AddComponent<RectTransform>();
        rect->anchorMin = {0.2f, 0.3f};
        rect->anchorMax = {0.4f, 0.6f};
        // The size is the anchor span plus sizeDelta: 0.2 * 800 + 50 = 210 wide and 0.3 * 600 + 40
        // = 220 high.
        rect->sizeDelta = {50, 40};
    }
    void TearDown() override { platform::MainLoop::ResetWorld(); }
    RectTransform* rect = nullptr;
};
}  // namespace

TEST_F(UiRectExTest, AnchorPresetsSetPositionThenAnchors) {
    struct Case {
        AnchorPresets preset;
        Vector2 min, max;
    };
    // BottomStretch expects the anchors from SetUp: it takes the position and leaves the anchors
    // as they were.
    const Case cases[] = {
        {AnchorPresets::TopLeft, {0, 1}, {0, 1}},
        {AnchorPresets::TopCenter, {0.5f, 1}, {0.5f, 1}},
        {AnchorPresets::TopRight, {1, 1}, {1, 1}},
        {AnchorPresets::MiddleLeft, {0, 0.5f}, {0, 0.5f}},
        {AnchorPresets::MiddleCenter, {0.5f, 0.5f}, {0.5f, 0.5f}},
        {AnchorPresets::MiddleRight, {1, 0.5f}, {1, 0.5f}},
        {AnchorPresets::BottomLeft, {0, 0}, {0, 0}},
        {AnchorPresets::BottonCenter, {0.5f, 0}, {0.5f, 0}},
        {AnchorPresets::BottomRight, {1, 0}, {1, 0}},
        {AnchorPresets::BottomStretch, {0.2f, 0.3f}, {0.4f, 0.6f}},
        {AnchorPresets::VertStretchLeft, {0, 0}, {0, 1}},
        {AnchorPresets::VertStretchRight, {1, 0}, {1, 1}},
        {AnchorPresets::VertStretchCenter, {0.5f, 0}, {0.5f, 1}},
        {AnchorPresets::HorStretchTop, {0, 1}, {1, 1}},
        {AnchorPresets::HorStretchMiddle, {0, 0.5f}, {1, 0.5f}},
        {AnchorPresets::HorStretchBottom, {0, 0}, {1, 0}},
    };
    for (const Case& c : cases) {
        // Each case needs the starting anchors back, or BottomStretch would see those of the
        // preset before it.
        SetUp();
        UiRectEx::SetAnchor(rect, c.preset, 7, -3);
        const int preset = static_cast<int>(c.preset);
        EXPECT_EQ(rect->anchoredPosition, (Vector2{7, -3})) << preset;
        EXPECT_EQ(rect->anchorMin, c.min) << preset;
        EXPECT_EQ(rect->anchorMax, c.max) << preset;
        // sizeDelta stays the same, so the real size still changes when a preset alters the anchor
        // span.
        EXPECT_EQ(rect->sizeDelta, (Vector2{50, 40})) << preset;
    }
}

TEST_F(UiRectExTest, StretchAllFillsTheParentExactly) {
    UiRectEx::SetAnchor(rect, AnchorPresets::StretchAll, 7, -3);
    EXPECT_EQ(rect->anchorMin, (Vector2{0, 0}));
    EXPECT_EQ(rect->anchorMax, (Vector2{1, 1}));
    // The requested position (7, -3) has no effect here, because both offsets are set to zero to
    // fill the parent.
    EXPECT_EQ(rect->offsetMin(), (Vector2{0, 0}));
    EXPECT_EQ(rect->offsetMax(), (Vector2{0, 0}));
    EXPECT_EQ(rect->Rect(), (platform::UiRect{0, 0, 800, 600}));
}

TEST_F(UiRectExTest, PivotPresets) {
    // Indexed by the number of the enumerator, so the order must match PivotPresets. A preset
    // inserted before BottomRight needs an entry here too, or the loop reads past the end.
    const Vector2 pivots[] = {{0, 1},    {0.5f, 1}, {1, 1},    {0, 0.5f}, {0.5f, 0.5f},
                              {1, 0.5f}, {0, 0},    {0.5f, 0}, {1, 0}};
    for (int preset = 0; preset <= static_cast<int>(PivotPresets::BottomRight); ++preset) {
        UiRectEx::SetPivot(rect, static_cast<PivotPresets>(preset));
        EXPECT_EQ(rect->pivot, pivots[preset]) << preset;
    }
}

TEST_F(UiRectExTest, SizeOnlyKeepsThePivotPointInPlace) {
    // An off-centre pivot makes a helper that grows the rectangle around its middle fail.
    rect->pivot = {0.25f, 1};
    rect->anchoredPosition = {10, 20};
    const platform::UiRect before = rect->Rect();  // 170 wide, 220 high
    // With pivot y = 1 the pivot point lies on the top edge, hence yMax.
    const Vector2 pivotPoint{before.xMin + 0.25f * before.Width(), before.yMax};

    UiRectEx::SetUiRectSizeOnly(rect, {250, 100});

    const platform::UiRect after = rect->Rect();
    EXPECT_FLOAT_EQ(after.Width(), 250);
    EXPECT_FLOAT_EQ(after.Height(), 100);
    EXPECT_FLOAT_EQ(after.xMin + 0.25f * after.Width(), pivotPoint.x);
    EXPECT_FLOAT_EQ(after.yMax, pivotPoint.y);
    // The anchors stay, so the new size has to come from sizeDelta: 250 - 160 = 90 and 100 - 180 =
    // -80.
    EXPECT_EQ(rect->anchorMin, (Vector2{0.2f, 0.3f}));
}
