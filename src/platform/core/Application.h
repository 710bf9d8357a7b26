#pragma once

namespace platform {

// Process-wide settings the game asks of the device.
struct Application {
    static inline int targetFrameRate = -1;  // -1: as fast as the runner steps
    static inline bool neverSleep = false;   // keep the screen awake
    static inline bool isEditor = false;
};

}  // namespace platform
