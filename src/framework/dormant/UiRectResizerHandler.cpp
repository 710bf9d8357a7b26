/*
 * Multiplies the rectangles and font sizes of a UI hierarchy by one factor, depth first from the
 * component's own object. Nothing records that a scaling took place, so each Action multiplies
 * again: with factor 2 a size of 100 becomes 200, then 400.
 */
#include "framework/dormant/UiRectResizerHandler.h"

#include <nlohmann/json.hpp>
#include <string_view>

#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game {

using platform::Vector2;

namespace {
const bool registered = platform::ComponentRegistry::Register<UiRectResizerHandler>("UiRectResizerHandler");

bool Skipped(const platform::SceneObject& child) { return std::string_view(child.Name()).ends_with('~'); }

// A rectangle stretched on the axis scales both its offsets there, an anchored one its position
// and size.
void ScaleAxis(platform::RectTransform& rect, float Vector2::*axis, float factor) {
    if (rect.anchorMin.*axis != rect.anchorMax.*axis) {
        // Both offsets are read before either is set, so the second product does not depend on
        // what the first setter changes.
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
}  // namespace

void UiRectResizerHandler::Action() {
    UpdateScale();
    // Comes last, since the scaling reads this component's factor.
    if (needDestory) platform::SceneObject::Destroy(this);
}

void UiRectResizerHandler::UpdateScale(platform::SceneObject* node) {
    if (!node) node = gameObject();
    HandleThisUiRect(node);
    // Runs over a copy, so a change to the child list cannot break the loop. The name test covers
    // children only, not the starting node.
    for (const auto& child : std::vector(node->Children()))
        if (!Skipped(*child)) UpdateScale(child.get());
}

void UiRectResizerHandler::HandleThisUiRect(platform::SceneObject* node) {
    if (auto* rect = node->GetComponent<platform::RectTransform>()) {
        ScaleAxis(*rect, &Vector2::x, factor);
        ScaleAxis(*rect, &Vector2::y, factor);
    }
    // The cast drops the fraction: size 15 with factor 1.5 gives 22.
    if (auto* text = node->GetComponent<platform::Text>())
        text->fontSize = static_cast<int>(static_cast<float>(text->fontSize) * factor);
}

void UiRectResizerHandler::Configure(const nlohmann::json& settings) {
    factor = settings.value("factor", factor);
    needDestory = settings.value("needDestory", needDestory);
}

}  // namespace game
