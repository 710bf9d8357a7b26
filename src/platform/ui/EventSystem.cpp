#include "platform/ui/EventSystem.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/UiRaycast.h"

namespace platform {
namespace {
const bool registered = ComponentRegistry::Register<EventSystem>("EventSystem");

Weak<EventSystem>& CurrentHandle() {
    static Weak<EventSystem> current;
    return current;
}
}  // namespace

EventSystem* EventSystem::Current() {
    EventSystem* current = CurrentHandle().Get();
    return current && current->IsActiveAndEnabled() ? current : nullptr;
}

std::vector<Graphic*> EventSystem::RaycastAll(Vector2 screenPoint) const {
    return UiRaycast::RaycastAll(screenPoint);
}

void EventSystem::OnEnable() {
    CurrentHandle() = Weak<EventSystem>(this);
}

void EventSystem::OnDisable() {
    if (CurrentHandle().Get() == this) CurrentHandle() = nullptr;
}

}  // namespace platform
