/*
 * Finds what a dragged copy is over by raycasting from the copy's pivot, then looks for a cell or
 * a tag on the element hit.
 */
#include "screens/equipment/DropHit.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiPoints.h"
#include "platform/ui/UiRaycast.h"
#include "screens/equipment/SlotCell.h"
#include "screens/equipment/SwapableTag.h"

namespace game {

DropHit DropHit::Under(const platform::SceneObject& dragCopy) {
    DropHit hit;
    const auto* rect = dragCopy.GetComponent<platform::RectTransform>();
    if (!rect) return hit;
    const auto hits = platform::UiRaycast::RaycastAll(platform::UiPoints::PivotScreenPoint(*rect));
    if (hits.empty()) return hit;
    // Later hits are ignored, so an element in front of a cell hides it.
    hit.object = hits.front()->gameObject();
    hit.cell = hit.object->GetComponent<SlotCell>();
    hit.tag = hit.object->GetComponent<SwapableTag>();
    return hit;
}

}  // namespace game
