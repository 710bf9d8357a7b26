#pragma once
#include "platform/ui/PointerEventData.h"

namespace platform {

// Implemented by the components that react to pointer events of their object.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerEvent(EventTriggerType type, const PointerEventData& data) = 0;
};

}  // namespace platform
