/*
 * Converts points by way of a rectangle's place on the screen, which UiRaycast supplies in pixels.
 * The pivot's pixel is the origin for local points and the start for world positions, and the root
 * canvas supplies the scale, the camera and the plane distance.
 */
#include "platform/ui/UiPoints.h"

#include "platform/input/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiRaycast.h"

namespace platform {
namespace {
float ScaleOf(const RectTransform& rect) {
    const Canvas* root = Canvas::RootOf(rect.gameObject());
    // Falls back to 1 without a root canvas or a positive scale, as the result is used as a
    // divisor.
    return root && root->scaleFactor > 0 ? root->scaleFactor : 1;
}
}  // namespace

Vector2 UiPoints::PivotScreenPoint(const RectTransform& rect) {
    const UiRect r = UiRaycast::ScreenRect(rect);
    // A rectangle from x 100 to 300 with pivot x 0.25 gives 150.
    return {r.xMin + r.Width() * rect.pivot.x, r.yMin + r.Height() * rect.pivot.y};
}

Vector3 UiPoints::WorldPosition(const RectTransform& rect) {
    const Vector2 screen = PivotScreenPoint(rect);
    const Canvas* canvas = Canvas::RootOf(rect.gameObject());
    const Camera* camera = canvas ? canvas->EventCamera() : nullptr;
    if (!camera) return {screen.x, screen.y, 0};
    // The canvas cannot be null here, since the camera was obtained from it.
    return camera->ScreenToWorldPoint({screen.x, screen.y, canvas->planeDistance});
}

Vector2 UiPoints::WorldToScreenPoint(const Camera* camera, Vector3 world) {
    if (!camera) return {world.x, world.y};
    const Vector3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

bool UiPoints::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera*,
                                                  Vector2& localPoint) {
    const Vector2 pivot = PivotScreenPoint(rect);
    const float scale = ScaleOf(rect);
    // Pixels from the pivot become canvas units: with the pivot at x 150 and a scale of 2, the
    // point x 250 gives 50.
    localPoint = {(screenPoint.x - pivot.x) / scale, (screenPoint.y - pivot.y) / scale};
    // True even for a point outside the rectangle; RectangleContainsScreenPoint tells the two
    // apart.
    return true;
}

bool UiPoints::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                  const Camera* camera, Vector3& worldPoint) {
    const Canvas* canvas = Canvas::RootOf(rect.gameObject());
    const float distance = canvas ? canvas->planeDistance : 0;
    // Uses the caller's camera, not the canvas's own as WorldPosition does; the canvas gives only
    // the depth.
    worldPoint = camera ? camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, distance})
                        : Vector3{screenPoint.x, screenPoint.y, 0};
    return true;
}

bool UiPoints::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint) {
    const UiRect r = UiRaycast::ScreenRect(rect);
    return screenPoint.x >= r.xMin && screenPoint.x <= r.xMax && screenPoint.y >= r.yMin && screenPoint.y <= r.yMax;
}

}  // namespace platform
