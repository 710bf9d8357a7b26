#pragma once
#include "platform/core/Vector.h"

namespace platform {

class SceneObject;

// The pointer events a UI object can receive.
enum class EventTriggerType : int {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    Select,
    UpdateSelected,
    BeginDrag,
    Drag,
    EndDrag,
    Drop,
};

// What a pointer event carries: where the pointer is and which button (0 the primary one), how far
// it moved since the last event, where it was pressed, and the objects the press, the drag, the
// hover and the last ray cast found.
struct PointerEventData {
    Vector2 position;
    int button = 0;
    Vector2 delta;
    Vector2 pressPosition;
    bool dragging = false;
    SceneObject* pointerPress = nullptr;
    SceneObject* pointerDrag = nullptr;
    SceneObject* pointerEnter = nullptr;
    SceneObject* pointerCurrentRaycast = nullptr;
};

}  // namespace platform
