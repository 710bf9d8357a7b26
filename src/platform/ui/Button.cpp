#include "platform/ui/Button.h"

#include <nlohmann/json.hpp>

#include "platform/scene/ComponentRegistry.h"

namespace platform {
namespace {
const bool registered = ComponentRegistry::Register<Button>("Button");
}  // namespace

void Button::OnPointerEvent(EventTriggerType type, const PointerEventData&) {
    if (type == EventTriggerType::PointerClick && IsActiveAndEnabled() && interactable) onClick.Invoke();
}

void Button::Configure(const nlohmann::json& settings) {
    interactable = settings.value("interactable", interactable);
}

}  // namespace platform
