/*
 * Obtains the time from a network server and keeps it running on the device clock. A query runs on
 * a detached worker thread while the caller waits for a limited time; a failure falls back to the
 * device time. The result is stored as a pair, the network time and the local time at which it was
 * taken, and later readings add the local time elapsed since then. Init reads the settings the
 * query uses, and GetNetworkTime sets the pair that the other readings build on.
 */
#include "framework/time/NetworkTime.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>

#include "framework/time/SntpMessage.h"
#include "platform/core/DeviceClock.h"
#include "platform/core/Log.h"
#include "platform/core/Preferences.h"
#include "platform/core/Settings.h"
#include "platform/core/ValueText.h"
#include "platform/net/HostResolver.h"
#include "platform/net/UdpSocket.h"

namespace game {
namespace {
// 1900-01-01 to 1970-01-01: 70 years with 17 leap days.
constexpr int64_t kNtpToUnixMs = 2'208'988'800'000;
constexpr int64_t kDayMs = 86'400'000;
// Ten years of 365 days plus two leap days.
constexpr int64_t kTenYearsDays = 3652;

// What a query worker hands back: the time, or why there is none. The reason is a copied message,
// never the exception itself, so nothing the worker destroys is read by the caller.
struct QueryOutcome {
    // Guards the fields below, which the worker writes and the waiting caller reads.
    std::mutex lock;
    std::condition_variable done;
    std::optional<int64_t> utcMs;
    std::string error;
    bool finished = false;
};

int64_t AskServer(const std::vector<uint32_t>& addresses, uint16_t port, int timeoutMs) {
    SntpMessage::Buffer message = SntpMessage::Request();
    size_t length = 0;
    {
        platform::UdpSocket socket;
        socket.SetReceiveTimeout(timeoutMs);
        socket.Connect({addresses.front(), port});
        socket.Send(message);
        length = socket.Receive(message);
    }
    // The reply overwrites the request in the same buffer, so only the received bytes are decoded;
    // otherwise the rest of the request could pass for part of a short reply.
    auto ntpMs = SntpMessage::DecodeReply(std::span(message).first(length));
    if (!ntpMs) throw std::runtime_error("the reply is no valid server answer");
    // Made signed before the subtraction, so a stamp before 1970 comes out negative instead of
    // wrapping.
    return static_cast<int64_t>(*ntpMs) - kNtpToUnixMs;
}
}  // namespace

void NetworkTime::Init() {
    using platform::Settings;
    TIME_SERVER_URL = Settings::Get("TIME_SERVER_URL", "pool.ntp.org");
    TIME_SERVER_URL2 = Settings::Get("TIME_SERVER_URL2", "time.nist.gov");
    port_ = static_cast<uint16_t>(Settings::GetInt("TIME_SERVER_PORT", 123, 1, 65535));
    // A zero time-out would let the socket wait for ever; a minute is the longest start-up wait.
    timeoutMs_ = static_cast<int>(Settings::GetInt("TIME_SERVER_TIMEOUT_MS", 5000, 1, 60'000));
    // Held in milliseconds to compare directly with the clock difference; 3652 days make
    // 315,532,800,000, which needs 64 bits.
    maxOffsetMs_ = Settings::GetInt("TIME_SERVER_MAX_OFFSET_DAYS", kTenYearsDays, 1, 100 * 366) * kDayMs;
}

int64_t NetworkTime::QueryServerUtcMs() const {
    // Shared with the worker, which may still be running after this call has timed out; whichever
    // lets go last frees it.
    auto outcome = std::make_shared<QueryOutcome>();
    auto lookUp = resolve ? resolve : &platform::HostResolver::ResolveIpv4;
    // The settings are captured by value, so the detached thread never touches this object.
    std::thread([outcome, lookUp, host = TIME_SERVER_URL, port = port_, timeoutMs = timeoutMs_] {
        std::optional<int64_t> utcMs;
        std::string error;
        // An exception leaving a thread function would end the process, so each one becomes a
        // message. The name lookup runs here too and counts towards the caller's time limit.
        try {
            utcMs = AskServer(lookUp(host), port, timeoutMs);
        } catch (const std::exception& e) {
            error = e.what();
        } catch (...) {
            error = "the query failed";
        }
        // Locked only once the network work is over: the caller must retake this lock to return
        // from its wait, even on a time-out.
        std::lock_guard guard(outcome->lock);
        outcome->utcMs = utcMs;
        outcome->error = std::move(error);
        outcome->finished = true;
        outcome->done.notify_all();
    }).detach();

    std::unique_lock wait(outcome->lock);
    // Testing the flag covers both a worker that finished before the wait began and a spurious
    // wake-up.
    if (!outcome->done.wait_for(wait, std::chrono::milliseconds(timeoutMs_), [&] { return outcome->finished; }))
        throw std::runtime_error("no answer within " + std::to_string(timeoutMs_) + " ms");
    if (!outcome->utcMs) throw std::runtime_error(outcome->error);
    // A stamp years away from the device clock is a broken or hostile answer, not the time.
    const int64_t offsetMs = *outcome->utcMs - platform::DeviceClock::UtcNowMs();
    // The limit applies in both directions, and a difference of exactly the limit still passes.
    if (offsetMs > maxOffsetMs_ || offsetMs < -maxOffsetMs_)
        throw std::runtime_error("the reply's time is more than " + std::to_string(maxOffsetMs_ / kDayMs) +
                                 " days from the device clock");
    return *outcome->utcMs;
}

DateTime NetworkTime::GetNetworkTime() {
    try {
        const int64_t utcMs = QueryServerUtcMs();
        initTime = DateTime::LocalOfUtc(utcMs);
        // Read right after the network time, since the two must describe the same moment.
        initLocalTime = DateTime::LocalNow();
        GAME_LOG("NetworkTime: " + initTime.ToString(kTimeFormat));
    } catch (const std::exception& e) {
        GAME_LOG_WARNING("NetworkTime: query of " + TIME_SERVER_URL + " failed (" + e.what() +
                         "), using the device time");
        // With both equal, GetCurrentTime yields exactly the device's local time.
        initTime = initLocalTime = DateTime::LocalNow();
    }
    return initTime;
}

DateTime NetworkTime::GetCurrentTime() const {
    // If the network said 12:00:05 when the device said 12:00:00, a device time of 12:10:00 gives
    // 12:10:05.
    return initTime.AddMilliseconds(DateTime::LocalNow() - initLocalTime);
}

void NetworkTime::CompareGameTime() const {
    // The default's hour 0 with AM is accepted by ParseGeneral and means midnight.
    const std::string saved = platform::Preferences::GetString("SavedAfterDayTime", "11/30/2018 00:00:00 AM");
    const auto savedTime = DateTime::ParseGeneral(saved);
    if (!savedTime) {
        GAME_LOG_WARNING("CompareGameTime: not a date-time: " + saved);
        return;
    }
    const bool sameDay = savedTime->Date() == GetCurrentTime().Date();
    GAME_LOG("CompareGameTime same day: " + platform::ToText(sameDay));
}

DateTime NetworkTime::GetDay(int day) const {
    // Shifts first, then cuts to midnight: at 15:30, 1 gives the start of tomorrow and -1 that of
    // yesterday.
    return GetCurrentTime().AddDays(day).Date();
}

std::string NetworkTime::FormatTime() const {
    return GetCurrentTime().ToString(kTimeFormat);
}

}  // namespace game
