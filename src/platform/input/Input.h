#pragma once
#include "platform/input/KeyCode.h"

namespace platform {

// Simulated keyboard and primary mouse button. Presses and releases are queued and take effect
// at the start of the next frame (the next frame count of Time), as a device's events do:
// in that frame the key reads "down this frame" (or "up this frame"), and it reads held from
// its down frame until it is released. A press and release between the same two frames reads
// down, held and up in that one frame.
class Input {
public:
    static constexpr int PrimaryButton = 0;

    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // Only the primary button (0) exists; other buttons never read pressed.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);

    // Driven by tests and by the runner's console.
    static void Press(KeyCode key);
    static void Release(KeyCode key);
    static void PressMouseButton(int button = PrimaryButton);
    static void ReleaseMouseButton(int button = PrimaryButton);

    static void Reset();  // nothing held, nothing queued (test isolation)
};

}  // namespace platform
