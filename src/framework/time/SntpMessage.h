#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace game {

// The 48-byte SNTP message of the game clock's one query.
class SntpMessage {
public:
    static constexpr size_t kSize = 48;
    using Buffer = std::array<uint8_t, kSize>;

    // Leap indicator 0, version 3, mode 3 (client); every other byte 0.
    static Buffer Request();

    // Milliseconds since 1900-01-01 00:00:00 UTC of the reply's transmit time stamp, or nothing
    // when the reply is no usable server answer: shorter than 48 bytes, not in server mode, leap
    // indicator "unsynchronised", stratum outside 1..15 (0 is a kiss-o'-death) or a zero stamp.
    static std::optional<uint64_t> DecodeReply(std::span<const uint8_t> reply);

    // The stamp in milliseconds: seconds * 1000 + fraction * 1000 / 2^32, truncated. Seconds with
    // the top bit clear belong to the era that starts on 2036-02-07 06:28:16 UTC.
    static uint64_t StampMilliseconds(uint32_t seconds, uint32_t fraction);
};

}  // namespace game
