/*
 * Registers the component kind under the name "TestUI", nothing more.
 */
#include "sandbox/dormant/TestUI.h"

#include "platform/scene/ComponentRegistry.h"

namespace game {
namespace {
PLATFORM_COMPONENT_KIND(TestUI, "TestUI");
}
}  // namespace game
