#include "platform/ui/PointerEvents.h"

#include <memory>
#include <vector>

#include "platform/scene/SceneObject.h"
#include "platform/ui/PointerHandler.h"

namespace platform {

void PointerEvents::Send(SceneObject* target, EventTriggerType type, const PointerEventData& data) {
    if (!target || target->IsDestroyed() || !target->ActiveInHierarchy()) return;
    auto components = target->Components();  // a handler may add or remove components
    for (auto& component : components)
        if (auto* handler = dynamic_cast<PointerHandler*>(component.get());
            handler && component->IsActiveAndEnabled())
            handler->OnPointerEvent(type, data);
}

}  // namespace platform
