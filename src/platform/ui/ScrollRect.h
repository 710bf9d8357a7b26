#pragma once
#include <string>
#include "platform/core/Vector.h"
#include "platform/scene/Component.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/UiEvent.h"

namespace platform {

class RectTransform;

// Drags its content inside its viewport (its own rectangle when none is set). Clamped movement
// keeps the content covering the viewport (a content smaller than the viewport stays at its top-
// left); unrestricted movement does not clamp. With a page size, letting go snaps the content to
// the nearest whole page and raises onSnapped with the page (x pages to the left, y pages down).
// Drags of its children that do not take drags themselves reach it.
class ScrollRect : public Component, public PointerHandler {
public:
    enum class MovementType { Unrestricted, Clamped };

    Weak<RectTransform> content;
    Weak<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Clamped;
    Vector2 pageSize;  // 0 on an axis: no snapping there
    UiEvent<Vector2> onValueChanged;
    UiEvent<Vector2Int> onSnapped;

    // 0 at the start (left, top), 1 at the end; 0 when the content does not exceed the viewport.
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    // Moves the content by `delta` canvas units within the limits.
    void MoveContent(Vector2 delta);
    void SnapToPage();
    Vector2Int Page() const;

    bool Handles(EventTriggerType type) const override;
    void OnPointerEvent(EventTriggerType type, const PointerEventData& data) override;
    // Settings: "horizontal", "vertical", "movementType" ("Unrestricted", "Clamped"), "pageSize";
    // "content" and "viewport" as child paths, found on the first frame or the first move.
    void Configure(const nlohmann::json& settings) override;
    void Start() override;

private:
    void Resolve();
    RectTransform* View() const;
    Vector2 Offset() const;       // how far the content has moved from its start (x left, y up)
    Vector2 Overflow() const;     // how far it can move
    void Clamp();
    std::string contentPath_, viewportPath_;
};

}  // namespace platform
