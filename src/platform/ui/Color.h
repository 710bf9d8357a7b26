#pragma once

namespace platform {

// An RGBA colour of a UI graphic, each component 1 at full intensity.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace platform
