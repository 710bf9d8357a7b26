#pragma once
#include "platform/core/Vector.h"

namespace platform {

// Where the pointer stands on screen, in pixels from the lower-left corner; set by tests and the
// runner's console.
class Pointer {
public:
    static Vector2 Position() { return position_; }
    static void SetPosition(Vector2 position) { position_ = position; }

private:
    static inline Vector2 position_{};
};

}  // namespace platform
