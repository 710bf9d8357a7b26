#include "platform/core/TypeName.h"

namespace platform {

std::string PlainTypeName(std::string_view qualified) {
    // Drop every namespace qualifier outside template brackets' own names.
    std::string out;
    std::string segment;
    for (char c : qualified) {
        if (c == ':') {
            segment.clear();
            continue;
        }
        if (c == '<' || c == '>' || c == ',' || c == ' ') {
            out += segment;
            out += c;
            segment.clear();
            continue;
        }
        segment += c;
    }
    return out + segment;
}

}  // namespace platform
