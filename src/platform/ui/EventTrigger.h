#pragma once
#include <vector>

#include "platform/scene/Component.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/UiEvent.h"

namespace platform {

// Runs its configured entries for the pointer events of its object; subclasses may handle the
// events themselves instead.
class EventTrigger : public Component, public PointerHandler {
public:
    struct Entry {
        EventTriggerType eventID;
        UiEvent<const PointerEventData&> callback;
    };
    std::vector<Entry> triggers;

    void OnPointerEvent(EventTriggerType type, const PointerEventData& data) override;
};

}  // namespace platform
