#include "platform/ui/Canvas.h"

#include <nlohmann/json.hpp>

#include "platform/scene/ComponentRegistry.h"

namespace platform {
namespace {
const bool registered = ComponentRegistry::Register<Canvas>("Canvas") &&
                        ComponentRegistry::Register<CanvasRenderer>("CanvasRenderer") &&
                        ComponentRegistry::Register<CanvasGroup>("CanvasGroup");
}  // namespace

void Canvas::Configure(const nlohmann::json&) {}

void CanvasRenderer::Configure(const nlohmann::json& settings) {
    cull = settings.value("cull", cull);
}

void CanvasGroup::Configure(const nlohmann::json& settings) {
    alpha = settings.value("alpha", alpha);
    blocksRaycasts = settings.value("blocksRaycasts", blocksRaycasts);
}

}  // namespace platform
