/*
 * Arranges the child rectangles of an object in a row, a column or a grid, and works out how large
 * the group would like to be. SetLayout measures the children, finds where the block starts from
 * the padding and alignment, and writes the results through Place. PreferredSize uses the same
 * children and spacing but moves nothing. Positions are distances from the left or top edge until
 * Place turns them into anchored ones.
 */
#include "platform/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/JsonInput.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutAxis.h"
#include "platform/ui/LayoutControllers.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSettings.h"

namespace platform {
namespace {
PLATFORM_COMPONENT_KIND(HorizontalLayoutGroup, "HorizontalLayoutGroup");
PLATFORM_COMPONENT_KIND(VerticalLayoutGroup, "VerticalLayoutGroup");
PLATFORM_COMPONENT_KIND(GridLayoutGroup, "GridLayoutGroup");
}  // namespace

// Inactive children, those without a rectangle and those marked as ignored take no space and are
// not moved. The result follows sibling order.
std::vector<RectTransform*> LayoutGroup::Children() const {
    std::vector<RectTransform*> children;
    for (auto& child : gameObject()->Children())
        if (auto* rect = child->GetComponent<RectTransform>(); rect && child->ActiveSelf() && !LayoutSizes::Ignored(*rect))
            children.push_back(rect);
    return children;
}

// Joins the list even while disabled; the list itself filters by enabled state when it is read.
LayoutGroup::LayoutGroup() { LayoutControllers::Add(*this, LayoutControllers::Kind::Group); }

// The list holds plain pointers, so a group must leave it before it is gone.
LayoutGroup::~LayoutGroup() { LayoutControllers::Remove(*this); }

void LayoutGroup::OnEnable() {
    if (auto* rect = gameObject()->GetComponent<RectTransform>()) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

// Turning a group off asks for the same rebuild as turning it on.
void LayoutGroup::OnDisable() { OnEnable(); }

// Pins both anchors to the left or top edge, so that sizeDelta is the actual size and does not
// stretch with the parent. The pivot then decides which point of the child the position refers to.
// Since y grows upwards, distances from the top become negative: position 10, size 40 and pivot
// 0.5 give 30 on x and -30 on y.
void LayoutGroup::Place(RectTransform& child, int axis, float position, float size) {
    Along(child.anchorMin, axis) = axis == 0 ? 0 : 1;
    Along(child.anchorMax, axis) = axis == 0 ? 0 : 1;
    Along(child.sizeDelta, axis) = size;
    const float pivot = Along(child.pivot, axis);
    Along(child.anchoredPosition, axis) = axis == 0 ? position + size * pivot : -(position + size * (1 - pivot));
}

// The share of the spare room that goes before the content: 0, 0.5 or 1. The alignments run in
// rows of three, so MiddleRight, at index 5, gives 1 across and 0.5 down.
float LayoutGroup::AlignmentShare(int axis) const {
    const int index = static_cast<int>(childAlignment);
    return static_cast<float>(axis == 0 ? index % 3 : index / 3) / 2;
}

// Without a rectangle the outer size counts as 0. Padding larger than the outer size makes the
// result negative.
float LayoutGroup::InnerSize(int axis) const {
    const auto* rect = gameObject()->GetComponent<RectTransform>();
    const float outer = rect ? (axis == 0 ? rect->Rect().Width() : rect->Rect().Height()) : 0;
    return outer - (axis == 0 ? padding.left + padding.right : padding.top + padding.bottom);
}

void LayoutGroup::Configure(const nlohmann::json& settings) {
    if (auto found = settings.find("padding"); found != settings.end()) {
        padding.left = found->value("left", padding.left);
        padding.right = found->value("right", padding.right);
        padding.top = found->value("top", padding.top);
        padding.bottom = found->value("bottom", padding.bottom);
    }
    childAlignment = UiSettings::ReadChoice(settings, "childAlignment", childAlignment,
                              {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight",
                               "LowerLeft", "LowerCenter", "LowerRight"});
}

float LineLayoutGroup::ChildSize(RectTransform& child, int axis, float inner) const {
    if (!Controls(axis)) return Along(child.sizeDelta, axis);
    // Only the cross axis is filled here. Along the main axis a child starts at its preferred
    // size, and SetLayout shares out what is left.
    if (axis != mainAxis_ && (Expands(axis) || LayoutSizes::Flexible(child, axis) > 0)) return inner;
    return LayoutSizes::Preferred(child, axis);
}

void LineLayoutGroup::SetLayout() {
    const auto children = Children();
    if (children.empty()) return;
    const int cross = 1 - mainAxis_;
    const float innerMain = InnerSize(mainAxis_), innerCross = InnerSize(cross);
    std::vector<float> sizes;
    // The early return for no children also keeps this unsigned subtraction from wrapping around.
    float total = spacing * static_cast<float>(children.size() - 1);
    for (RectTransform* child : children) total += sizes.emplace_back(ChildSize(*child, mainAxis_, innerMain));
    float spare = innerMain - total;
    // Spare room is split equally, whatever the children's sizes. Two children of 40 with spacing
    // 10 in 150 leave 60, so both become 70 and start at 0 and 80 past the padding.
    if (spare > 0 && Controls(mainAxis_) && Expands(mainAxis_)) {
        for (float& size : sizes) size += spare / static_cast<float>(sizes.size());
        spare = 0;
    }
    // Children that do not fit start at the padding and run over the far end, whatever the
    // alignment. When they do fit and are not expanded, the alignment places the spare room.
    const float startMain = (mainAxis_ == 0 ? padding.left : padding.top) + std::max(0.0f, spare) * AlignmentShare(mainAxis_);
    const float startCross = cross == 0 ? padding.left : padding.top;
    float at = startMain;
    for (size_t i = 0; i < children.size(); ++i) {
        RectTransform& child = *children[i];
        Place(child, mainAxis_, at, sizes[i]);
        const float crossSize = ChildSize(child, cross, innerCross);
        // Not held at 0 as on the main axis: a centred child wider than the room sticks out
        // equally on both sides.
        Place(child, cross, startCross + (innerCross - crossSize) * AlignmentShare(cross), crossSize);
        at += sizes[i] + spacing;
    }
}

float LineLayoutGroup::PreferredSize(int axis) const {
    const auto children = Children();
    const float pad = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
    float size = 0;
    for (RectTransform* child : children) {
        const float own = Controls(axis) ? LayoutSizes::Preferred(*child, axis) : Along(child->sizeDelta, axis);
        // Sizes add up along the line, while across it the largest child decides.
        size = axis == mainAxis_ ? size + own : std::max(size, own);
    }
    if (axis == mainAxis_ && !children.empty()) size += spacing * static_cast<float>(children.size() - 1);
    return size + pad;
}

void LineLayoutGroup::Configure(const nlohmann::json& settings) {
    LayoutGroup::Configure(settings);
    spacing = settings.value("spacing", spacing);
    childControlWidth = settings.value("childControlWidth", childControlWidth);
    childControlHeight = settings.value("childControlHeight", childControlHeight);
    childForceExpandWidth = settings.value("childForceExpandWidth", childForceExpandWidth);
    childForceExpandHeight = settings.value("childForceExpandHeight", childForceExpandHeight);
}

// At least 1 whatever the settings, since callers divide by it.
int GridLayoutGroup::Columns(size_t count) const {
    const int n = static_cast<int>(count);
    switch (constraint) {
        case Constraint::FixedColumnCount: return std::max(1, constraintCount);
        case Constraint::FixedRowCount: {
            const int rows = std::max(1, constraintCount);
            // Rounds up so that the children fit in the given rows: 7 children in 3 rows need 3
            // columns.
            return std::max(1, (n + rows - 1) / rows);
        }
        case Constraint::Flexible: break;
    }
    // The last cell has no gap after it, so one spacing is added to the room. A width of 320 with
    // cells of 100 and gaps of 10 gives 330 / 110, or 3 columns. The small addition below keeps
    // rounding error from losing a column that just fits.
    const float room = InnerSize(0) + spacing.x, cell = cellSize.x + spacing.x;
    return std::max(1, cell > 0 ? static_cast<int>(std::floor(room / cell + 1e-4f)) : 1);
}

void GridLayoutGroup::SetLayout() {
    const auto children = Children();
    if (children.empty()) return;
    const int columns = Columns(children.size());
    // A single row that is not full is aligned by the cells it has, not by the columns it could
    // hold.
    const int used = std::min(columns, static_cast<int>(children.size()));
    const int rows = (static_cast<int>(children.size()) + columns - 1) / columns;
    const float blockWidth = static_cast<float>(used) * cellSize.x + static_cast<float>(used - 1) * spacing.x;
    const float blockHeight = static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y;
    const float left = padding.left + std::max(0.0f, InnerSize(0) - blockWidth) * AlignmentShare(0);
    const float top = padding.top + std::max(0.0f, InnerSize(1) - blockHeight) * AlignmentShare(1);
    for (size_t i = 0; i < children.size(); ++i) {
        // Fills row by row: with 3 columns, the child at index 4 goes to column 1 of row 1.
        const int column = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
        Place(*children[i], 0, left + static_cast<float>(column) * (cellSize.x + spacing.x), cellSize.x);
        Place(*children[i], 1, top + static_cast<float>(row) * (cellSize.y + spacing.y), cellSize.y);
    }
}

float GridLayoutGroup::PreferredSize(int axis) const {
    const auto children = Children();
    const int count = static_cast<int>(children.size());
    // With a flexible constraint this depends on the group's present width, so the preferred
    // height changes when the width does.
    const int columns = Columns(children.size());
    const int lines = axis == 0 ? std::min(columns, std::max(count, 1)) : std::max(1, (count + columns - 1) / columns);
    const float cell = Along(cellSize, axis), gap = Along(spacing, axis);
    const float pad = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
    return count == 0 ? pad : pad + static_cast<float>(lines) * cell + static_cast<float>(lines - 1) * gap;
}

void GridLayoutGroup::Configure(const nlohmann::json& settings) {
    // The shared settings are read first; the grid's own follow, each keeping its current value as
    // the fallback.
    LayoutGroup::Configure(settings);
    cellSize = UiSettings::ReadVector2(settings, "cellSize", cellSize);
    spacing = UiSettings::ReadVector2(settings, "spacing", spacing);
    constraint = UiSettings::ReadChoice(settings, "constraint", constraint, {"Flexible", "FixedColumnCount", "FixedRowCount"});
    constraintCount = JsonInput::Integer(settings, "constraintCount", constraintCount);
}

}  // namespace platform
