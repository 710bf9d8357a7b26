/*
 * Lets the template's settings replace the child paths UIConfig searches. An absent key keeps the
 * path already held, at first the default; value() throws when settings is not an object or a path
 * is not a string.
 */
#include "shell/ui/UIConfig.h"

#include <nlohmann/json.hpp>

#include "platform/scene/ComponentRegistry.h"

namespace game {
namespace {
PLATFORM_COMPONENT_KIND(UIConfig, "UIConfig");
}  // namespace

void UIConfig::Configure(const nlohmann::json& settings) {
    uiCameraPath_ = settings.value("UICamera", uiCameraPath_);
    canvasPath_ = settings.value("Canvas", canvasPath_);
    combatCanvasPath_ = settings.value("CombatCanvas", combatCanvasPath_);
    dynamicCanvasPath_ = settings.value("DynamicCanvas", dynamicCanvasPath_);
    topCanvasPath_ = settings.value("TopCanvas", topCanvasPath_);
    windowCloserPath_ = settings.value("WindowCloser", windowCloserPath_);
}

}  // namespace game
