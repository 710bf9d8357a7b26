#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/net/Ipv4Endpoint.h"

namespace platform {

// A blocking IPv4 UDP socket, closed when the object goes. A client connects it to one peer and
// uses Send/Receive; a server binds it and uses SendTo/ReceiveFrom. Every failure (socket error,
// refused peer, no datagram within the receive time-out) throws NetError.
class UdpSocket {
public:
    UdpSocket();
    ~UdpSocket();
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;

    void SetReceiveTimeout(int milliseconds);
    void Connect(const Ipv4Endpoint& peer);
    void Bind(const Ipv4Endpoint& local);  // port 0 picks a free port
    Ipv4Endpoint LocalEndpoint() const;

    void Send(std::span<const uint8_t> datagram);
    // Receives one datagram into `buffer` and returns its length; a longer one is cut to fit.
    size_t Receive(std::span<uint8_t> buffer);

    struct Received {
        size_t length;
        Ipv4Endpoint from;
    };
    void SendTo(const Ipv4Endpoint& peer, std::span<const uint8_t> datagram);
    Received ReceiveFrom(std::span<uint8_t> buffer);

private:
    int socket_ = -1;
};

}  // namespace platform
