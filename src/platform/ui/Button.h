#pragma once
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace platform {

// A tappable UI element: a click on an interactable button runs its onClick listeners.
class Button : public Selectable {
public:
    UiEvent<> onClick;

    bool Handles(EventTriggerType type) const override { return type == EventTriggerType::PointerClick; }
    void OnPointerEvent(EventTriggerType type, const PointerEventData& data) override;
};

}  // namespace platform
