/*
 * Serves one canned SNTP exchange over loopback so that client code can be tested against real
 * datagrams. The constructor binds the socket and starts a thread that waits for one request;
 * Request and the destructor both join that thread. Reply builds the bytes to answer with,
 * including deliberately malformed ones.
 */
#include "framework/time/LoopbackSntpServer.h"

#include <algorithm>
#include <array>

#include "platform/net/NetError.h"

namespace game::testing {
namespace {
constexpr uint32_t kLoopback = 0x7F000001;

void WriteBigEndian(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (24 - 8 * i));
}
}  // namespace

LoopbackSntpServer::LoopbackSntpServer(std::optional<std::vector<uint8_t>> reply) {
    // Port 0 lets the system choose a free port, which is read back below once the socket is
    // bound.
    socket_.Bind({kLoopback, 0});
    // Bounds the wait in Serve, so that joining the thread ends even when no client sends
    // anything.
    socket_.SetReceiveTimeout(3000);
    port_ = socket_.LocalEndpoint().port;
    // Started last, because Serve uses the socket at once.
    thread_ = std::thread([this, reply = std::move(reply)] { Serve(reply); });
}

LoopbackSntpServer::~LoopbackSntpServer() {
    if (thread_.joinable()) thread_.join();
}

const std::vector<uint8_t>& LoopbackSntpServer::Request() {
    // The join also makes the thread's write to request_ visible here, so it must come before the
    // read.
    if (thread_.joinable()) thread_.join();
    return request_;
}

void LoopbackSntpServer::Serve(std::optional<std::vector<uint8_t>> reply) {
    std::array<uint8_t, 512> buffer{};
    try {
        auto received = socket_.ReceiveFrom(buffer);
        request_.assign(buffer.begin(), buffer.begin() + received.length);
        if (reply) socket_.SendTo(received.from, *reply);
    } catch (const platform::NetError&) {
        // no client came: nothing to answer
    }
}

std::vector<uint8_t> LoopbackSntpServer::Reply(uint32_t seconds, uint32_t fraction, uint8_t leap,
                                               uint8_t mode, uint8_t stratum, size_t length) {
    // At least 48 bytes while writing, so that the stamp at 40 to 47 fits even for a length of 20;
    // the resize below then cuts the reply to size.
    std::vector<uint8_t> bytes(std::max<size_t>(length, 48), 0);
    bytes[0] = static_cast<uint8_t>(leap << 6 | 4 << 3 | mode);  // version 4
    bytes[1] = stratum;
    WriteBigEndian(bytes, 40, seconds);
    WriteBigEndian(bytes, 44, fraction);
    bytes.resize(length);
    return bytes;
}

}  // namespace game::testing
