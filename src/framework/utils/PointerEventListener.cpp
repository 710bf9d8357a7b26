#include "framework/utils/PointerEventListener.h"

#include "platform/scene/ComponentRegistry.h"

namespace game {
namespace {
const bool registered = platform::ComponentRegistry::Register<PointerEventListener>("PointerEventListener");

void Run(const PointerEventListener::VoidDelegate& callback) {
    if (callback) callback();
}
}  // namespace

PointerEventListener* PointerEventListener::Add(platform::SceneObject* object) {
    return object->GetOrAddComponent<PointerEventListener>();
}

void PointerEventListener::OnPointerEvent(platform::EventTriggerType type, const platform::PointerEventData& data) {
    using platform::EventTriggerType;
    switch (type) {
        case EventTriggerType::PointerClick:
            Run(onClick);
            if (onEventClick) onEventClick(data);
            break;
        case EventTriggerType::PointerDown:
            Run(onDown);
            break;
        case EventTriggerType::PointerEnter:
            Run(onEnter);
            break;
        case EventTriggerType::PointerExit:
            Run(onExit);
            break;
        case EventTriggerType::PointerUp:
            Run(onUp);
            break;
        case EventTriggerType::Select:
            Run(onSelect);
            break;
        case EventTriggerType::UpdateSelected:
            Run(onUpdateSelect);
            break;
    }
}

}  // namespace game
