/*
 * Registers the component kind "Fps" and adds no behaviour to it.
 */
#include "framework/components/Fps.h"

#include "platform/scene/ComponentRegistry.h"

namespace game {
namespace {
PLATFORM_COMPONENT_KIND(Fps, "Fps");
}
}  // namespace game
