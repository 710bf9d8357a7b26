#pragma once
#include "framework/utils/UiPresets.h"
#include "platform/core/Vector.h"
#include "platform/ui/RectTransform.h"

namespace game {

// Anchors, pivots and sizes of UI rectangles by preset.
class UiRectEx {
public:
    // The anchored position becomes (offsetX, offsetY), then the anchors follow the preset;
    // StretchAll also zeroes both offsets, so the rectangle fills its parent. BottomStretch
    // leaves the anchors as they are.
    static void SetAnchor(platform::RectTransform* source, AnchorPresets align, int offsetX = 0,
                          int offsetY = 0);
    static void SetPivot(platform::RectTransform* source, PivotPresets preset);
    // A new size with the pivot point kept in place.
    static void SetUiRectSizeOnly(platform::RectTransform* trans, platform::Vector2 newSize);
};

}  // namespace game
