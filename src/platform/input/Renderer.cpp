#include "platform/input/Renderer.h"

#include "platform/scene/ComponentRegistry.h"

namespace platform {
namespace {
const bool registered = ComponentRegistry::Register<Renderer>("Renderer");
}
}  // namespace platform
