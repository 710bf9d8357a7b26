/*
 * Wraps one UDP socket descriptor, opened by the constructor and closed by the destructor.
 * Endpoints are in host byte order for callers and are converted on their way to and from the
 * system calls. Both ways of sending share one result check, as do both ways of receiving, and
 * these turn failures into NetError. Send names no peer, so it needs an earlier Connect.
 */
#include "platform/net/UdpSocket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/net/NetError.h"

namespace platform {
namespace {
// Reads errno, so no other system call may come between the failing one and this.
[[noreturn]] void Fail(const std::string& what) {
    throw NetError(what + ": " + std::strerror(errno));
}

sockaddr_in ToAddress(const Ipv4Endpoint& endpoint) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(endpoint.port);
    address.sin_addr.s_addr = htonl(endpoint.address);
    return address;
}

Ipv4Endpoint ToEndpoint(const sockaddr_in& address) {
    return {ntohl(address.sin_addr.s_addr), ntohs(address.sin_port)};
}

// A length of 0 is a valid empty datagram, not an end of data. With a receive time-out set, an
// expired wait shows up as EAGAIN or EWOULDBLOCK and gets its own message.
size_t CheckReceived(ssize_t length) {
    if (length >= 0) return static_cast<size_t>(length);
    if (errno == EAGAIN || errno == EWOULDBLOCK) throw NetError("no reply within the receive time-out");
    Fail("cannot receive");
}

// A datagram is sent whole or not at all, so any count but the full size is a failure; -1 never
// equals it.
void CheckSent(ssize_t sent, size_t expected) {
    if (sent != static_cast<ssize_t>(expected)) Fail("cannot send");
}
}  // namespace

UdpSocket::UdpSocket() : socket_(::socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP)) {
    // Throwing here means the destructor does not run, so close never sees an invalid descriptor.
    if (socket_ < 0) Fail("cannot open a UDP socket");
}

UdpSocket::~UdpSocket() {
    ::close(socket_);
}

// Splits the time into seconds and microseconds: 2500 becomes 2 and 500000. A value of 0 makes
// receiving wait without limit.
void UdpSocket::SetReceiveTimeout(int milliseconds) {
    timeval timeout{};
    timeout.tv_sec = milliseconds / 1000;
    timeout.tv_usec = (milliseconds % 1000) * 1000;
    if (setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout) != 0)
        Fail("cannot set the receive time-out");
}

// Connecting a UDP socket sends nothing; it fixes the peer for Send and lets only that peer's
// datagrams through.
void UdpSocket::Connect(const Ipv4Endpoint& peer) {
    sockaddr_in address = ToAddress(peer);
    if (::connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        Fail("cannot connect to " + peer.ToString());
}

void UdpSocket::Bind(const Ipv4Endpoint& local) {
    sockaddr_in address = ToAddress(local);
    if (::bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        Fail("cannot bind " + local.ToString());
}

// After a Bind to port 0 this tells which port the system picked.
Ipv4Endpoint UdpSocket::LocalEndpoint() const {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    if (getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        Fail("cannot read the local address");
    return ToEndpoint(address);
}

void UdpSocket::Send(std::span<const uint8_t> datagram) {
    CheckSent(::send(socket_, datagram.data(), datagram.size(), 0), datagram.size());
}

size_t UdpSocket::Receive(std::span<uint8_t> buffer) {
    return CheckReceived(::recv(socket_, buffer.data(), buffer.size(), 0));
}

void UdpSocket::SendTo(const Ipv4Endpoint& peer, std::span<const uint8_t> datagram) {
    sockaddr_in address = ToAddress(peer);
    CheckSent(::sendto(socket_, datagram.data(), datagram.size(), 0,
                       reinterpret_cast<const sockaddr*>(&address), sizeof address),
              datagram.size());
}

UdpSocket::Received UdpSocket::ReceiveFrom(std::span<uint8_t> buffer) {
    sockaddr_in address{};
    // Tells the system how much room the address has and must be set before the call, which
    // overwrites it.
    socklen_t size = sizeof address;
    size_t length = CheckReceived(
        ::recvfrom(socket_, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(&address), &size));
    return {length, ToEndpoint(address)};
}

}  // namespace platform
