#include "platform/fx/WeaponTrail.h"

#include "platform/scene/ComponentRegistry.h"

namespace platform {
namespace {
const bool registered = ComponentRegistry::Register<WeaponTrail>("WeaponTrail");
}  // namespace
}  // namespace platform
