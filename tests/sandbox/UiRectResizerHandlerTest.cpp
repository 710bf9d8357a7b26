/*
 * Checks a one-shot component that multiplies the sizes, offsets, spacings and font sizes below
 * its object by a factor. The first test uses the default factor, which doubles, and covers plain
 * rectangles and excluded subtrees. The second uses 1.5 and covers layout groups, whose controlled
 * values must stay as they are. In both, Action does the scaling at once and then removes the
 * component.
 */
#include "sandbox/dormant/UiRectResizerHandler.h"

#include <gtest/gtest.h>

#include "platform/scene/MainLoop.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using platform::RectTransform;
using platform::SceneObject;
using platform::Vector2;

TEST(UiRectResizerHandler, ScalesRectanglesAndFontsExceptMarkedSubtreesThenLeaves) {
    platform::MainLoop::ResetWorld();
    auto* root = SceneObject::Create("Panel");
    auto* anchored = root->AddComponent<RectTransform>();
    anchored->anchoredPosition = {10, 5};
    anchored->sizeDelta = {100, 50};
    auto* row = SceneObject::Create("Row", root);
    auto* stretched = row->AddComponent<RectTransform>();
    // The anchors differ in x and coincide in y, so this rectangle stretches horizontally and has
    // a fixed height. In x both offsets are scaled, 4 to 8 and -6 to -12; in y the height of 20
    // becomes 40, from -20 to 20.
    stretched->anchorMin = {0, 0.5f};
    stretched->anchorMax = {1, 0.5f};
    stretched->SetOffsetMin({4, -10});
    stretched->SetOffsetMax({-6, 10});
    auto* label = row->AddComponent<platform::Text>();
    label->fontSize = 15;
    // The trailing ~ excludes this object and what lies below it. Count carries no mark itself,
    // yet its text keeps the size of 14.
    auto* kept = SceneObject::Create("Badge~", root);
    auto* keptText = SceneObject::Create("Count", kept)->AddComponent<platform::Text>();

    auto* handler = root->AddComponent<game::UiRectResizerHandler>();
    // Without this flag the component would have no reason to be gone at the end of the test.
    handler->needDestory = true;
    handler->Action();

    EXPECT_EQ(anchored->anchoredPosition, (Vector2{20, 10}));
    EXPECT_EQ(anchored->sizeDelta, (Vector2{200, 100}));
    EXPECT_EQ(stretched->offsetMin(), (Vector2{8, -20}));  // x: both offsets; y: position and size
    EXPECT_EQ(stretched->offsetMax(), (Vector2{-12, 20}));
    EXPECT_EQ(label->fontSize, 30);
    EXPECT_EQ(keptText->fontSize, 14);
    platform::MainLoop::Step(0.1f);
    EXPECT_EQ(root->GetComponent<game::UiRectResizerHandler>(), nullptr);
    platform::MainLoop::ResetWorld();
}

TEST(UiRectResizerHandler, LeavesWhatLayoutGroupsControlAndScalesGroupsElementsAndBestFit) {
    platform::MainLoop::ResetWorld();
    auto* root = SceneObject::Create("Panel");
    root->AddComponent<RectTransform>()->sizeDelta = {300, 100};
    auto* row = root->AddComponent<platform::HorizontalLayoutGroup>();
    // The row sets its children's width, so scaling the cell's width as well would be pointless.
    // The cell keeps 40, while its height goes from 30 to 30 * 1.5 = 45.
    row->childControlWidth = true;
    row->childForceExpandWidth = false;
    row->spacing = 5;
    // Padding is cut down to whole numbers after scaling: 3 becomes 4.5 and then 4, and 1.5
    // becomes 2.25 and then 2.
    row->padding = {3, 3, 1.5f, 0};
    auto* cell = SceneObject::Create("Cell", root);
    auto* cellRect = cell->AddComponent<RectTransform>();
    cellRect->sizeDelta = {40, 30};
    auto* element = cell->AddComponent<platform::LayoutElement>();
    element->preferredWidth = 40;
    // The grid's own cell size and spacing are scaled, which resizes its children indirectly. The
    // icon's rectangle is therefore skipped in both directions.
    auto* grid = cell->AddComponent<platform::GridLayoutGroup>();
    grid->cellSize = {10, 20};
    grid->spacing = {1, 2};
    auto* gridChild = SceneObject::Create("Icon", cell)->AddComponent<RectTransform>();
    gridChild->sizeDelta = {7, 7};
    auto* label = SceneObject::Create("Label", root)->AddComponent<platform::Text>();
    // With best fit on, the two limits are scaled. They round up where padding rounds down: 5
    // gives 7.5 and then 8, and 11 gives 16.5 and then 17.
    label->resizeTextForBestFit = true;
    label->resizeTextMinSize = 5;
    label->resizeTextMaxSize = 11;

    auto* handler = root->AddComponent<game::UiRectResizerHandler>();
    handler->factor = 1.5f;
    handler->needDestory = true;
    handler->Action();
    EXPECT_EQ(root->GetComponent<game::UiRectResizerHandler>(), nullptr);  // at once

    EXPECT_EQ(cellRect->sizeDelta, (Vector2{40, 45}));  // the row controls the width only
    EXPECT_EQ(element->preferredWidth, 60);
    // -1 stands for a height that was not set; multiplying it would give -1.5 and lose that
    // meaning.
    EXPECT_EQ(element->preferredHeight, -1);  // unset stays unset
    EXPECT_EQ(row->spacing, 7.5f);
    EXPECT_EQ(row->padding.left, 4);  // rounded down
    EXPECT_EQ(row->padding.top, 2);
    EXPECT_EQ(grid->cellSize, (Vector2{15, 30}));
    EXPECT_EQ(grid->spacing, (Vector2{1.5f, 3}));
    EXPECT_EQ(gridChild->sizeDelta, (Vector2{7, 7}));  // under a grid: left alone
    EXPECT_EQ(label->resizeTextMinSize, 8);            // rounded up
    EXPECT_EQ(label->resizeTextMaxSize, 17);
    platform::MainLoop::ResetWorld();
}
