#pragma once
#include <cstdint>
#include <optional>
#include <thread>
#include <vector>

#include "platform/net/UdpSocket.h"

namespace game::testing {

// A one-shot time server on 127.0.0.1: it takes one request and answers it with the given bytes,
// or stays silent when given none. The request is kept for inspection.
class LoopbackSntpServer {
public:
    explicit LoopbackSntpServer(std::optional<std::vector<uint8_t>> reply);
    ~LoopbackSntpServer();

    uint16_t Port() const { return port_; }
    // Waits for the server to finish, then returns what it received (empty when nothing came).
    const std::vector<uint8_t>& Request();

    // A server-mode reply: leap indicator, mode and stratum in bytes 0 and 1, the transmit stamp
    // in bytes 40 to 47, `length` bytes long.
    static std::vector<uint8_t> Reply(uint32_t seconds, uint32_t fraction, uint8_t leap = 0, uint8_t mode = 4,
                                      uint8_t stratum = 2, size_t length = 48);

private:
    void Serve(std::optional<std::vector<uint8_t>> reply);

    platform::UdpSocket socket_;
    uint16_t port_ = 0;
    std::vector<uint8_t> request_;
    std::thread thread_;
};

}  // namespace game::testing
