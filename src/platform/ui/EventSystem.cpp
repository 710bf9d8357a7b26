/*
 * Turns pointer positions into hover, press, click and drag events for scene objects. PointerMove
 * does the ray cast and stores the hit in data_; PointerDown and PointerUp read that stored hit
 * instead of casting again, so the pointer has to be moved to their point first. The objects a
 * press involves are kept between calls as weak handles and looked up again when an event is due.
 * Reset ends a press but leaves the hover state, which carries on from one press to the next.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ServiceRegistry.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UiRaycast.h"

namespace platform {
namespace {
PLATFORM_COMPONENT_KIND(EventSystem, "EventSystem");

struct CurrentEventSystem {
    Weak<EventSystem> handle;
};
Weak<EventSystem>& CurrentHandle() { return WorldState<CurrentEventSystem>().handle; }

// The object itself comes first and its root last, so walking the result goes from deepest to
// outermost. Null gives an empty chain.
std::vector<SceneObject*> Chain(SceneObject* object) {
    std::vector<SceneObject*> chain;
    for (; object; object = object->Parent()) chain.push_back(object);
    return chain;
}

bool In(const std::vector<SceneObject*>& chain, const SceneObject* object) {
    return std::find(chain.begin(), chain.end(), object) != chain.end();
}

Weak<SceneObject> HandleOf(SceneObject* object) { return object ? object->Handle() : Weak<SceneObject>(); }
}  // namespace

EventSystem* EventSystem::Current() {
    EventSystem* current = CurrentHandle().Get();
    return current && current->IsActiveAndEnabled() ? current : nullptr;
}

std::vector<Graphic*> EventSystem::RaycastAll(Vector2 screenPoint) const {
    return UiRaycast::RaycastAll(screenPoint);
}

SceneObject* EventSystem::TopHit(Vector2 screenPoint) const {
    auto hits = RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front()->gameObject();
}

void EventSystem::Hover(SceneObject* over) {
    SceneObject* before = hovered_.Get();
    if (before == over) return;
    // Both chains are taken before any event goes out, so a handler that moves objects about does
    // not change who is told. Going from A to its sibling B under P gives {A, P} and {B, P}: A
    // gets the exit, B the enter, and P nothing, since the pointer never left it.
    const auto left = Chain(before), entered = Chain(over);
    data_.pointerEnter = over;
    hovered_ = HandleOf(over);
    for (SceneObject* o : left)
        if (!In(entered, o)) PointerEvents::Send(o, EventTriggerType::PointerExit, data_);
    for (SceneObject* o : entered)
        if (!In(left, o)) PointerEvents::Send(o, EventTriggerType::PointerEnter, data_);
}

void EventSystem::PointerMove(Vector2 screenPoint) {
    // The delta needs the old position, so it is worked out before the position is overwritten.
    data_.delta = {screenPoint.x - data_.position.x, screenPoint.y - data_.position.y};
    data_.position = pointerPosition = screenPoint;
    SceneObject* hit = TopHit(screenPoint);
    data_.pointerCurrentRaycast = hit;
    Hover(hit);
    if (!down_) return;
    SceneObject* dragged = dragHandler_.Get();
    if (!dragged) return;
    const float dx = screenPoint.x - data_.pressPosition.x, dy = screenPoint.y - data_.pressPosition.y;
    // The flag stays set until Reset, so coming back near the press point does not stop a drag.
    // With a threshold of 10, a press at (0, 0) and a move to (6, 8) is a distance of exactly 10
    // and begins one; that same move also sends the first Drag.
    if (!data_.dragging && std::sqrt(dx * dx + dy * dy) >= pixelDragThreshold) {
        data_.dragging = true;
        data_.pointerDrag = dragged;
        PointerEvents::Send(dragged, EventTriggerType::BeginDrag, data_);
    }
    if (data_.dragging) PointerEvents::Send(dragged, EventTriggerType::Drag, data_);
}

void EventSystem::PointerDown(Vector2 screenPoint, int button) {
    // A press while another is held first releases the old one at the last known position.
    if (down_) PointerUp(data_.position);
    // Moving before down_ is set refreshes the hit and the hover without the jump to the press
    // point counting as a drag.
    PointerMove(screenPoint);
    down_ = true;
    data_.button = button;
    data_.delta = {};
    data_.pressPosition = screenPoint;
    SceneObject* hit = data_.pointerCurrentRaycast;
    SceneObject* pressed = PointerEvents::SendUp(hit, EventTriggerType::PointerDown, data_);
    SceneObject* click = PointerEvents::HandlerOf(hit, EventTriggerType::PointerClick);
    // When nothing takes PointerDown, the click handler stands in as the pressed object and so
    // receives the PointerUp.
    data_.pointerPress = pressed ? pressed : click;
    pressed_ = HandleOf(data_.pointerPress);
    clickHandler_ = HandleOf(click);
    dragHandler_ = HandleOf(PointerEvents::HandlerOf(hit, EventTriggerType::Drag));
}

void EventSystem::PointerUp(Vector2 screenPoint) {
    if (!down_) return;
    // A release elsewhere counts as one more move, which can itself begin the drag and so rule out
    // the click.
    if (screenPoint != data_.position) PointerMove(screenPoint);
    down_ = false;
    SceneObject* hit = data_.pointerCurrentRaycast;
    PointerEvents::Send(pressed_.Get(), EventTriggerType::PointerUp, data_);
    SceneObject* click = clickHandler_.Get();
    // Without a drag handler dragging stays false, so the pointer may wander any distance and
    // still click if it is released over the same handler.
    if (!data_.dragging && click && PointerEvents::HandlerOf(hit, EventTriggerType::PointerClick) == click)
        PointerEvents::Send(click, EventTriggerType::PointerClick, data_);
    if (data_.dragging) {
        PointerEvents::SendUp(hit, EventTriggerType::Drop, data_);
        PointerEvents::Send(dragHandler_.Get(), EventTriggerType::EndDrag, data_);
    }
    Reset();
}

void EventSystem::Tap(Vector2 screenPoint) {
    PointerDown(screenPoint);
    PointerUp(screenPoint);
}

void EventSystem::DragTo(Vector2 from, Vector2 to, int steps) {
    PointerDown(from);
    // Step counts below 1 become one move. Four steps from x 0 to 100 visit 25, 50, 75 and 100.
    const int count = std::max(1, steps);
    for (int i = 1; i <= count; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(count);
        PointerMove({from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share});
    }
    PointerUp(to);
}

void EventSystem::Reset() {
    data_.dragging = false;
    data_.pointerPress = data_.pointerDrag = nullptr;
    pressed_ = clickHandler_ = dragHandler_ = Weak<SceneObject>();
}

void EventSystem::OnEnable() { CurrentHandle() = Weak<EventSystem>(this); }

void EventSystem::OnDisable() {
    // A newer system may have taken over since; disabling an older one must not clear it.
    if (CurrentHandle().Get() == this) CurrentHandle() = nullptr;
}

}  // namespace platform
