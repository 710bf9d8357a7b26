#pragma once
#include <vector>

#include "platform/core/Vector.h"
#include "platform/ui/RectTransform.h"

namespace platform {

class Canvas;
class Graphic;
class SceneObject;

// Where UI elements are on the screen, in what order they are drawn, and which lie under a point.
class UiRaycast {
public:
    // The element's rectangle in its root canvas's units: a rectangle with no parent rectangle
    // is the root, at the origin with its size delta as its size; every other one is its Rect()
    // (parent space, from the parent's lower-left corner) moved by the parent's lower-left corner
    // and by its object's local x and y (the offset that moves and tweens of the object add).
    static UiRect CanvasRect(const RectTransform& rect);
    // The same from the parent rectangle's canvas rectangle (none: the element is the root), for
    // callers that place many elements and keep their parents' rectangles.
    static UiRect CanvasRectWithin(const RectTransform& rect, const UiRect* parent);
    // The same in screen pixels: canvas units times the root canvas's scale factor.
    static UiRect ScreenRect(const RectTransform& rect);
    // A canvas rectangle in screen pixels under the root canvas (none: a scale of 1).
    static UiRect ScreenRect(const UiRect& canvasRect, const Canvas* root);
    // Whether the point lies inside every mask on and above `object`.
    static bool InsideMasks(const SceneObject* object, Vector2 screenPoint);

    // The active and enabled graphics under an enabled canvas in the order they are drawn:
    // canvases by sorting order (a nested canvas with its own sorting is placed by it, otherwise it
    // goes with its parent canvas), ties in scene order, and inside a canvas in tree order.
    static std::vector<Graphic*> DrawOrder();

    // The graphics hit at `screenPoint`, top-most (last drawn) first: those of the draw order marked
    // as ray-cast targets, below no canvas group that blocks ray casts, whose screen rectangle
    // contains the point (edges included) inside their masks.
    static std::vector<Graphic*> RaycastAll(Vector2 screenPoint);
    // Whether `graphic` can be hit at all (ray-cast target, not blocked by a canvas group).
    static bool IsRaycastable(const Graphic& graphic);
};

}  // namespace platform
