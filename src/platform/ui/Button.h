#pragma once
#include "platform/scene/Component.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/UiEvent.h"

namespace platform {

// A tappable UI element: a click on an interactable button runs its onClick listeners.
class Button : public Component, public PointerHandler {
public:
    bool interactable = true;
    UiEvent<> onClick;

    bool IsInteractable() const { return interactable; }
    void OnPointerEvent(EventTriggerType type, const PointerEventData& data) override;

    // Settings: "interactable".
    void Configure(const nlohmann::json& settings) override;
};

}  // namespace platform
