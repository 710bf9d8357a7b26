#pragma once
#include "platform/core/Vector.h"

namespace platform {

class Camera;
class RectTransform;

// Conversions between screen points, world points and the local points of UI rectangles. A UI
// element's world position is its pivot's screen point seen through its canvas's camera at the
// canvas's plane distance, or that screen point itself (z 0) on an overlay canvas, so that a
// world point of a UI element taken to the screen through the UI camera lands on the element.
class UiPoints {
public:
    static Vector2 PivotScreenPoint(const RectTransform& rect);
    static Vector3 WorldPosition(const RectTransform& rect);
    // Through the camera, or the point's x and y as pixels without one.
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world);
    // The point in the rectangle's own units from its pivot. Screen-space canvases map screen
    // pixels directly, so the camera only matters for the world form below.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector2& localPoint);
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector3& worldPoint);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint);
};

}  // namespace platform
