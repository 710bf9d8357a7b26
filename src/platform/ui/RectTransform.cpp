/*
 * Derives UI rectangles from anchors, pivot, position and size delta. Offsets are computed from
 * those fields on each call and written back into them, so there is no second copy to keep in
 * step. Rect asks the parent for its rectangle, recursively up to a root, and caches nothing.
 */
#include "platform/ui/RectTransform.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/UiSettings.h"

namespace platform {
namespace {
PLATFORM_COMPONENT_KIND(RectTransform, "RectTransform");

// Position 10, size 100 and pivot 0.5 give a lower edge of -40 and, through Upper, an upper edge
// of 60.
float Lower(float position, float size, float pivot) {
    return position - size * pivot;
}
float Upper(float position, float size, float pivot) {
    return position + size * (1 - pivot);
}
}  // namespace

Vector2 RectTransform::offsetMin() const {
    return {Lower(anchoredPosition.x, sizeDelta.x, pivot.x), Lower(anchoredPosition.y, sizeDelta.y, pivot.y)};
}

Vector2 RectTransform::offsetMax() const {
    return {Upper(anchoredPosition.x, sizeDelta.x, pivot.x), Upper(anchoredPosition.y, sizeDelta.y, pivot.y)};
}

void RectTransform::SetOffsetMin(Vector2 value) {
    const Vector2 current = offsetMin();
    const Vector2 d{value.x - current.x, value.y - current.y};
    sizeDelta = {sizeDelta.x - d.x, sizeDelta.y - d.y};
    // The position moves by the share of the change above the pivot, which keeps the upper corner
    // still. From position 0, size 100, pivot 0.5, setting -30 gives d = 20, size 80 and position
    // 10: the edges are -30 and 50.
    anchoredPosition = {anchoredPosition.x + d.x * (1 - pivot.x), anchoredPosition.y + d.y * (1 - pivot.y)};
}

void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 current = offsetMax();
    const Vector2 d{value.x - current.x, value.y - current.y};
    sizeDelta = {sizeDelta.x + d.x, sizeDelta.y + d.y};
    anchoredPosition = {anchoredPosition.x + d.x * pivot.x, anchoredPosition.y + d.y * pivot.y};
}

UiRect RectTransform::Rect() const {
    const SceneObject* parent = gameObject() ? gameObject()->Parent() : nullptr;
    const RectTransform* parentRect = parent ? parent->GetComponent<RectTransform>() : nullptr;
    // Only the direct parent counts; if it has no rectangle, this one is a root and its anchors
    // and position are ignored.
    if (!parentRect) return {0, 0, sizeDelta.x, sizeDelta.y};
    const UiRect outer = parentRect->Rect();
    const float width = outer.Width(), height = outer.Height();
    const Vector2 low = offsetMin(), high = offsetMax();
    // In a parent 200 wide, anchors 0 and 1 with size delta -20, position 0 and pivot 0.5 give
    // offsets 10 and -10, so the rectangle runs from 10 to 190.
    return {anchorMin.x * width + low.x, anchorMin.y * height + low.y, anchorMax.x * width + high.x,
            anchorMax.y * height + high.y};
}

void RectTransform::Configure(const nlohmann::json& settings) {
    anchorMin = UiSettings::ReadVector2(settings, "anchorMin", anchorMin);
    anchorMax = UiSettings::ReadVector2(settings, "anchorMax", anchorMax);
    pivot = UiSettings::ReadVector2(settings, "pivot", pivot);
    anchoredPosition = UiSettings::ReadVector2(settings, "anchoredPosition", anchoredPosition);
    sizeDelta = UiSettings::ReadVector2(settings, "sizeDelta", sizeDelta);
}

}  // namespace platform
