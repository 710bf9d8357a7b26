#pragma once
#include <concepts>
#include <cstdint>
#include <limits>

namespace game {

// value + delta, held at the limits of T instead of overflowing: wallet balances and counters
// stop at their largest (or smallest) value.
template <std::signed_integral T>
constexpr T SaturatingAdd(T value, int64_t delta) {
    using Limits = std::numeric_limits<T>;
    int64_t sum = 0;
    if (__builtin_add_overflow(static_cast<int64_t>(value), delta, &sum))
        return delta > 0 ? Limits::max() : Limits::min();
    if (sum > static_cast<int64_t>(Limits::max())) return Limits::max();
    if (sum < static_cast<int64_t>(Limits::min())) return Limits::min();
    return static_cast<T>(sum);
}

}  // namespace game
