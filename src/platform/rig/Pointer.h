#pragma once
#include "platform/core/ServiceRegistry.h"
#include "platform/core/Vector.h"

namespace platform {

// Where the pointer stands on screen, in pixels from the lower-left corner; set by tests and the
// runner's console, kept for the run.
class Pointer {
public:
    static Vector2 Position() { return Current(); }
    static void SetPosition(Vector2 position) { Current() = position; }

private:
    static Vector2& Current() { return RunValue<Pointer, Vector2>(); }
};

}  // namespace platform
