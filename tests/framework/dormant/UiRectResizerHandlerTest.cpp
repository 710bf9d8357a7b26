/*
 * Checks that the resizer's Action doubles positions, sizes and font sizes at and below its
 * object, skips a subtree whose root name ends in ~, and then removes its own component.
 */
#include "framework/dormant/UiRectResizerHandler.h"

#include <gtest/gtest.h>

#include "platform/scene/MainLoop.h"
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
    // The anchors spread along x and meet along y, so the axes scale differently: 4 and -6 double
    // as offsets, while the height of 20 doubles to 40 and gives -20 and 20.
    stretched->anchorMin = {0, 0.5f};
    stretched->anchorMax = {1, 0.5f};
    stretched->SetOffsetMin({4, -10});
    stretched->SetOffsetMax({-6, 10});
    auto* label = row->AddComponent<platform::Text>();
    label->fontSize = 15;
    auto* kept = SceneObject::Create("Badge~", root);
    // Count has no ~ of its own; it must be skipped because its parent is.
    auto* keptText = SceneObject::Create("Count", kept)->AddComponent<platform::Text>();

    auto* handler = root->AddComponent<game::UiRectResizerHandler>();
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
