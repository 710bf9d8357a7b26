#pragma once
#include "platform/core/FactoryRegistry.h"
#include "platform/scene/Component.h"

namespace platform {

// Component kinds by name, so data (templates) can name the components to build.
using ComponentRegistry = FactoryRegistry<Component>;

}  // namespace platform
