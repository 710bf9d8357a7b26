#include "sandbox/dormant/TestUI.h"

#include "platform/scene/ComponentRegistry.h"

namespace game {
namespace {
const bool registered = platform::ComponentRegistry::Register<TestUI>("TestUI");
}
}  // namespace game
