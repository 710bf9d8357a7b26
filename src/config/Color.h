#pragma once

namespace game {

// An RGBA colour, each component 1.0 at full intensity.
struct Color {
    float r = 0, g = 0, b = 0, a = 0;

    // A colour given in 255ths; a component above 255 gives a value above 1.0.
    static constexpr Color From255(int r, int g, int b, int a) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    friend constexpr bool operator==(const Color&, const Color&) = default;
};

}  // namespace game
