/*
 * Scrolls a content rectangle behind a viewport by changing the content's anchored position.
 * Drags, page snaps and normalized positions all become a delta for MoveContent, which applies the
 * axis locks, clamps and reports changes. The scroll state is not stored: Offset and Overflow
 * measure it from the two rectangles each time.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiRaycast.h"
#include "platform/ui/UiSettings.h"

namespace platform {
namespace {
PLATFORM_COMPONENT_KIND(ScrollRect, "ScrollRect");

float Scale(const Component& component) {
    // Falling back to 1 keeps the division of drag deltas valid when there is no canvas or its
    // factor is not positive.
    const Canvas* root = Canvas::RootOf(component.gameObject());
    return root && root->scaleFactor > 0 ? root->scaleFactor : 1;
}
}  // namespace

RectTransform* ScrollRect::View() const {
    if (RectTransform* view = viewport.Get()) return view;
    return gameObject()->GetComponent<RectTransform>();
}

// How far the content reaches past the view's left and top edges. Y grows upwards, so moving the
// content right lowers x, while moving it up raises y; this is why the two axes have opposite
// signs in the code below.
Vector2 ScrollRect::Offset() const {
    RectTransform* body = content.Get();
    RectTransform* view = View();
    if (!body || !view) return {};
    const UiRect c = UiRaycast::CanvasRect(*body), v = UiRaycast::CanvasRect(*view);
    return {v.xMin - c.xMin, c.yMax - v.yMax};
}

Vector2 ScrollRect::Overflow() const {
    RectTransform* body = content.Get();
    RectTransform* view = View();
    if (!body || !view) return {};
    const UiRect c = UiRaycast::CanvasRect(*body), v = UiRaycast::CanvasRect(*view);
    return {std::max(0.0f, c.Width() - v.Width()), std::max(0.0f, c.Height() - v.Height())};
}

Vector2 ScrollRect::normalizedPosition() const {
    const Vector2 offset = Offset(), overflow = Overflow();
    // An axis with nothing to scroll reports 0, which also avoids dividing by zero. Otherwise 0 is
    // the left or top end and 1 the right or bottom end.
    return {overflow.x > 0 ? offset.x / overflow.x : 0, overflow.y > 0 ? offset.y / overflow.y : 0};
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    const Vector2 offset = Offset(), overflow = Overflow();
    // With overflow 300, offset 100 and position 0.5 the target offset is 150, so the content
    // moves by -50 in x or by +50 in y.
    MoveContent({offset.x - position.x * overflow.x, position.y * overflow.y - offset.y});
}

void ScrollRect::MoveContent(Vector2 delta) {
    Resolve();
    RectTransform* body = content.Get();
    if (!body) return;
    const Vector2 before = body->anchoredPosition;
    if (horizontal) body->anchoredPosition.x += delta.x;
    if (vertical) body->anchoredPosition.y += delta.y;
    if (movementType == MovementType::Clamped) Clamp();
    // Compared after clamping, so a drag against an edge that ends where it began raises no event.
    if (!(body->anchoredPosition == before)) onValueChanged.Invoke(normalizedPosition());
}

// Keeps the content's offset within [0, overflow] on both axes.
void ScrollRect::Clamp() {
    RectTransform* body = content.Get();
    const Vector2 offset = Offset(), overflow = Overflow();
    // An x offset of -20 moves the content 20 left, back to 0; 320 with an overflow of 300 moves
    // it 20 right. Content smaller than the view has overflow 0 and is held at the left and top
    // edges.
    body->anchoredPosition.x += offset.x - std::clamp(offset.x, 0.0f, overflow.x);
    body->anchoredPosition.y -= offset.y - std::clamp(offset.y, 0.0f, overflow.y);
}

// Rounds to the nearest page: with pages of 200, offset 290 is page 1 and 310 is page 2. An axis
// without a positive page size stays on page 0.
Vector2Int ScrollRect::Page() const {
    const Vector2 offset = Offset();
    return {pageSize.x > 0 ? static_cast<int>(std::lround(offset.x / pageSize.x)) : 0,
            pageSize.y > 0 ? static_cast<int>(std::lround(offset.y / pageSize.y)) : 0};
}

void ScrollRect::SnapToPage() {
    if (pageSize.x <= 0 && pageSize.y <= 0) return;
    const Vector2Int page = Page();
    const Vector2 offset = Offset();
    MoveContent({pageSize.x > 0 ? offset.x - static_cast<float>(page.x) * pageSize.x : 0,
                 pageSize.y > 0 ? static_cast<float>(page.y) * pageSize.y - offset.y : 0});
    // The page is read again because clamping or a value listener may have affected where the
    // content stands. The event fires even if the content was already in place.
    onSnapped.Invoke(Page());
}

bool ScrollRect::Handles(EventTriggerType type) const {
    // BeginDrag triggers no work here, but claiming it lets a search for a handler stop at this
    // object when a drag starts.
    return type == EventTriggerType::BeginDrag || type == EventTriggerType::Drag || type == EventTriggerType::EndDrag;
}

void ScrollRect::OnPointerEvent(EventTriggerType type, const PointerEventData& data) {
    if (type == EventTriggerType::Drag) {
        const float scale = Scale(*this);
        // Dividing by the canvas scale turns pixels into canvas units: 30 pixels at scale 2 move
        // the content by 15.
        MoveContent({data.delta.x / scale, data.delta.y / scale});
    } else if (type == EventTriggerType::EndDrag) {
        SnapToPage();
    }
}

void ScrollRect::Start() { Resolve(); }

// Finds the content and viewport named by the settings once the template's components exist.
void ScrollRect::Resolve() {
    // Only unset references are looked up, so a content or viewport assigned from code wins over
    // the configured path.
    if (!content && !contentPath_.empty())
        if (SceneObject* found = gameObject()->Find(contentPath_)) content = Weak<RectTransform>(found->GetComponent<RectTransform>());
    if (!viewport && !viewportPath_.empty())
        if (SceneObject* found = gameObject()->Find(viewportPath_)) viewport = Weak<RectTransform>(found->GetComponent<RectTransform>());
}

void ScrollRect::Configure(const nlohmann::json& settings) {
    horizontal = settings.value("horizontal", horizontal);
    vertical = settings.value("vertical", vertical);
    // Any value other than "Unrestricted" means clamped; a missing key keeps the current type.
    if (settings.contains("movementType"))
        movementType = settings.at("movementType") == "Unrestricted" ? MovementType::Unrestricted : MovementType::Clamped;
    pageSize = UiSettings::ReadVector2(settings, "pageSize", pageSize);
    contentPath_ = settings.value("content", contentPath_);
    viewportPath_ = settings.value("viewport", viewportPath_);
}

}  // namespace platform
