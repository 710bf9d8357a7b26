#pragma once
#include "platform/ui/PointerEventData.h"

namespace platform {

// Implemented by the components that react to pointer events of their object. A pointer event
// goes to the first object, from the one under the pointer up through its parents, with a handler
// that handles its type.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual bool Handles(EventTriggerType /*type*/) const { return true; }
    virtual void OnPointerEvent(EventTriggerType type, const PointerEventData& data) = 0;
};

}  // namespace platform
