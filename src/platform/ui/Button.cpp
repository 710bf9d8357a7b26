/*
 * A PointerClick reaches the onClick listeners only if IsInteractable() holds at that moment;
 * otherwise the click is dropped.
 */
#include "platform/ui/Button.h"

#include "platform/scene/ComponentRegistry.h"

namespace platform {
namespace {
PLATFORM_COMPONENT_KIND(Button, "Button");
}  // namespace

void Button::OnPointerEvent(EventTriggerType type, const PointerEventData&) {
    if (type == EventTriggerType::PointerClick && IsInteractable()) onClick.Invoke();
}

}  // namespace platform
