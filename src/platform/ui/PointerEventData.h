#pragma once
#include "platform/core/Vector.h"

namespace platform {

// The pointer events a UI object can receive.
enum class EventTriggerType : int {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    Select,
    UpdateSelected
};

// What a pointer event carries: where the pointer is and which button (0 the primary one).
struct PointerEventData {
    Vector2 position;
    int button = 0;
};

}  // namespace platform
