#pragma once
#include "platform/core/ServiceRegistry.h"

namespace platform {

// The settings the game asks of the device, for the run.
struct Application {
    int targetFrameRate = -1;  // -1: as fast as the runner steps
    bool neverSleep = false;   // keep the screen awake

    static Application& Current() { return ServiceRegistry::FindOrMake<Application>(); }
};

}  // namespace platform
