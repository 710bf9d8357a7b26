/*
 * Registers one component class under two kind names, so either name gives the same mask, and
 * reads its single option.
 */
#include "platform/ui/Mask.h"

#include <nlohmann/json.hpp>

#include "platform/scene/ComponentRegistry.h"

namespace platform {
namespace {
PLATFORM_COMPONENT_KIND(Mask, "Mask");
PLATFORM_COMPONENT_KIND(Mask, "RectMask2D");
}  // namespace

void Mask::Configure(const nlohmann::json& settings) {
    showMaskGraphic = settings.value("showMaskGraphic", showMaskGraphic);
}

}  // namespace platform
