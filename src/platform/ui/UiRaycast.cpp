#include "platform/ui/UiRaycast.h"

#include <algorithm>
#include "platform/core/ServiceRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TreeMark.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Mask.h"

namespace platform {
namespace {
const RectTransform* ParentRect(const RectTransform& rect) {
    const SceneObject* parent = rect.gameObject() ? rect.gameObject()->Parent() : nullptr;
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

bool Contains(const UiRect& rect, Vector2 point) {
    return point.x >= rect.xMin && point.x <= rect.xMax && point.y >= rect.yMin && point.y <= rect.yMax;
}

struct Drawn {
    Graphic* graphic;
    int sortingOrder;
};

// An enabled canvas met on the way down, with what of it the draw order depends on.
struct SortingSeen {
    const Canvas* canvas;
    int sortingOrder;
    bool overrideSorting;
    bool operator==(const SortingSeen&) const = default;
};

// The last draw order worked out, with what it was worked out from: the tree and the sorting of
// every enabled canvas in it (plain fields, which the tree's change count does not follow).
struct KeptDrawOrder {
    TreeMark tree;
    std::vector<SortingSeen> canvases;
    std::vector<Graphic*> order;

    bool Holds() const {
        if (!tree.Holds()) return false;
        return std::all_of(canvases.begin(), canvases.end(), [](const SortingSeen& seen) {
            return seen == SortingSeen{seen.canvas, seen.canvas->sortingOrder, seen.canvas->overrideSorting};
        });
    }
};

// The graphics of an active subtree in tree order, each with the sorting order of the canvas that
// places it (Canvas::SortingOf), found on the way down: `root` and `sorting` are the outermost
// and the nearest overriding canvas above `object`.
void CollectDrawn(const SceneObject& object, const Canvas* root, const Canvas* sorting, std::vector<Drawn>& drawn,
                  std::vector<SortingSeen>& canvases) {
    if (!object.ActiveSelf()) return;
    if (const Canvas* canvas = Canvas::EnabledOn(&object)) {
        canvases.push_back({canvas, canvas->sortingOrder, canvas->overrideSorting});
        if (!root) root = canvas;
        if (canvas->overrideSorting) sorting = canvas;
    }
    if (const Canvas* placing = sorting ? sorting : root)
        for (const auto& component : object.Components())
            if (auto* graphic = component->As<Graphic>(); graphic && graphic->IsActiveAndEnabled())
                drawn.push_back({graphic, placing->sortingOrder});
    for (const auto& child : object.Children()) CollectDrawn(*child, root, sorting, drawn, canvases);
}

UiRect Moved(const UiRect& r, float dx, float dy) { return {r.xMin + dx, r.yMin + dy, r.xMax + dx, r.yMax + dy}; }

bool IsHit(const Graphic& graphic, Vector2 point) {
    const RectTransform* rect = graphic.gameObject()->GetComponent<RectTransform>();
    return rect && UiRaycast::IsRaycastable(graphic) && Contains(UiRaycast::ScreenRect(*rect), point) &&
           UiRaycast::InsideMasks(graphic.gameObject(), point);
}
}  // namespace

UiRect UiRaycast::CanvasRect(const RectTransform& rect) {
    const RectTransform* parent = ParentRect(rect);
    if (!parent) return CanvasRectWithin(rect, nullptr);
    const UiRect outer = CanvasRect(*parent);
    return CanvasRectWithin(rect, &outer);
}

UiRect UiRaycast::CanvasRectWithin(const RectTransform& rect, const UiRect* parent) {
    const UiRect local = rect.Rect();
    if (!parent) return local;
    const Vector3& offset = rect.gameObject()->localPosition;
    return Moved(local, parent->xMin + offset.x, parent->yMin + offset.y);
}

UiRect UiRaycast::ScreenRect(const RectTransform& rect) {
    return ScreenRect(CanvasRect(rect), Canvas::RootOf(rect.gameObject()));
}

UiRect UiRaycast::ScreenRect(const UiRect& r, const Canvas* root) {
    const float scale = root ? root->scaleFactor : 1;
    return {r.xMin * scale, r.yMin * scale, r.xMax * scale, r.yMax * scale};
}

bool UiRaycast::InsideMasks(const SceneObject* object, Vector2 screenPoint) {
    for (const SceneObject* o = object; o; o = o->Parent()) {
        const Mask* mask = o->GetComponent<Mask>();
        if (!mask || !mask->enabled()) continue;
        const RectTransform* rect = o->GetComponent<RectTransform>();
        if (rect && !Contains(ScreenRect(*rect), screenPoint)) return false;
    }
    return true;
}

// Worked out again only when the tree or a canvas's sorting changed since the last time: the
// console asks for it several times a frame and most frames change neither.
std::vector<Graphic*> UiRaycast::DrawOrder() {
    auto& kept = WorldState<KeptDrawOrder>();
    if (kept.Holds()) return kept.order;
    std::vector<Drawn> drawn;
    kept.canvases.clear();
    for (SceneObject* root : SceneObject::Roots()) CollectDrawn(*root, nullptr, nullptr, drawn, kept.canvases);
    std::stable_sort(drawn.begin(), drawn.end(),
                     [](const Drawn& a, const Drawn& b) { return a.sortingOrder < b.sortingOrder; });
    kept.order.clear();
    kept.order.reserve(drawn.size());
    for (const Drawn& d : drawn) kept.order.push_back(d.graphic);
    kept.tree.Mark();
    return kept.order;
}

bool UiRaycast::IsRaycastable(const Graphic& graphic) {
    return graphic.raycastTarget && graphic.IsActiveAndEnabled() && CanvasGroup::RaycastsReach(graphic.gameObject());
}

std::vector<Graphic*> UiRaycast::RaycastAll(Vector2 screenPoint) {
    std::vector<Graphic*> hits;
    for (Graphic* graphic : DrawOrder())
        if (IsHit(*graphic, screenPoint)) hits.push_back(graphic);
    std::reverse(hits.begin(), hits.end());
    return hits;
}

}  // namespace platform
