/*
 * Moves UI objects in answer to pointer events and limits where they may go. DragHandle turns a
 * begin, move and release sequence into target moves and listener calls, with dragging_ linking
 * the three steps. BringToFront reorders siblings on a press. PositionConstraint works apart from
 * both: it clamps the anchored position in LateUpdate, after the frame's Update calls.
 */
#include "platform/ui/DragHandle.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiPoints.h"
#include "platform/ui/UiSettings.h"

namespace platform {
namespace {
PLATFORM_COMPONENT_KIND(DragHandle, "DragHandle");
PLATFORM_COMPONENT_KIND(BringToFront, "BringToFront");
PLATFORM_COMPONENT_KIND(PositionConstraint, "PositionConstraint");
}  // namespace

void DragHandle::MoveTo(Vector2 screenPoint) {
    RectTransform* rect = target.Get();
    if (!rect) rect = gameObject()->GetComponent<RectTransform>();
    if (!rect) return;
    const Vector2 pivot = UiPoints::PivotScreenPoint(*rect);
    const Canvas* root = Canvas::RootOf(rect->gameObject());
    // Screen pixels are divided by the root canvas's scale to get canvas units; with no root or no
    // positive scale, one pixel counts as one unit.
    const float scale = root && root->scaleFactor > 0 ? root->scaleFactor : 1;
    Vector3& at = rect->gameObject()->localPosition;
    // Shifts by the gap between pointer and pivot: a pointer 60 pixels to the right at scale 2
    // adds 30 to x. The local z is replaced by `depth` each time.
    at = {at.x + (screenPoint.x - pivot.x) / scale, at.y + (screenPoint.y - pivot.y) / scale, depth};
}

bool DragHandle::Handles(EventTriggerType type) const {
    return type == EventTriggerType::BeginDrag || type == EventTriggerType::Drag || type == EventTriggerType::EndDrag;
}

void DragHandle::OnPointerEvent(EventTriggerType type, const PointerEventData& data) {
    if (type == EventTriggerType::BeginDrag) {
        // Interactable is sampled only here. A refused drag stays ignored until the next
        // BeginDrag, and clearing the flag midway does not stop a drag already running.
        dragging_ = interactable;
        if (!dragging_) return;
        // Moves before raising the event, so listeners find the target at its new place.
        MoveTo(data.position);
        onBeginDrag.Invoke(data);
    } else if (type == EventTriggerType::Drag && dragging_) {
        MoveTo(data.position);
        onDragging.Invoke(data);
    } else if (type == EventTriggerType::EndDrag && dragging_) {
        // Cleared before the listeners run, so they see the drag as finished. The release itself
        // does not move the target, which stays where the last move put it.
        dragging_ = false;
        onEndDrag.Invoke(data);
    }
}

void DragHandle::Configure(const nlohmann::json& settings) {
    depth = settings.value("depth", depth);
    interactable = settings.value("interactable", interactable);
}

void BringToFront::OnPointerEvent(EventTriggerType type, const PointerEventData&) {
    if (type == EventTriggerType::PointerDown && bringOnPress) gameObject()->SetAsLastSibling();
}

void BringToFront::Configure(const nlohmann::json& settings) {
    bringOnPress = settings.value("bringOnPress", bringOnPress);
}

void PositionConstraint::Apply() {
    RectTransform* rect = gameObject()->GetComponent<RectTransform>();
    if (!rect) return;
    // Limits follow the current size, so they shift when the rectangle is resized. With width 200
    // and multiples -1 and 0, x stays within -200 to 0. Each lower limit must not exceed its upper
    // one, as std::clamp requires.
    const UiRect own = rect->Rect();
    if (constrainX)
        rect->anchoredPosition.x =
            std::clamp(rect->anchoredPosition.x, minMultiple.x * own.Width(), maxMultiple.x * own.Width());
    if (constrainY)
        rect->anchoredPosition.y =
            std::clamp(rect->anchoredPosition.y, minMultiple.y * own.Height(), maxMultiple.y * own.Height());
}

void PositionConstraint::Configure(const nlohmann::json& settings) {
    constrainX = settings.value("constrainX", constrainX);
    constrainY = settings.value("constrainY", constrainY);
    minMultiple = UiSettings::ReadVector2(settings, "minMultiple", minMultiple);
    maxMultiple = UiSettings::ReadVector2(settings, "maxMultiple", maxMultiple);
}

}  // namespace platform
