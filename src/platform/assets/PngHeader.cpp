/*
 * Takes an image's width and height from fixed offsets at the start of a PNG file, without
 * decoding pixels or verifying checksums.
 */
#include "platform/assets/PngHeader.h"

#include <cstdint>

namespace platform {
namespace {
constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);

uint32_t ReadBigEndian(std::string_view bytes, size_t at) {
    uint32_t value = 0;
    // The cast stops a byte such as 0x89 from being sign-extended where char is signed; bytes 00
    // 00 01 00 give 256.
    for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

std::optional<int> Dimension(std::string_view bytes, size_t at) {
    uint32_t value = ReadBigEndian(bytes, at);
    // The upper limit is the largest 32-bit int, so the cast below keeps the value.
    if (value == 0 || value > 0x7fffffffu) return std::nullopt;
    return static_cast<int>(value);
}
}  // namespace

std::optional<PngHeader::Size> PngHeader::ReadSize(std::string_view bytes) {
    // Signature (8), IHDR length (4) and type (4), then width and height (4 each).
    if (bytes.size() < 24 || bytes.substr(0, 8) != kSignature) return std::nullopt;
    if (ReadBigEndian(bytes, 8) != 13 || bytes.substr(12, 4) != "IHDR") return std::nullopt;
    auto width = Dimension(bytes, 16);
    auto height = Dimension(bytes, 20);
    if (!width || !height) return std::nullopt;
    return Size{*width, *height};
}

}  // namespace platform
