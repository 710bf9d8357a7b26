/*
 * Places UI rectangles by looking presets up in two constant tables, indexed by the enum's number.
 * The tables must therefore keep the order of the enums in UiPresets.h. Resizing works on the
 * rectangle's offsets instead and leaves anchors and pivot alone.
 */
#include "framework/utils/UiRectEx.h"

#include <array>

namespace game {
namespace {
using platform::Vector2;

// The two corners as fractions of the parent, y upwards; equal corners pin to a point, different
// ones stretch between them.
struct Anchors {
    Vector2 min, max;
};

// By AnchorPresets value; BottomStretch (9) keeps the anchors and is handled before the look-up.
constexpr std::array<Anchors, 17> kAnchors{{
    {{0, 1}, {0, 1}},
    {{0.5f, 1}, {0.5f, 1}},
    {{1, 1}, {1, 1}},
    {{0, 0.5f}, {0, 0.5f}},
    {{0.5f, 0.5f}, {0.5f, 0.5f}},
    {{1, 0.5f}, {1, 0.5f}},
    {{0, 0}, {0, 0}},
    {{0.5f, 0}, {0.5f, 0}},
    {{1, 0}, {1, 0}},
    {{0, 0}, {0, 0}},
    {{0, 0}, {0, 1}},
    {{1, 0}, {1, 1}},
    {{0.5f, 0}, {0.5f, 1}},
    {{0, 1}, {1, 1}},
    {{0, 0.5f}, {1, 0.5f}},
    {{0, 0}, {1, 0}},
    {{0, 0}, {1, 1}},
}};

constexpr std::array<Vector2, 9> kPivots{{
    {0, 1},
    {0.5f, 1},
    {1, 1},
    {0, 0.5f},
    {0.5f, 0.5f},
    {1, 0.5f},
    {0, 0},
    {0.5f, 0},
    {1, 0},
}};
}  // namespace

void UiRectEx::SetAnchor(platform::RectTransform* source, AnchorPresets align, int offsetX, int offsetY) {
    source->anchoredPosition = {static_cast<float>(offsetX), static_cast<float>(offsetY)};
    if (align == AnchorPresets::BottomStretch) return;
    // A value outside the table throws std::out_of_range, after the anchored position has already
    // been written.
    const Anchors& anchors = kAnchors.at(static_cast<size_t>(align));
    source->anchorMin = anchors.min;
    source->anchorMax = anchors.max;
    // Offsets are measured from the anchors, so they are zeroed only once the new anchors are set.
    if (align == AnchorPresets::StretchAll) {
        source->SetOffsetMin({0, 0});
        source->SetOffsetMax({0, 0});
    }
}

void UiRectEx::SetPivot(platform::RectTransform* source, PivotPresets preset) {
    source->pivot = kPivots.at(static_cast<size_t>(preset));
}

// The growth is split by the pivot: from width 100 to 160 with pivot.x 0.25, the left edge moves
// 15 left and the right edge 45 right.
void UiRectEx::SetUiRectSizeOnly(platform::RectTransform* trans, Vector2 newSize) {
    const platform::UiRect rect = trans->Rect();
    const Vector2 d{newSize.x - rect.Width(), newSize.y - rect.Height()};
    const Vector2 low = trans->offsetMin(), high = trans->offsetMax();
    trans->SetOffsetMin({low.x - d.x * trans->pivot.x, low.y - d.y * trans->pivot.y});
    trans->SetOffsetMax({high.x + d.x * (1 - trans->pivot.x), high.y + d.y * (1 - trans->pivot.y)});
}

}  // namespace game
