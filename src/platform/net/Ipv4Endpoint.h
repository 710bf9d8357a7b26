#pragma once
#include <cstdint>
#include <string>

namespace platform {

// An IPv4 address (host byte order) and a port.
struct Ipv4Endpoint {
    uint32_t address = 0;
    uint16_t port = 0;

    std::string ToString() const;  // "127.0.0.1:123"
    friend bool operator==(const Ipv4Endpoint&, const Ipv4Endpoint&) = default;
};

}  // namespace platform
