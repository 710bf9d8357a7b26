#include "platform/core/Random.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {
struct State {
    uint32_t s[4] = {123456789u, 362436069u, 521288629u, 88675123u};
    std::deque<float> values;
    std::deque<int> ranges;
};
State& Global() {
    static State state;
    return state;
}

uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
}  // namespace

void Random::InitState(int32_t seed) {
    uint64_t x = static_cast<uint32_t>(seed);
    auto& s = Global().s;
    uint64_t a = SplitMix(x), b = SplitMix(x);
    s[0] = static_cast<uint32_t>(a);
    s[1] = static_cast<uint32_t>(a >> 32);
    s[2] = static_cast<uint32_t>(b);
    s[3] = static_cast<uint32_t>(b >> 32) | 1u;  // never all zero
}

uint32_t Random::Next() {
    auto& s = Global().s;
    uint32_t t = s[0] ^ (s[0] << 11);
    s[0] = s[1];
    s[1] = s[2];
    s[2] = s[3];
    s[3] = s[3] ^ (s[3] >> 19) ^ t ^ (t >> 8);
    return s[3];
}

float Random::Value() {
    auto& values = Global().values;
    if (!values.empty()) {
        float v = values.front();
        values.pop_front();
        return v;
    }
    return static_cast<float>(Next() >> 9) / 8388607.0f;
}

int Random::Range(int minInclusive, int maxExclusive) {
    auto& ranges = Global().ranges;
    if (!ranges.empty()) {
        int v = ranges.front();
        ranges.pop_front();
        return v;
    }
    if (maxExclusive <= minInclusive) return minInclusive;
    uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<int64_t>(Next() % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

Vector2 Random::InsideUnitCircle() {
    float angle = Value() * 6.2831853f;
    float radius = std::sqrt(Value());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

void Random::ScriptValues(std::initializer_list<float> values) {
    Global().values.insert(Global().values.end(), values);
}
void Random::ScriptRanges(std::initializer_list<int> values) {
    Global().ranges.insert(Global().ranges.end(), values);
}
void Random::ClearScript() {
    Global().values.clear();
    Global().ranges.clear();
}
size_t Random::ScriptedValuesLeft() { return Global().values.size(); }

}  // namespace platform
