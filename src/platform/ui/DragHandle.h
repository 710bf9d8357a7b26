#pragma once
#include "platform/scene/Component.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/UiEvent.h"

namespace platform {

class RectTransform;

// Drags a target rectangle (its own when none is set) with the pointer: while interactable, a drag
// of its object puts the target's pivot under the pointer at local depth `depth` and raises
// onBeginDrag, onDragging on every move and onEndDrag at the release.
class DragHandle : public Component, public PointerHandler {
public:
    Weak<RectTransform> target;
    float depth = 0;
    bool interactable = true;
    UiEvent<const PointerEventData&> onBeginDrag;
    UiEvent<const PointerEventData&> onDragging;
    UiEvent<const PointerEventData&> onEndDrag;

    // Puts the target's pivot at the screen point.
    void MoveTo(Vector2 screenPoint);

    bool Handles(EventTriggerType type) const override;
    void OnPointerEvent(EventTriggerType type, const PointerEventData& data) override;
    // Settings: "depth", "interactable".
    void Configure(const nlohmann::json& settings) override;

private:
    bool dragging_ = false;
};

// Brings its object in front of its siblings when pressed, unless switched off.
class BringToFront : public Component, public PointerHandler {
public:
    bool bringOnPress = true;
    bool Handles(EventTriggerType type) const override { return type == EventTriggerType::PointerDown; }
    void OnPointerEvent(EventTriggerType type, const PointerEventData& data) override;
    // Settings: "bringOnPress".
    void Configure(const nlohmann::json& settings) override;
};

// Keeps its rectangle's anchored position between limits given in multiples of its own size, per
// axis (x from `minMultiple.x` widths to `maxMultiple.x` widths), after every frame's updates.
class PositionConstraint : public Component {
public:
    bool constrainX = true, constrainY = false;
    Vector2 minMultiple{-1, -1}, maxMultiple{0, 0};

    void Apply();
    void LateUpdate() override { Apply(); }
    // Settings: "constrainX", "constrainY", "minMultiple", "maxMultiple".
    void Configure(const nlohmann::json& settings) override;
};

}  // namespace platform
