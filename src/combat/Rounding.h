#pragma once
#include <cmath>

namespace game {

// Rounds to the nearest whole number with halves to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
inline float RoundHalfEven(float value) {
    return std::nearbyint(value);
}
inline int RoundHalfEvenToInt(float value) {
    return static_cast<int>(std::nearbyint(value));
}

}  // namespace game
