#pragma once
#include <cstdint>
#include <optional>

namespace platform {

// The device's wall clock in milliseconds. Tests pin it to a fixed instant and zone.
class DeviceClock {
public:
    static int64_t UtcNowMs();
    static int64_t LocalNowMs();  // UTC now plus the zone's offset at that instant
    static int64_t UtcOffsetMs(int64_t utcMs);

    // Pins the clock: now = utcMs (moved by Advance), local offset fixed at offsetMs.
    static void SetFake(int64_t utcMs, int64_t offsetMs);
    static void Advance(int64_t ms);
    static void ClearFake();
    static bool IsFake();
};

}  // namespace platform
