/*
 * Exercises NetworkTime end to end against a one-shot loopback server, a fake device clock and
 * settings kept in memory. The fixture fixes the device time and zone, and ClockFor points a fresh
 * instance at a given server, so each test controls both what the server says and what the device
 * believes. A good reply anchors the clock to server time; a bad, distant, late or absent one must
 * leave it on the device time. Because the fake clock moves only when told to, times can be
 * compared exactly. Settings have to be in place before the instance that uses them is created.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>
#include <string>

#include "framework/time/LoopbackSntpServer.h"
#include "framework/time/NetworkTime.h"
#include "platform/core/ServiceRegistry.h"
#include "platform/core/DeviceClock.h"
#include "platform/core/Log.h"
#include "platform/core/Preferences.h"
#include "platform/core/Settings.h"
#include "platform/net/NetError.h"

using game::DateTime;
using game::NetworkTime;
using game::testing::LoopbackSntpServer;
using platform::DeviceClock;
using platform::Settings;

namespace {
constexpr int64_t kHourMs = 3'600'000;
// 2,208,988,800 seconds from 1900 to 1970 plus 1,704,067,200 from 1970 to 2024.
constexpr uint32_t kNewYear2024 = 3'913'056'000u;  // 2024-01-01 00:00:00 UTC in NTP seconds

class NetworkTimeTest : public ::testing::Test {
protected:
    // Also called inside the table loops, after Settings::Clear, to bring the server address,
    // time-out and device clock back for the next case.
    void SetUp() override {
        // The device runs in UTC+8 and believes it is 2023-06-01 12:00:00 UTC.
        DeviceClock::SetFake(DateTime::FromCivil(2023, 6, 1, 12).Milliseconds(), 8 * kHourMs);
        Settings::Set("TIME_SERVER_URL", "127.0.0.1");
        Settings::Set("TIME_SERVER_TIMEOUT_MS", "2000");
    }
    void TearDown() override {
        platform::ResetServices();
    }

    // A fresh clock that queries `server`.
    NetworkTime& ClockFor(const LoopbackSntpServer& server) {
        // The port is stored before the reset, so that the instance created next already finds it.
        // The port differs for each server, as the system picks it.
        Settings::Set("TIME_SERVER_PORT", std::to_string(server.Port()));
        NetworkTime::ResetInstance();
        return NetworkTime::Instance();
    }

    // Local wall time held in a DateTime: with the clock from SetUp it reads 2023-06-01 20:00,
    // eight hours past the UTC value.
    static DateTime DeviceLocalNow() { return DateTime::FromMilliseconds(DeviceClock::LocalNowMs()); }
};
}  // namespace

TEST_F(NetworkTimeTest, ServerAnswerAnchorsTheClockInTheDeviceZone) {
    // The fraction 0x80000000 is half of 2^32, thus 500 ms.
    LoopbackSntpServer server(LoopbackSntpServer::Reply(kNewYear2024, 0x80000000u));
    NetworkTime& clock = ClockFor(server);
    platform::LogCapture log;

    DateTime anchored = clock.GetNetworkTime();

    // Midnight UTC plus the eight hours of the device zone, with the half second kept.
    EXPECT_EQ(anchored, DateTime::FromCivil(2024, 1, 1, 8, 0, 0, 500));
    EXPECT_EQ(clock.GetCurrentTime(), anchored);
    EXPECT_TRUE(log.Contains("2024-01-01 08:00:00"));
    auto request = server.Request();
    ASSERT_EQ(request.size(), 48u);
    // 0x1B is 00 011 011 in binary: leap indicator 0, version 3, mode 3 for a client.
    EXPECT_EQ(request[0], 0x1B);
}

TEST_F(NetworkTimeTest, AnchoredClockFollowsTheDeviceClockAndZoneWithoutAskingAgain) {
    LoopbackSntpServer server(LoopbackSntpServer::Reply(kNewYear2024, 0));
    NetworkTime& clock = ClockFor(server);
    clock.GetNetworkTime();
    server.Request();  // the one query has been served; nobody answers from here on

    // 90,500 ms is 1 min 30.5 s, which takes 08:00:00 to 08:01:30.500 without a new query.
    DeviceClock::Advance(90'500);
    EXPECT_EQ(clock.GetCurrentTime(), DateTime::FromCivil(2024, 1, 1, 8, 1, 30, 500));
    // UTC is passed back unchanged and only the offset grows, so the game clock must jump by
    // exactly one hour.
    DeviceClock::SetFake(DeviceClock::UtcNowMs(), 9 * kHourMs);  // the device moves one zone east
    EXPECT_EQ(clock.GetCurrentTime(), DateTime::FromCivil(2024, 1, 1, 9, 1, 30, 500));

    // Days count from the midnight of the current local day, not from the present time of day; 31
    // days after January 1 is February 1.
    EXPECT_EQ(clock.GetDay(0), DateTime::FromCivil(2024, 1, 1));
    EXPECT_EQ(clock.GetDay(-1), DateTime::FromCivil(2023, 12, 31));
    EXPECT_EQ(clock.GetDay(31), DateTime::FromCivil(2024, 2, 1));
    EXPECT_EQ(clock.FormatTime(), "2024-01-01 09:01:30");
}

TEST_F(NetworkTimeTest, MalformedRepliesFallBackToTheDeviceTime) {
    const std::vector<uint8_t> replies[] = {
        LoopbackSntpServer::Reply(kNewYear2024, 0, 0, 4, 2, 20),  // short datagram
        LoopbackSntpServer::Reply(kNewYear2024, 0, 0, 4, 0),      // kiss-o'-death
        LoopbackSntpServer::Reply(0, 0),                          // zero stamp: would be 1900
    };
    // The server takes only one request, so each reply gets a server and a clock of its own.
    for (const auto& reply : replies) {
        LoopbackSntpServer server(reply);
        NetworkTime& clock = ClockFor(server);
        platform::LogCapture log;
        EXPECT_EQ(clock.GetNetworkTime(), DeviceLocalNow());
        EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "using the device time"));
        // A clock that fell back must go on following the device, not stay fixed at the moment of
        // the fallback.
        DeviceClock::Advance(1000);
        EXPECT_EQ(clock.GetCurrentTime(), DeviceLocalNow());
    }
}

TEST_F(NetworkTimeTest, StampsFarFromTheDeviceClockAreRefused) {
    // The top bit is clear, so the stamp counts from 2036: 2,142,610,304 + 4,294,967,296 seconds
    // after 1900 is 2104.
    constexpr uint32_t kYear2104 = 2'142'610'304u;  // 2104-01-01, in the era after 2036
    constexpr uint32_t kYear1976 = 2'398'291'200u;  // 1976-01-01
    constexpr uint32_t kYear2033 = 4'197'139'200u;  // 2033-01-01, within ten years of the device
    struct Case {
        uint32_t seconds;
        const char* span;  // TIME_SERVER_MAX_OFFSET_DAYS, or "" for the default of ten years
        bool accepted;
    };
    // From the device time to the new year of 2024 is 213.5 days, which a limit of 100 refuses and
    // one of 365 accepts. The stamp for 2033 lies about nine and a half years ahead, just inside
    // the default.
    const Case cases[] = {
        {kYear2104, "", false}, {kYear1976, "", false}, {kYear2033, "", true},
        {kNewYear2024, "100", false}, {kNewYear2024, "365", true},
    };
    for (const auto& c : cases) {
        // An empty span leaves the key unset, so that the default limit applies.
        if (*c.span) Settings::Set("TIME_SERVER_MAX_OFFSET_DAYS", c.span);
        LoopbackSntpServer server(LoopbackSntpServer::Reply(c.seconds, 0));
        NetworkTime& clock = ClockFor(server);
        platform::LogCapture log;
        // Works as a test for acceptance because none of the stamps equals the device time; a
        // refused stamp gives exactly the device time.
        const bool anchoredToServer = clock.GetNetworkTime() != DeviceLocalNow();
        EXPECT_EQ(anchoredToServer, c.accepted) << c.seconds << " " << c.span;
        EXPECT_EQ(log.Contains(platform::LogLevel::Warning, "days from the device clock"), !c.accepted);
        // Removes the span of this case, which would otherwise replace the default in a later one.
        Settings::Clear();
        SetUp();
    }
}

TEST_F(NetworkTimeTest, SettingsOutOfRangeAreLoggedAndTheDefaultsUsed) {
    struct Case {
        const char* key;
        const char* value;
    };
    // 4294968296 is 2^32 + 1000: cut to 32 bits it would pass as a plausible 1000 ms, so the range
    // check has to see the full number.
    const Case cases[] = {
        {"TIME_SERVER_PORT", "70000"},
        {"TIME_SERVER_PORT", "0"},
        {"TIME_SERVER_TIMEOUT_MS", "4294968296"},
        {"TIME_SERVER_TIMEOUT_MS", "600000"},
        {"TIME_SERVER_TIMEOUT_MS", "-5"},
        {"TIME_SERVER_MAX_OFFSET_DAYS", "0"},
    };
    for (const auto& c : cases) {
        Settings::Set(c.key, c.value);
        platform::LogCapture log;
        // The warnings come while the new instance is created, so the capture has to be in place
        // before this.
        NetworkTime::ResetInstance();
        NetworkTime::Instance();
        EXPECT_TRUE(log.Contains(platform::LogLevel::Warning,
                                 std::string("Settings: key \"") + c.key + "\": expected a number from "))
            << c.key << "=" << c.value;
        EXPECT_TRUE(log.Contains(std::string("(got \"") + c.value + "\"), using ")) << c.key << "=" << c.value;
        Settings::Clear();
        SetUp();
    }
}

TEST_F(NetworkTimeTest, SilentServerFallsBackAfterTheReceiveTimeout) {
    Settings::Set("TIME_SERVER_TIMEOUT_MS", "200");
    // Given no reply, the server still takes the request but stays silent, so the client can only
    // run into its time-out.
    LoopbackSntpServer server(std::nullopt);
    NetworkTime& clock = ClockFor(server);

    auto start = std::chrono::steady_clock::now();
    DateTime anchored = clock.GetNetworkTime();
    auto waited = std::chrono::steady_clock::now() - start;

    EXPECT_EQ(anchored, DeviceLocalNow());
    // The lower bound leaves 10 ms of slack for timer precision. The upper one stays below the
    // 2000 ms from SetUp, so it also proves that the 200 ms setting was used.
    EXPECT_GE(waited, std::chrono::milliseconds(190));
    EXPECT_LT(waited, std::chrono::milliseconds(1500));
    EXPECT_EQ(server.Request().size(), 48u);  // the request did go out
}

TEST_F(NetworkTimeTest, HostWithoutIpv4AddressFallsBack) {
    // An IPv6 literal, for which there is no IPv4 address to send to.
    Settings::Set("TIME_SERVER_URL", "::1");
    NetworkTime::ResetInstance();
    EXPECT_EQ(NetworkTime::Instance().GetNetworkTime(), DeviceLocalNow());
}

TEST_F(NetworkTimeTest, BeforeAnchoringTheGameClockIsTheDeviceClock) {
    DeviceClock::SetFake(DateTime::FromCivil(2024, 3, 4, 23, 8, 9).Milliseconds(), 8 * kHourMs);
    NetworkTime& clock = NetworkTime::Instance();
    // 23:08:09 UTC plus eight hours passes midnight, so the date changes as well. No query has
    // been made at this point.
    EXPECT_EQ(clock.GetCurrentTime(), DateTime::FromCivil(2024, 3, 5, 7, 8, 9));
    EXPECT_EQ(clock.FormatTime(), "2024-03-05 07:08:09");
}

TEST_F(NetworkTimeTest, ServersComeFromTheSettings) {
    Settings::Set("TIME_SERVER_URL2", "second.example");
    NetworkTime::ResetInstance();
    EXPECT_EQ(NetworkTime::Instance().TIME_SERVER_URL, "127.0.0.1");
    EXPECT_EQ(NetworkTime::Instance().TIME_SERVER_URL2, "second.example");
}

TEST_F(NetworkTimeTest, CompareGameTimeReadsTheStoredDayAndKeepsNothing) {
    platform::LogCapture log;
    // Makes sure that no day stored earlier stands in for the default.
    platform::Preferences::DeleteAll();
    NetworkTime::Instance().CompareGameTime();  // the default stored day, long past
    EXPECT_TRUE(log.Contains("CompareGameTime same day: False"));
    // Today's local date with another time of day: the clock reads 20:00, so a match shows that
    // only the days are compared.
    platform::Preferences::SetString("SavedAfterDayTime",
                                     NetworkTime::Instance().GetCurrentTime().ToString("MM/dd/yyyy") + " 1:00:00 AM");
    NetworkTime::Instance().CompareGameTime();
    EXPECT_TRUE(log.Contains("CompareGameTime same day: True"));
    // Text that does not parse must end in a warning that quotes it.
    platform::Preferences::SetString("SavedAfterDayTime", "not a day");
    NetworkTime::Instance().CompareGameTime();
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "CompareGameTime: not a date-time: not a day"));
    platform::Preferences::DeleteAll();
}

// The whole query, name look-up included, holds the caller for at most the time-out; a look-up
// that fails at once falls back at once. The stand-in resolvers wait on the query's own worker.
TEST_F(NetworkTimeTest, TheLookUpCountsWithinTheTimeOutAndAFailedOneFallsBackAtOnce) {
    Settings::Set("TIME_SERVER_TIMEOUT_MS", "200");
    struct Case {
        const char* what;
        std::function<std::vector<uint32_t>(const std::string&)> resolve;
        std::chrono::milliseconds atLeast, below;
    };
    // The failing look-up must return in under 150 ms, less than the 200 ms time-out, which shows
    // that it was not waited out. The hanging one sleeps for 3 s, so returning before 1500 ms
    // shows that the caller does not wait for it to end.
    const Case cases[] = {
        {"no network",
         [](const std::string& host) -> std::vector<uint32_t> { throw platform::NetError("cannot resolve " + host); },
         std::chrono::milliseconds(0), std::chrono::milliseconds(150)},
        {"hanging look-up",
         [](const std::string&) -> std::vector<uint32_t> {
             // The resolver captures nothing, so it uses no local of the test if it is still
             // asleep when the caller has moved on.
             std::this_thread::sleep_for(std::chrono::seconds(3));
             return {0x7F000001u};
         },
         std::chrono::milliseconds(190), std::chrono::milliseconds(1500)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NetworkTime::ResetInstance();
        NetworkTime& clock = NetworkTime::Instance();
        // Replaced on the fresh instance before its first query, which is what runs the look-up.
        clock.resolve = c.resolve;
        platform::LogCapture log;
        auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(clock.GetNetworkTime(), DeviceLocalNow());
        auto waited = std::chrono::steady_clock::now() - start;
        EXPECT_GE(waited, c.atLeast);
        EXPECT_LT(waited, c.below);
        EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "using the device time"));
    }
}
