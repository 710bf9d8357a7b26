/*
 * Awake copies the threshold to the image on the same object and does nothing when there is none.
 * Configure changes only the field, so it must run before Awake to affect the image.
 */
#include "framework/components/IrregularButton.h"

#include <nlohmann/json.hpp>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"

namespace game {
namespace {
PLATFORM_COMPONENT_KIND(IrregularButton, "IrregularButton");
}

void IrregularButton::Awake() {
    if (auto* image = gameObject()->GetComponent<platform::Image>()) image->alphaHitTestMinimumThreshold = alpahThreshold;
}

void IrregularButton::Configure(const nlohmann::json& settings) {
    alpahThreshold = settings.value("alpahThreshold", alpahThreshold);
}

}  // namespace game
