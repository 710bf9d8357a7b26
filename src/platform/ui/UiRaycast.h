#pragma once
#include <vector>

#include "platform/core/Vector.h"
#include "platform/ui/RectTransform.h"

namespace platform {

class Graphic;

// Finds the UI graphics under a point of the screen.
class UiRaycast {
public:
    // The element's rectangle in screen pixels. A rectangle with no parent rectangle is the
    // screen-space root: it sits at the screen origin with its size delta as its size. Every other
    // rectangle is its Rect() (parent space, from the parent's lower-left corner) moved by the
    // parent's screen lower-left corner.
    static UiRect ScreenRect(const RectTransform& rect);

    // The graphics hit at `screenPoint`, top-most (last drawn) first: active and enabled graphics
    // marked as ray-cast targets, below an enabled canvas and no canvas group that blocks no ray
    // casts, whose screen rectangle contains the point (edges included).
    static std::vector<Graphic*> RaycastAll(Vector2 screenPoint);
};

}  // namespace platform
