#pragma once
#include <vector>

#include "platform/core/Vector.h"
#include "platform/scene/Component.h"
#include "platform/ui/PointerEventData.h"

namespace platform {

class Graphic;
class SceneObject;

// The UI's input hub: where the pointer is, in screen pixels, what lies under it, and the pointer
// events it sends through the UI ray cast. The most recently enabled event system is the current
// one until it is disabled or destroyed.
//
// Each event goes to the first object, from the top-most hit up through its parents, that handles
// it. A press sends PointerDown and remembers the click and drag handlers under it; moving the
// pressed pointer `pixelDragThreshold` pixels or more from the press begins a drag (BeginDrag,
// then Drag on every move); the release sends PointerUp to the pressed object, then either
// PointerClick (no drag happened and the same click handler lies under the release point) or Drop
// on the handler under the release point and EndDrag to the dragged object. Moving sends
// PointerExit to the objects the pointer left (deepest first) and PointerEnter to those it entered.
class EventSystem : public Component {
public:
    Vector2 pointerPosition;
    float pixelDragThreshold = 10;

    static EventSystem* Current();

    // The graphics under `screenPoint`, top-most first (see UiRaycast).
    std::vector<Graphic*> RaycastAll(Vector2 screenPoint) const;

    void PointerMove(Vector2 screenPoint);
    void PointerDown(Vector2 screenPoint, int button = 0);
    void PointerUp(Vector2 screenPoint);
    void Tap(Vector2 screenPoint);  // down and up at one point
    // Press at `from`, move to `to` in `steps` moves, release there.
    void DragTo(Vector2 from, Vector2 to, int steps = 4);
    bool IsDragging() const { return data_.dragging; }

    void OnEnable() override;
    void OnDisable() override;

private:
    SceneObject* TopHit(Vector2 screenPoint) const;
    void Hover(SceneObject* over);
    void Reset();

    PointerEventData data_;
    Weak<SceneObject> hovered_, pressed_, clickHandler_, dragHandler_;
    bool down_ = false;
};

}  // namespace platform
