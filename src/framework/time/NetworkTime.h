#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/core/Singleton.h"
#include "framework/time/DateTime.h"

namespace game {

// The game clock: anchored once at start-up by one SNTP query, then advanced by the device time
// that passes. When the query fails the device clock stands in. Times are device-local.
//
// Settings: TIME_SERVER_URL (the server queried), TIME_SERVER_URL2 (a second server, configured
// but never queried), TIME_SERVER_PORT (123; 1 to 65535), TIME_SERVER_TIMEOUT_MS (5000, the
// receive time-out; 1 to 60000) and TIME_SERVER_MAX_OFFSET_DAYS (3652, ten years: a reply further
// from the device clock is refused). A value out of its range is logged and the default used.
class NetworkTime : public Singleton<NetworkTime> {
public:
    static constexpr const char* kTimeFormat = "yyyy-MM-dd HH:mm:ss";

    // Queries the server, anchors the clock and returns the anchor. Blocks for at most the time-out,
    // name look-up included (a look-up that fails at once falls back at once); never fails (falls
    // back to the device's local time).
    DateTime GetNetworkTime();
    void InitTime() { GetNetworkTime(); }

    DateTime GetCurrentTime() const;
    // Reads the stored preference "SavedAfterDayTime" and compares its date with today's game
    // date; the outcome is kept nowhere (a text that is not a date-time is logged).
    void CompareGameTime() const;
    DateTime GetDay(int day) const;  // midnight of the game date `day` days away
    std::string FormatTime() const;

    std::string TIME_SERVER_URL;
    std::string TIME_SERVER_URL2;
    // The name look-up: the system resolver unless a test puts another in its place.
    std::function<std::vector<uint32_t>(const std::string& host)> resolve;

protected:
    void Init() override;

private:
    friend class Singleton<NetworkTime>;
    NetworkTime() = default;

    // The server's transmit time in UTC milliseconds since 1970; throws on any failure, also when
    // no answer came within the time-out. The query runs on a worker that holds nothing of this
    // object, so a look-up that hangs is left behind without holding the caller.
    int64_t QueryServerUtcMs() const;

    uint16_t port_ = 123;
    int timeoutMs_ = 5000;
    int64_t maxOffsetMs_ = 0;
    DateTime initTime;
    DateTime initLocalTime;
};

}  // namespace game
