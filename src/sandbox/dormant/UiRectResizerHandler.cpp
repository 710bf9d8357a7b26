/*
 * Walks a UI tree from the top down and multiplies the sizes found on each node in place. Action
 * starts the walk at the component's own object, UpdateScale recurses, and HandleThisUiRect treats
 * one node, looking at the parent's layout group to decide which axes of the rectangle to touch.
 * No original sizes are kept, so a second run scales the already scaled values again.
 */
#include "sandbox/dormant/UiRectResizerHandler.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <string_view>

#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game {

using platform::Vector2;

namespace {
PLATFORM_COMPONENT_KIND(UiRectResizerHandler, "UiRectResizerHandler");

// Asked only for children, so the node a walk starts from is scaled whatever its name.
bool Skipped(const platform::SceneObject& child) { return std::string_view(child.Name()).ends_with('~'); }

// A rectangle stretched on the axis scales both its offsets there, an anchored one its position
// and size.
void ScaleAxis(platform::RectTransform& rect, float Vector2::*axis, float factor) {
    // At factor 2, stretched offsets of 10 and -10 become 20 and -20, while an anchored size of
    // 100 becomes 200.
    if (rect.anchorMin.*axis != rect.anchorMax.*axis) {
        Vector2 min = rect.offsetMin(), max = rect.offsetMax();
        min.*axis *= factor;
        max.*axis *= factor;
        rect.SetOffsetMin(min);
        rect.SetOffsetMax(max);
    } else {
        rect.anchoredPosition.*axis *= factor;
        rect.sizeDelta.*axis *= factor;
    }
}

// Only a set size (0 or more) is scaled; an unset one stays unset.
void ScaleSize(float& size, float factor) {
    if (size >= 0) size *= factor;
}

template <typename T>
const T* EnabledOn(const platform::SceneObject* object) {
    // A disabled component counts as absent, so a switched-off layout group does not hold back the
    // scaling of its children.
    const T* found = object ? object->GetComponent<T>() : nullptr;
    return found && found->enabled() ? found : nullptr;
}

void ScaleRect(platform::SceneObject& node, platform::RectTransform& rect, float factor) {
    const platform::SceneObject* parent = node.Parent();
    if (EnabledOn<platform::GridLayoutGroup>(parent)) return;
    const auto* line = EnabledOn<platform::LineLayoutGroup>(parent);
    const auto* element = node.GetComponent<platform::LayoutElement>();
    // An element that ignores layout is not placed by the line group, so both its axes are scaled
    // here.
    const bool laidOut = line && !(element && element->ignoreLayout);
    if (!laidOut || !line->childControlWidth) ScaleAxis(rect, &Vector2::x, factor);
    if (!laidOut || !line->childControlHeight) ScaleAxis(rect, &Vector2::y, factor);
}

void ScaleGroup(platform::SceneObject& node, float factor) {
    auto* group = node.GetComponent<platform::LayoutGroup>();
    if (!group) return;
    auto& pad = group->padding;
    // Margins stay whole numbers, rounded down: 5 at factor 1.5 gives 7.
    for (float* side : {&pad.top, &pad.bottom, &pad.left, &pad.right}) *side = std::floor(*side * factor);
    if (auto* grid = dynamic_cast<platform::GridLayoutGroup*>(group)) {
        grid->cellSize = {grid->cellSize.x * factor, grid->cellSize.y * factor};
        grid->spacing = {grid->spacing.x * factor, grid->spacing.y * factor};
    } else if (auto* line = dynamic_cast<platform::LineLayoutGroup*>(group)) {
        line->spacing *= factor;
    }
}

int RoundedUp(int size, float factor) { return static_cast<int>(std::ceil(static_cast<float>(size) * factor)); }
}  // namespace

void UiRectResizerHandler::Action() {
    UpdateScale();
    // Must stay the last step, since the component may not be used once it is destroyed.
    if (needDestory) platform::SceneObject::DestroyImmediate(this);
}

void UiRectResizerHandler::UpdateScale(platform::SceneObject* node) {
    if (!node) node = gameObject();
    HandleThisUiRect(node);
    // Loops over a copy of the child list, so a change to the list during the recursion cannot
    // upset the loop.
    for (const auto& child : std::vector(node->Children()))
        if (!Skipped(*child)) UpdateScale(child.get());
}

void UiRectResizerHandler::HandleThisUiRect(platform::SceneObject* node) {
    if (auto* element = node->GetComponent<platform::LayoutElement>(); element && !element->ignoreLayout)
        for (float* size : {&element->minWidth, &element->minHeight, &element->preferredWidth, &element->preferredHeight})
            ScaleSize(*size, factor);
    if (auto* rect = node->GetComponent<platform::RectTransform>()) ScaleRect(*node, *rect, factor);
    ScaleGroup(*node, factor);
    if (auto* text = node->GetComponent<platform::Text>()) {
        // The font size is cut to a whole number while the best-fit limits are rounded up: at
        // factor 1.5, a 13 becomes 19 here and 20 there.
        text->fontSize = static_cast<int>(static_cast<float>(text->fontSize) * factor);
        if (text->resizeTextForBestFit) {
            text->resizeTextMaxSize = RoundedUp(text->resizeTextMaxSize, factor);
            text->resizeTextMinSize = RoundedUp(text->resizeTextMinSize, factor);
        }
    }
}

void UiRectResizerHandler::Configure(const nlohmann::json& settings) {
    // A missing key leaves the field at its present value.
    factor = settings.value("factor", factor);
    needSetDirty = settings.value("needSetDirty", needSetDirty);
    needDestory = settings.value("needDestory", needDestory);
}

}  // namespace game
