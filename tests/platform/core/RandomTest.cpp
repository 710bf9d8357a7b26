/*
 * Checks the shared random source and the separate generators: equal seeds give equal draws,
 * scripted values go before drawn ones, and Reset returns to the starting state. The shared source
 * is one state behind static calls, so a test first seeds it, clears its script or resets it, and
 * the order of draws matters.
 */
#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <vector>

using platform::Random;

TEST(Random, SameSeedSameDrawsAndRangesStayInBounds) {
    auto draw = [] {
        std::vector<float> out;
        for (int i = 0; i < 200; ++i) {
            out.push_back(Random::Value());
            out.push_back(static_cast<float>(Random::Range(3, 9)));
        }
        return out;
    };
    Random::InitState(42);
    auto first = draw();
    Random::InitState(42);
    EXPECT_EQ(first, draw());
    // Values stand at even places and ranges at odd ones. Value may give 1 itself, while an
    // integer Range leaves out its upper end: 3 to 8 here.
    for (size_t i = 0; i < first.size(); i += 2) {
        EXPECT_GE(first[i], 0.0f);
        EXPECT_LE(first[i], 1.0f);
        EXPECT_GE(first[i + 1], 3.0f);
        EXPECT_LT(first[i + 1], 9.0f);
    }
    Random::InitState(43);
    EXPECT_NE(first, draw());
    EXPECT_EQ(Random::Range(5, 5), 5);
}

TEST(Random, ScriptedDrawsComeFirstInOrder) {
    Random::ClearScript();
    Random::ScriptValues({0.25f, 1.0f});
    // Values and ranges are scripted in separate queues, so the Range between the two Value calls
    // does not use up the 1.0.
    Random::ScriptRanges({7});
    EXPECT_EQ(Random::Value(), 0.25f);
    EXPECT_EQ(Random::Range(0, 100), 7);
    EXPECT_EQ(Random::Value(), 1.0f);
    EXPECT_EQ(Random::ScriptedValuesLeft(), 0u);
}

TEST(RandomGenerator, StreamZeroIsTheSharedSequenceAndLeavesTheSharedSourceAlone) {
    Random::ClearScript();
    Random::InitState(99);
    std::vector<float> shared;
    for (int i = 0; i < 50; ++i) shared.push_back(Random::Value());

    Random::InitState(5);
    const float nextShared = [] {
        Random::InitState(5);
        return Random::Value();
    }();
    // Puts the shared source back at its first draw after seed 5. Had the local generator drawn
    // from it, the Value after the loop would no longer equal nextShared.
    Random::InitState(5);
    platform::RandomGenerator local(99);
    std::vector<float> drawn;
    for (int i = 0; i < 50; ++i) drawn.push_back(local.Value());
    EXPECT_EQ(drawn, shared);
    EXPECT_EQ(Random::Value(), nextShared);

    platform::RandomGenerator other(99, 1);
    std::vector<float> otherDrawn;
    for (int i = 0; i < 50; ++i) otherDrawn.push_back(other.Value());
    EXPECT_NE(otherDrawn, shared);
}

// A test that runs after others in one process starts from the same shared source as one run
// alone: Reset drops every earlier draw, seed and script.
TEST(Random, ResetGivesTheSourceAFreshProcessStartsWith) {
    Random::Reset();
    std::vector<float> fresh;
    for (int i = 0; i < 20; ++i) fresh.push_back(Random::Value());

    // Leaves a new seed, a used draw and an unused scripted value behind, so Reset has each kind
    // of state to drop.
    Random::InitState(3);
    Random::Range(0, 10);
    Random::ScriptValues({0.5f});
    Random::Reset();
    EXPECT_EQ(Random::ScriptedValuesLeft(), 0u);
    std::vector<float> again;
    for (int i = 0; i < 20; ++i) again.push_back(Random::Value());
    EXPECT_EQ(again, fresh);
    platform::RandomGenerator unseeded;
    EXPECT_EQ(unseeded.Value(), fresh.front());
}
