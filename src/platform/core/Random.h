#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>

#include "platform/core/Vector.h"

namespace platform {

// The game's documented generator: xorshift128 seeded by a splitmix of the seed, with fixed
// mappings to floats and ranges, so a saved seed rebuilds the same draws on every machine.
//   Value()           uniform in [0, 1], both ends possible: (next >> 9) / (2^23 - 1)
//   Range(int a, b)   a + next % (b - a), top excluded; a when b <= a
//   Range(float a, b) a + (b - a) * Value()
// A seed has independent streams: stream 0 is the sequence InitState(seed) gives the shared
// source; other streams serve rolls that must not follow from stream 0 of the same seed.
class RandomGenerator {
public:
    // Unseeded: the classic xorshift128 starting state.
    RandomGenerator() = default;
    explicit RandomGenerator(int32_t seed, uint32_t stream = 0);

    float Value();
    int Range(int minInclusive, int maxExclusive);
    float Range(float minInclusive, float maxInclusive);
    uint32_t Next();

private:
    uint32_t s_[4] = {123456789u, 362436069u, 521288629u, 88675123u};
};

// The one shared random source of the game, a RandomGenerator behind static calls.
// Tests may script the coming Value() and Range(int) results; scripted results are used first.
class Random {
public:
    static void InitState(int32_t seed);
    // Back to the state a fresh process starts in: unseeded, nothing scripted.
    static void Reset();
    static float Value();
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    static Vector2 InsideUnitCircle();

    static void ScriptValues(std::initializer_list<float> values);
    static void ScriptRanges(std::initializer_list<int> values);
    static void ClearScript();
    static size_t ScriptedValuesLeft();
};

}  // namespace platform
