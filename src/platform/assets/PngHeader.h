#pragma once
#include <optional>
#include <string_view>

namespace platform {

// The image size recorded in a PNG file's header (signature, then the IHDR chunk).
class PngHeader {
public:
    struct Size {
        int width;
        int height;
    };
    // Nothing when the bytes do not start like a PNG file or the size is 0 or too large.
    static std::optional<Size> ReadSize(std::string_view bytes);
};

}  // namespace platform
