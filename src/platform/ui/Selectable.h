#pragma once
#include "platform/scene/Component.h"
#include "platform/ui/PointerHandler.h"

namespace platform {

// A UI control the player can use: buttons, toggles, sliders, input fields. It can be used while
// it is interactable, active and enabled, and no canvas group above it forbids interaction.
class Selectable : public Component, public PointerHandler {
public:
    bool interactable = true;

    bool IsInteractable() const;
    // Settings: "interactable".
    void Configure(const nlohmann::json& settings) override;
};

}  // namespace platform
