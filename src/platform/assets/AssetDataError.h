#pragma once
#include <stdexcept>
#include <string>

namespace platform {

// Malformed content in a bundle: the message names the file (and, for a template, the node).
class AssetDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform
