/*
 * Declares WeaponTrail as a component kind under the name "WeaponTrail".
 */
#include "platform/fx/WeaponTrail.h"

#include "platform/scene/ComponentRegistry.h"

namespace platform {
namespace {
PLATFORM_COMPONENT_KIND(WeaponTrail, "WeaponTrail");
}  // namespace
}  // namespace platform
