#include "platform/ui/EventTrigger.h"

#include "platform/scene/ComponentRegistry.h"

namespace platform {
namespace {
PLATFORM_COMPONENT_KIND(EventTrigger, "EventTrigger");
}  // namespace

void EventTrigger::OnPointerEvent(EventTriggerType type, const PointerEventData& data) {
    const auto entries = triggers;  // a callback may change the entries
    for (auto& entry : entries)
        if (entry.eventID == type) entry.callback.Invoke(data);
}

}  // namespace platform
