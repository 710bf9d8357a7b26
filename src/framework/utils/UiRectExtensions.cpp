#include "framework/utils/UiRectExtensions.h"

#include "platform/scene/ComponentRegistry.h"

namespace game {
namespace {
const bool registered = platform::ComponentRegistry::Register<UiRectExtensions>("UiRectExtensions");
}  // namespace
}  // namespace game
