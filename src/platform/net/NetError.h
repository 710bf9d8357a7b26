#pragma once
#include <stdexcept>

namespace platform {

// A failed name look-up or socket operation, with the reason in its message.
class NetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform
