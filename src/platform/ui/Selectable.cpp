/*
 * Works out on each call whether a control can be used, so a change to any condition counts at the
 * next question.
 */
#include "platform/ui/Selectable.h"

#include <nlohmann/json.hpp>

#include "platform/ui/Canvas.h"

namespace platform {

bool Selectable::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::InteractionAllowed(gameObject());
}

void Selectable::Configure(const nlohmann::json& settings) {
    interactable = settings.value("interactable", interactable);
}

}  // namespace platform
