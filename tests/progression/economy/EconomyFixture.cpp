#include "progression/economy/EconomyFixture.h"

#include "config/ConfigManager.h"
#include "framework/core/Port.h"
#include "framework/time/NetworkTime.h"
#include "platform/core/DeviceClock.h"
#include "platform/core/Random.h"

namespace game::test {

EconomyFixture::EconomyFixture() {
    SetClock(DateTime::FromCivil(2026, 1, 28, 10));
    Port<EconomyScreens>::Install(screens);
    platform::Random::ClearScript();
}

EconomyFixture::~EconomyFixture() {
    Port<EconomyScreens>::Uninstall();
    platform::Random::ClearScript();
    platform::DeviceClock::ClearFake();
}

void EconomyFixture::SetClock(const DateTime& local) {
    platform::DeviceClock::SetFake(local.Milliseconds() - kZoneMs, kZoneMs);
}

void EconomyFixture::AdvanceSeconds(int64_t seconds) {
    platform::DeviceClock::Advance(seconds * DateTime::kMsPerSecond);
}

DateTime EconomyFixture::Now() {
    return NetworkTime::Instance().GetCurrentTime();
}

const Tables& EconomyFixture::tables() {
    return *ConfigManager::Instance().tables;
}

}  // namespace game::test
