/*
 * Picks the components that receive a pointer event. Sending and searching share one test, so an
 * object returned by HandlerOf has a component that Send would reach at that moment.
 */
#include "platform/ui/PointerEvents.h"

#include <memory>
#include <vector>

#include "platform/scene/SceneObject.h"
#include "platform/ui/PointerHandler.h"

namespace platform {
namespace {
PointerHandler* Handler(Component& component, EventTriggerType type) {
    auto* handler = component.As<PointerHandler>();
    return handler && component.IsActiveAndEnabled() && handler->Handles(type) ? handler : nullptr;
}
}  // namespace

void PointerEvents::Send(SceneObject* target, EventTriggerType type, const PointerEventData& data) {
    if (!target || target->IsDestroyed() || !target->ActiveInHierarchy()) return;
    auto components = target->Components();  // a handler may add or remove components
    // The test runs just before each delivery, so a component disabled by an earlier handler of
    // the same event is passed over.
    for (auto& component : components)
        if (PointerHandler* handler = Handler(*component, type)) handler->OnPointerEvent(type, data);
}

SceneObject* PointerEvents::HandlerOf(SceneObject* object, EventTriggerType type) {
    for (; object; object = object->Parent()) {
        // An inactive object is skipped, not the end of the search: an active parent above it can
        // still take the event.
        if (!object->ActiveInHierarchy()) continue;
        for (auto& component : object->Components())
            if (Handler(*component, type)) return object;
    }
    return nullptr;
}

SceneObject* PointerEvents::SendUp(SceneObject* object, EventTriggerType type, const PointerEventData& data) {
    SceneObject* target = HandlerOf(object, type);
    // With no handler found the target is null, which Send ignores, and the caller gets null back.
    Send(target, type, data);
    return target;
}

}  // namespace platform
