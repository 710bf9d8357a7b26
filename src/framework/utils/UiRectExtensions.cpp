/*
 * Ties the component type to its name for the component registry.
 */
#include "framework/utils/UiRectExtensions.h"

#include "platform/scene/ComponentRegistry.h"

namespace game {
namespace {
PLATFORM_COMPONENT_KIND(UiRectExtensions, "UiRectExtensions");
}  // namespace
}  // namespace game
