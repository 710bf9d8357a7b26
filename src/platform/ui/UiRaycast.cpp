#include "platform/ui/UiRaycast.h"

#include <algorithm>

#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

namespace platform {
namespace {
const RectTransform* ParentRect(const RectTransform& rect) {
    const SceneObject* parent = rect.gameObject() ? rect.gameObject()->Parent() : nullptr;
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

bool Contains(const UiRect& rect, Vector2 point) {
    return point.x >= rect.xMin && point.x <= rect.xMax && point.y >= rect.yMin && point.y <= rect.yMax;
}

// True when an enabled canvas holds the object and no canvas group on the way up blocks ray casts.
bool OnRaycastCanvas(const SceneObject* object) {
    bool onCanvas = false;
    for (; object; object = object->Parent()) {
        const CanvasGroup* group = object->GetComponent<CanvasGroup>();
        if (group && group->enabled() && !group->blocksRaycasts) return false;
        const Canvas* canvas = object->GetComponent<Canvas>();
        onCanvas = onCanvas || (canvas && canvas->enabled());
    }
    return onCanvas;
}

bool IsHit(const Graphic& graphic, Vector2 point) {
    if (!graphic.raycastTarget || !graphic.IsActiveAndEnabled()) return false;
    const RectTransform* rect = graphic.gameObject()->GetComponent<RectTransform>();
    return rect && Contains(UiRaycast::ScreenRect(*rect), point) && OnRaycastCanvas(graphic.gameObject());
}
}  // namespace

UiRect UiRaycast::ScreenRect(const RectTransform& rect) {
    UiRect screen = rect.Rect();
    if (const RectTransform* parent = ParentRect(rect)) {
        const UiRect outer = ScreenRect(*parent);
        screen = {screen.xMin + outer.xMin, screen.yMin + outer.yMin, screen.xMax + outer.xMin,
                  screen.yMax + outer.yMin};
    }
    return screen;
}

std::vector<Graphic*> UiRaycast::RaycastAll(Vector2 screenPoint) {
    std::vector<Graphic*> hits;
    for (SceneObject* root : SceneObject::Roots())
        for (Graphic* graphic : root->GetComponentsInChildren<Graphic>())
            if (IsHit(*graphic, screenPoint)) hits.push_back(graphic);
    std::reverse(hits.begin(), hits.end());
    return hits;
}

}  // namespace platform
