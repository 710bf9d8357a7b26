/*
 * Gives StackStateComponent its component kind, under the text name "StackStateComponent".
 */
#include "framework/fsm/StackStateComponent.h"

#include "platform/scene/ComponentRegistry.h"

namespace game {
namespace {
PLATFORM_COMPONENT_KIND(StackStateComponent, "StackStateComponent");
}
}  // namespace game
