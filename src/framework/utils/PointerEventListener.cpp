/*
 * Turns a pointer event into a call of the matching callback, found through a table of member
 * pointers indexed by event type.
 */
#include "framework/utils/PointerEventListener.h"

#include "platform/scene/ComponentRegistry.h"

namespace game {
namespace {
PLATFORM_COMPONENT_KIND(PointerEventListener, "PointerEventListener");
}  // namespace

// Repeated calls return the same listener, so callbacks set earlier remain until overwritten.
PointerEventListener* PointerEventListener::Add(platform::SceneObject* object) {
    return object->GetOrAddComponent<PointerEventListener>();
}

void PointerEventListener::OnPointerEvent(platform::EventTriggerType type,
                                          const platform::PointerEventData& data) {
    // The callback of each event type, in EventTriggerType order.
    static constexpr VoidDelegate PointerEventListener::*kRelays[] = {
        &PointerEventListener::onEnter,       &PointerEventListener::onExit,  &PointerEventListener::onDown,
        &PointerEventListener::onUp,          &PointerEventListener::onClick, &PointerEventListener::onSelect,
        &PointerEventListener::onUpdateSelect};
    // The index is unchecked: the table must follow the enum's order, and types beyond
    // UpdateSelected, which Handles turns down, must not get here.
    const VoidDelegate& relay = this->*kRelays[static_cast<int>(type)];
    if (relay) relay();
    if (type == platform::EventTriggerType::PointerClick && onEventClick) onEventClick(data);
}

}  // namespace game
