#pragma once
#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

// Rounds to the nearest whole number with halves to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
inline float RoundHalfEven(float value) {
    return std::nearbyint(value);
}
inline int RoundHalfEvenToInt(float value) {
    return static_cast<int>(std::nearbyint(value));
}

}  // namespace game

namespace game {

// Float equality within a few times the smallest positive float (or a millionth of the larger
// magnitude): the engine's notion of "approximately equal".
inline bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)),
                                       std::numeric_limits<float>::denorm_min() * 8);
}

}  // namespace game
