#pragma once
#include <cmath>
#include <cstddef>
#include <utility>

#include "platform/core/Random.h"

namespace game {

// Shuffles and normal draws on the game's random source.
class RandomUtils {
public:
    // Forward Fisher-Yates: element i swaps with one drawn from i..n-1. Works on arrays, std::array
    // and std::vector alike.
    template <typename Container>
    static void Shuffle(Container& items) {
        ShuffleBy(items, [](int a, int b) { return platform::Random::Range(a, b); });
    }
    // The same shuffle drawing from a local generator, leaving the shared source alone.
    template <typename Container>
    static void Shuffle(Container& items, platform::RandomGenerator& generator) {
        ShuffleBy(items, [&generator](int a, int b) { return generator.Range(a, b); });
    }

    template <typename Container, typename Draw>
    static void ShuffleBy(Container& items, Draw range) {
        const int n = static_cast<int>(std::size(items));
        for (int i = 0; i < n; ++i) Swap(items, i, range(i, n));
    }

    template <typename Container>
    static void Swap(Container& items, int a, int b) {
        using std::swap;
        swap(items[a], items[b]);
    }

    // A standard normal sample by the Marsaglia polar method.
    static float NextGaussian() {
        float u, s;
        do {
            u = 2 * platform::Random::Value() - 1;
            const float w = 2 * platform::Random::Value() - 1;
            s = w * w + u * u;
        } while (s >= 1 || s == 0);
        return u * std::sqrt(-2 * std::log(s) / s);
    }
    static float NextGaussian(float mean, float standard_deviation) {
        return mean + NextGaussian() * standard_deviation;
    }
    // Drawn again until the value lies within [min, max].
    static float NextGaussian(float mean, float variance, float min, float max) {
        float x;
        do {
            x = NextGaussian(mean, variance);
        } while (x < min || x > max);
        return x;
    }
};

}  // namespace game
