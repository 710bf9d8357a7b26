#include "platform/ui/Mask.h"

#include <nlohmann/json.hpp>

#include "platform/scene/ComponentRegistry.h"

namespace platform {
namespace {
const bool registered = ComponentRegistry::Register<Mask>("Mask") && ComponentRegistry::Register<Mask>("RectMask2D");
}  // namespace

void Mask::Configure(const nlohmann::json& settings) {
    showMaskGraphic = settings.value("showMaskGraphic", showMaskGraphic);
}

}  // namespace platform
