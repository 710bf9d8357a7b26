#pragma once
#include <cstdint>

namespace platform {

// Frame time of the main loop. The loop calls BeginFrame once per frame with the real
// (unscaled) length of the frame; scaled time is that length times the global time scale.
// There is no cap on a frame's length.
class Time {
public:
    static float DeltaTime();          // scaled length of the current frame, seconds
    static float UnscaledDeltaTime();  // real length of the current frame, seconds
    static float TimeScale();
    static void SetTimeScale(float scale);  // 0 stops scaled time
    static double TimeSinceStart();         // scaled seconds since start
    static double UnscaledTimeSinceStart();
    static int64_t FrameCount();

    static void BeginFrame(float unscaledDelta);
    static void Reset();  // back to frame 0, scale 1 (tests)
};

}  // namespace platform
