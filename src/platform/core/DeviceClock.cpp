#include "platform/core/DeviceClock.h"

#include <chrono>
#include <ctime>

namespace platform {
namespace {
struct Fake {
    int64_t utcMs;
    int64_t offsetMs;
};
std::optional<Fake> g_fake;
}  // namespace

int64_t DeviceClock::UtcNowMs() {
    if (g_fake) return g_fake->utcMs;
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t DeviceClock::UtcOffsetMs(int64_t utcMs) {
    if (g_fake) return g_fake->offsetMs;
    std::time_t seconds = static_cast<std::time_t>(utcMs / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    return static_cast<int64_t>(local.tm_gmtoff) * 1000;
}

int64_t DeviceClock::LocalNowMs() {
    int64_t now = UtcNowMs();
    return now + UtcOffsetMs(now);
}

void DeviceClock::SetFake(int64_t utcMs, int64_t offsetMs) { g_fake = Fake{utcMs, offsetMs}; }
void DeviceClock::Advance(int64_t ms) {
    if (g_fake) g_fake->utcMs += ms;
}
void DeviceClock::ClearFake() { g_fake.reset(); }

}  // namespace platform
