#include "framework/components/Fps.h"

#include "platform/scene/ComponentRegistry.h"

namespace game {
namespace {
const bool registered = platform::ComponentRegistry::Register<Fps>("Fps");
}
}  // namespace game
