#include "framework/fsm/StackStateComponent.h"

#include "platform/scene/ComponentRegistry.h"

namespace game {
namespace {
const bool registered = platform::ComponentRegistry::Register<StackStateComponent>("StackStateComponent");
}
}  // namespace game
