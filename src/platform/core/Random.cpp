/*
 * Draws numbers from a xorshift128 state that SplitMix64 fills, so an equal seed and stream repeat
 * the same sequence. The static functions share one generator and two queues of scripted results;
 * a queued result goes out first and leaves the generator where it was. Float ranges and circle
 * points draw through `Value`, so they use up scripted values too.
 */
#include "platform/core/Random.h"

#include <cmath>

#include "platform/core/ServiceRegistry.h"

namespace platform {
namespace {

uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

struct Shared {
    RandomGenerator generator;
    std::deque<float> values;
    std::deque<int> ranges;
};
Shared& Global() { return ServiceRegistry::FindOrMake<Shared>(); }

}  // namespace

RandomGenerator::RandomGenerator(int32_t seed, uint32_t stream) {
    // The cast through uint32_t keeps a negative seed out of the stream's half: seed -1 with
    // stream 0 gives 0x00000000FFFFFFFF.
    uint64_t x = static_cast<uint64_t>(static_cast<uint32_t>(seed)) | (static_cast<uint64_t>(stream) << 32);
    uint64_t a = SplitMix(x), b = SplitMix(x);
    s_[0] = static_cast<uint32_t>(a);
    s_[1] = static_cast<uint32_t>(a >> 32);
    s_[2] = static_cast<uint32_t>(b);
    s_[3] = static_cast<uint32_t>(b >> 32) | 1u;  // never all zero
}

uint32_t RandomGenerator::Next() {
    uint32_t t = s_[0] ^ (s_[0] << 11);
    s_[0] = s_[1];
    s_[1] = s_[2];
    s_[2] = s_[3];
    s_[3] = s_[3] ^ (s_[3] >> 19) ^ t ^ (t >> 8);
    return s_[3];
}

// The top 23 bits, 0 to 8388607, fit a float exactly, so the result runs from 0 to 1, both ends
// included.
float RandomGenerator::Value() { return static_cast<float>(Next() >> 9) / 8388607.0f; }

int RandomGenerator::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Subtracted in 64 bits because the distance can exceed int: -2147483648 to 2147483647 spans
    // 4294967295.
    uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<int64_t>(Next() % span));
}

float RandomGenerator::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

void Random::InitState(int32_t seed) { Global().generator = RandomGenerator(seed); }

void Random::Reset() { Global() = Shared{}; }

float Random::Value() {
    auto& values = Global().values;
    if (!values.empty()) {
        float v = values.front();
        values.pop_front();
        return v;
    }
    return Global().generator.Value();
}

int Random::Range(int minInclusive, int maxExclusive) {
    auto& ranges = Global().ranges;
    if (!ranges.empty()) {
        // Handed out as queued, whatever bounds the caller gave.
        int v = ranges.front();
        ranges.pop_front();
        return v;
    }
    return Global().generator.Range(minInclusive, maxExclusive);
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

Vector2 Random::InsideUnitCircle() {
    float angle = Value() * 6.2831853f;
    // The square root spreads points evenly by area: a value of 0.25 gives radius 0.5, which
    // encloses a quarter of the disc.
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
