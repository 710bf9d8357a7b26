#include "platform/net/Ipv4Endpoint.h"

namespace platform {

std::string Ipv4Endpoint::ToString() const {
    std::string text;
    for (int shift = 24; shift >= 0; shift -= 8) {
        text += std::to_string((address >> shift) & 0xFF);
        text += shift ? "." : ":";
    }
    return text + std::to_string(port);
}

}  // namespace platform
