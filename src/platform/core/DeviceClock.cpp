/*
 * Answers from the fake clock when one is set, otherwise from the system clock and time zone.
 * Local time is the UTC reading plus an offset, so it is a shifted count, not an instant.
 */
#include "platform/core/DeviceClock.h"

#include <chrono>
#include <ctime>
#include <optional>

#include "platform/core/ServiceRegistry.h"

namespace platform {
namespace {
struct Fake {
    int64_t utcMs;
    int64_t offsetMs;
};
// The fake clock a test set for the run, if any.
std::optional<Fake>& TheFake() { return RunValue<Fake, std::optional<Fake>>(); }
}  // namespace

int64_t DeviceClock::UtcNowMs() {
    if (const auto& fake = TheFake()) return fake->utcMs;
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// The offset is the one in force at the given instant, so daylight saving counts. Two hours east
// is 7200 s, returned as 7200000.
int64_t DeviceClock::UtcOffsetMs(int64_t utcMs) {
    if (const auto& fake = TheFake()) return fake->offsetMs;
    std::time_t seconds = static_cast<std::time_t>(utcMs / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    return static_cast<int64_t>(local.tm_gmtoff) * 1000;
}

int64_t DeviceClock::LocalNowMs() {
    // Read once, so the time and its offset belong to the same instant.
    int64_t now = UtcNowMs();
    return now + UtcOffsetMs(now);
}

void DeviceClock::SetFake(int64_t utcMs, int64_t offsetMs) { TheFake() = Fake{utcMs, offsetMs}; }
// Does nothing on the real clock.
void DeviceClock::Advance(int64_t ms) {
    if (auto& fake = TheFake()) fake->utcMs += ms;
}
void DeviceClock::ClearFake() { TheFake().reset(); }
bool DeviceClock::IsFake() { return TheFake().has_value(); }

}  // namespace platform
