/*
 * Builds the client's SNTP request and reads the server's time out of a reply, without keeping any
 * state. DecodeReply vets the reply step by step and passes the stamp it finds to
 * StampMilliseconds for conversion.
 */
#include "framework/time/SntpMessage.h"

namespace game {
namespace {
constexpr uint8_t kClientRequest = 0x1B;
constexpr uint8_t kModeServer = 4;
constexpr uint8_t kLeapUnsynchronised = 3;
constexpr size_t kTransmitSeconds = 40;
constexpr size_t kTransmitFraction = 44;
constexpr uint64_t kEraSeconds = uint64_t{1} << 32;

uint32_t ReadBigEndian(std::span<const uint8_t> bytes, size_t at) {
    return uint32_t{bytes[at]} << 24 | uint32_t{bytes[at + 1]} << 16 | uint32_t{bytes[at + 2]} << 8 |
           bytes[at + 3];
}
}  // namespace

SntpMessage::Buffer SntpMessage::Request() {
    Buffer request{};
    request[0] = kClientRequest;
    return request;
}

std::optional<uint64_t> SntpMessage::DecodeReply(std::span<const uint8_t> reply) {
    // Must come first: the reads below reach up to byte 47 and check no bounds.
    if (reply.size() < kSize) return std::nullopt;
    const uint8_t leap = reply[0] >> 6;
    const uint8_t mode = reply[0] & 0x07;
    const uint8_t stratum = reply[1];
    if (leap == kLeapUnsynchronised || mode != kModeServer || stratum < 1 || stratum > 15)
        return std::nullopt;
    const uint32_t seconds = ReadBigEndian(reply, kTransmitSeconds);
    const uint32_t fraction = ReadBigEndian(reply, kTransmitFraction);
    if (seconds == 0 && fraction == 0) return std::nullopt;
    return StampMilliseconds(seconds, fraction);
}

uint64_t SntpMessage::StampMilliseconds(uint32_t seconds, uint32_t fraction) {
    // Top bit set means the first era, counted from 1900; clear adds 2^32 seconds, so seconds 0
    // with fraction 0x80000000 gives 4294967296500.
    const uint64_t wholeSeconds = (seconds & 0x80000000u) ? seconds : seconds + kEraSeconds;
    return wholeSeconds * 1000 + (uint64_t{fraction} * 1000) / kEraSeconds;
}

}  // namespace game
