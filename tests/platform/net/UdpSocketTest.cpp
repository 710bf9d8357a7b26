/*
 * Checks host name lookup, the text form of endpoints, and UDP sockets that talk to each other
 * over the loopback address. The socket tests bind one side first, read back the port it received
 * and connect the other side to it, so no fixed port is needed.
 */
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <string>

#include "platform/net/HostResolver.h"
#include "platform/net/NetError.h"
#include "platform/net/UdpSocket.h"

using platform::HostResolver;
using platform::Ipv4Endpoint;
using platform::NetError;
using platform::UdpSocket;

namespace {
// Addresses are plain integers with the first part in the highest byte: 0x7F is 127, and the final
// 0x01 is 1.
constexpr uint32_t kLoopback = 0x7F000001;

// The span only points into the string, so it must not outlive it. A temporary made in a call's
// argument lasts until that call ends.
std::span<const uint8_t> Bytes(const std::string& text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}
}  // namespace

TEST(HostResolverTest, LoopbackNamesGiveTheIpv4LoopbackFirst) {
    for (const char* host : {"127.0.0.1", "localhost"}) {
        auto addresses = HostResolver::ResolveIpv4(host);
        ASSERT_FALSE(addresses.empty()) << host;
        EXPECT_EQ(addresses.front(), kLoopback) << host;
    }
}

TEST(HostResolverTest, NamesWithoutAnIpv4AddressThrow) {
    // A valid IPv6 address, but it has no IPv4 form to return.
    EXPECT_THROW(HostResolver::ResolveIpv4("::1"), NetError);
    EXPECT_THROW(HostResolver::ResolveIpv4(""), NetError);
}

TEST(Ipv4EndpointTest, PrintsDottedAddressAndPort) {
    EXPECT_EQ((Ipv4Endpoint{kLoopback, 123}).ToString(), "127.0.0.1:123");
    EXPECT_EQ((Ipv4Endpoint{0xC0A80A01, 65535}).ToString(), "192.168.10.1:65535");
}

TEST(UdpSocketTest, ClientAndServerExchangeDatagramsOverLoopback) {
    UdpSocket server;
    // Port 0 lets the system choose a free port, which LocalEndpoint can report only after Bind.
    server.Bind({kLoopback, 0});
    Ipv4Endpoint serverAddress = server.LocalEndpoint();
    ASSERT_NE(serverAddress.port, 0);

    UdpSocket client;
    // In milliseconds; a lost datagram then fails the test instead of hanging it.
    client.SetReceiveTimeout(2000);
    client.Connect(serverAddress);
    client.Send(Bytes("ping"));

    std::array<uint8_t, 16> buffer{};
    server.SetReceiveTimeout(2000);
    auto received = server.ReceiveFrom(buffer);
    EXPECT_EQ(std::string(buffer.begin(), buffer.begin() + received.length), "ping");
    EXPECT_EQ(received.from, client.LocalEndpoint());

    server.SendTo(received.from, Bytes("a longer pong than fits"));
    std::array<uint8_t, 4> small{};
    EXPECT_EQ(client.Receive(small), 4u);  // cut to the buffer
    EXPECT_EQ(std::string(small.begin(), small.end()), "a lo");
}

TEST(UdpSocketTest, SilentPeerEndsTheReceiveAfterTheTimeout) {
    UdpSocket silent;
    // The peer stays bound but never answers. A closed port could be refused at once, which would
    // end the wait early.
    silent.Bind({kLoopback, 0});
    UdpSocket client;
    client.SetReceiveTimeout(100);
    client.Connect(silent.LocalEndpoint());
    client.Send(Bytes("anyone?"));

    std::array<uint8_t, 48> buffer{};
    auto start = std::chrono::steady_clock::now();
    EXPECT_THROW(client.Receive(buffer), NetError);
    auto waited = std::chrono::steady_clock::now() - start;
    // Ten milliseconds of slack below the timeout allow for coarse timers.
    EXPECT_GE(waited, std::chrono::milliseconds(90));
    EXPECT_LT(waited, std::chrono::milliseconds(2000));
}
