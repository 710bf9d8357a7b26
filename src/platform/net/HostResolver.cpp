/*
 * Asks the system resolver for a host's addresses and keeps the IPv4 ones. A failed look-up and a
 * result without IPv4 both end in NetError, so a returned list is never empty.
 */
#include "platform/net/HostResolver.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>

#include <memory>

#include "platform/net/NetError.h"

namespace platform {

std::vector<uint32_t> HostResolver::ResolveIpv4(const std::string& host) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    // Naming one socket type keeps the resolver from listing an address once per type.
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    if (int rc = getaddrinfo(host.c_str(), nullptr, &hints, &found); rc != 0)
        throw NetError("cannot resolve " + host + ": " + gai_strerror(rc));
    // Frees the resolver's list on every way out, the throw below included.
    std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> owner(found, &freeaddrinfo);

    // The resolver may list IPv6 addresses first; the callers speak IPv4 only.
    std::vector<uint32_t> addresses;
    for (addrinfo* entry = found; entry; entry = entry->ai_next)
        if (entry->ai_family == AF_INET)
            addresses.push_back(ntohl(reinterpret_cast<const sockaddr_in*>(entry->ai_addr)->sin_addr.s_addr));
    if (addresses.empty()) throw NetError("no IPv4 address for " + host);
    return addresses;
}

}  // namespace platform
