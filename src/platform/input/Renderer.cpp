/*
 * Ties the Renderer component to the kind name "Renderer".
 */
#include "platform/input/Renderer.h"

#include "platform/scene/ComponentRegistry.h"

namespace platform {
namespace {
PLATFORM_COMPONENT_KIND(Renderer, "Renderer");
}
}  // namespace platform
