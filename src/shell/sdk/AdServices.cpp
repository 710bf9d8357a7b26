/*
 * Looks up the advertising services, falling back on DefaultAdServices as their maker.
 */
#include "shell/sdk/AdServices.h"

#include "platform/core/ServiceRegistry.h"

namespace game {

AdServices& AdServices::Current() { return platform::ServiceRegistry::FindOrMake<AdServices>(DefaultAdServices); }

}  // namespace game
