/*
 * Pins the device clock and installs the recording screens before a test body runs, then resets
 * the services afterwards so that neither reaches the next test.
 */
#include "progression/economy/EconomyFixture.h"

#include "config/ConfigManager.h"
#include "framework/core/Port.h"
#include "framework/time/NetworkTime.h"
#include "platform/core/ServiceRegistry.h"
#include "platform/core/DeviceClock.h"
#include "platform/core/Random.h"

namespace game::test {

EconomyFixture::EconomyFixture() {
    SetClock(DateTime::FromCivil(2026, 1, 28, 10));
    Port<EconomyScreens>::Install(screens);
}

EconomyFixture::~EconomyFixture() {
    platform::ResetServices();
}

void EconomyFixture::SetClock(const DateTime& local) {
    // The device clock takes UTC and a zone offset, so the offset is subtracted from the local
    // time: 10:00 local is stored as 02:00 UTC.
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
