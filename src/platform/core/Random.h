#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>

#include "platform/core/Vector.h"

namespace platform {

// The game's one global random source: xorshift128 seeded by a splitmix of the seed, with fixed
// mappings to floats and ranges, so a saved seed rebuilds the same draws on every machine.
//   Value()           uniform in [0, 1], both ends possible: (next >> 9) / (2^23 - 1)
//   Range(int a, b)   a + next % (b - a), top excluded; a when b <= a
//   Range(float a, b) a + (b - a) * Value()
// Tests may script the coming Value() and Range(int) results; scripted results are used first.
class Random {
public:
    static void InitState(int32_t seed);
    static float Value();
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    static Vector2 InsideUnitCircle();

    static void ScriptValues(std::initializer_list<float> values);
    static void ScriptRanges(std::initializer_list<int> values);
    static void ClearScript();
    static size_t ScriptedValuesLeft();

private:
    static uint32_t Next();
};

}  // namespace platform
