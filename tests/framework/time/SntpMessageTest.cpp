/*
 * Checks the SNTP message code without any network: the bytes of a request, the conversion of a
 * transmit stamp to milliseconds since 1900, and the choice of replies that may be decoded.
 * Replies come from LoopbackSntpServer::Reply, used here only as a byte builder, with one field
 * changed at a time so that a failure points at a single rule.
 */
#include <gtest/gtest.h>

#include "framework/time/LoopbackSntpServer.h"
#include "framework/time/SntpMessage.h"

using game::SntpMessage;
using game::testing::LoopbackSntpServer;

TEST(SntpMessageTest, RequestIsVersionThreeClientModeAndOtherwiseZero) {
    auto request = SntpMessage::Request();
    EXPECT_EQ(request[0], 0x1B);
    for (size_t i = 1; i < request.size(); ++i) EXPECT_EQ(request[i], 0) << i;
}

TEST(SntpMessageTest, StampDecodesToMillisecondsWithTheEraRule) {
    struct Case {
        uint32_t seconds;
        uint32_t fraction;
        uint64_t milliseconds;
    };
    // The fraction counts in units of 1/2^32 s: 0x00418937 is 4,294,967, which gives 0.9999999 ms
    // and truncates to 0. A clear top bit in the seconds adds 2^32, so 0x7FFFFFFF becomes
    // 2,147,483,647 + 4,294,967,296 = 6,442,450,943 s.
    const Case cases[] = {
        {3'913'056'000u, 0x80000000u, 3'913'056'000'500ull},  // 2024-01-01 00:00:00.5 UTC
        {3'913'056'000u, 0xFFFFFFFFu, 3'913'056'000'999ull},  // the fraction truncates
        {3'913'056'000u, 0x00418937u, 3'913'056'000'000ull},  // just under 1 ms
        {0x80000000u, 0, 2'147'483'648'000ull},               // top bit set: still the first era
        {0x7FFFFFFFu, 0, 6'442'450'943'000ull},               // top bit clear: from 2036 on
        {1u, 0, 4'294'967'297'000ull},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SntpMessage::StampMilliseconds(c.seconds, c.fraction), c.milliseconds) << c.seconds;
}

TEST(SntpMessageTest, OnlyUsableServerAnswersDecode) {
    constexpr uint32_t kSeconds = 3'913'056'000u;
    struct Case {
        const char* what;
        std::vector<uint8_t> reply;
        bool accepted;
    };
    // The accepted rows mark the limits: 48 bytes or more, mode 4, strata 1 to 15. Leap value 1
    // only announces a leap second and passes, while 3 means an unsynchronised server.
    const Case cases[] = {
        {"plain server reply", LoopbackSntpServer::Reply(kSeconds, 0), true},
        {"stratum 1", LoopbackSntpServer::Reply(kSeconds, 0, 0, 4, 1), true},
        {"stratum 15", LoopbackSntpServer::Reply(kSeconds, 0, 0, 4, 15), true},
        {"leap second announced", LoopbackSntpServer::Reply(kSeconds, 0, 1), true},
        {"longer than 48 bytes", LoopbackSntpServer::Reply(kSeconds, 0, 0, 4, 2, 68), true},
        {"47 bytes", LoopbackSntpServer::Reply(kSeconds, 0, 0, 4, 2, 47), false},
        {"empty", {}, false},
        {"client mode", LoopbackSntpServer::Reply(kSeconds, 0, 0, 3), false},
        {"broadcast mode", LoopbackSntpServer::Reply(kSeconds, 0, 0, 5), false},
        {"unsynchronised", LoopbackSntpServer::Reply(kSeconds, 0, 3), false},
        {"kiss-o'-death stratum 0", LoopbackSntpServer::Reply(kSeconds, 0, 0, 4, 0), false},
        {"stratum 16", LoopbackSntpServer::Reply(kSeconds, 0, 0, 4, 16), false},
        {"zero transmit stamp", LoopbackSntpServer::Reply(0, 0), false},
    };
    for (const Case& c : cases) {
        auto decoded = SntpMessage::DecodeReply(c.reply);
        EXPECT_EQ(decoded.has_value(), c.accepted) << c.what;
        // A refused reply holds no value, so it must not be dereferenced.
        if (decoded) {
            EXPECT_EQ(*decoded, 3'913'056'000'000ull) << c.what;
        }
    }
    // Only a stamp that is zero in both halves counts as absent. One unit of fraction is enough to
    // make it valid; it truncates to 0 ms, leaving the 2^32 seconds of the era.
    EXPECT_EQ(SntpMessage::DecodeReply(LoopbackSntpServer::Reply(0, 1)),
              4'294'967'296'000ull);  // zero seconds, era 1
}
