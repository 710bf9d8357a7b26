#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Name look-up through the system resolver.
class HostResolver {
public:
    // The IPv4 addresses of `host` (a name or a dotted address) in the resolver's order, host byte
    // order. Throws NetError when the name cannot be resolved or has no IPv4 address.
    static std::vector<uint32_t> ResolveIpv4(const std::string& host);
};

}  // namespace platform
