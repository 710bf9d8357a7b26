/*
 * Checks a shuffle and a Gaussian sampler in two ways: scripted draws fix the exact result of a
 * call, and long seeded runs check the spread of many. Scripted ranges feed the shuffle and
 * scripted values the sampler, so a script is queued right before the call that uses it.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <vector>

#include "framework/utils/RandomUtils.h"

using game::RandomUtils;
using platform::Random;

namespace {
class RandomUtilsTest : public ::testing::Test {
protected:
    // The fixed seed gives the statistical tests the same draws on each run, so their tolerances
    // do not fail by chance.
    void SetUp() override { Random::InitState(20240305); }
};
}  // namespace

TEST_F(RandomUtilsTest, ShuffleSwapsEachIndexWithADrawFromTheRest) {
    std::vector<int> list{10, 20, 30, 40};
    Random::ScriptRanges({3, 1, 3, 3});  // i=0 <-> 3, i=1 stays, i=2 <-> 3, i=3 stays
    RandomUtils::Shuffle(list);
    EXPECT_EQ(list, (std::vector<int>{40, 20, 10, 30}));

    std::array<char, 3> array{'a', 'b', 'c'};
    Random::ScriptRanges({2, 2, 2});  // abc -> cba -> cab
    RandomUtils::Shuffle(array);
    EXPECT_EQ(array, (std::array<char, 3>{'c', 'a', 'b'}));
}

TEST_F(RandomUtilsTest, ShuffleIsFairEnoughAtTheEdges) {
    std::vector<int> single{7};
    RandomUtils::Shuffle(single);
    EXPECT_EQ(single, std::vector<int>{7});
    std::vector<int> empty;
    RandomUtils::Shuffle(empty);

    int swapped = 0;
    std::set<int> firsts;
    for (int run = 0; run < 2000; ++run) {
        std::vector<int> pair{1, 2};
        RandomUtils::Shuffle(pair);
        swapped += pair[0] == 2;
        int items[5] = {0, 1, 2, 3, 4};
        RandomUtils::Shuffle(items);
        firsts.insert(items[0]);
    }
    // A fair swap over 2000 runs has a standard deviation of about 22, so the tolerance is more
    // than four of them.
    EXPECT_NEAR(swapped, 1000, 100);
    EXPECT_EQ(firsts.size(), 5u);  // the last element too can come first
}

TEST_F(RandomUtilsTest, GaussianFollowsThePolarMethod) {
    // (1, 0.5) maps to u = 1, w = 0: s = 1 is refused; (0.5, 0.5) gives s = 0 and is refused too.
    Random::ScriptValues({1.0f, 0.5f, 0.5f, 0.5f, 0.75f, 0.5f});
    // The third pair is accepted: 0.75 maps to u = 0.5 and 0.5 to w = 0, so s = 0.25 and the
    // result is about 1.665.
    const float expected = 0.5f * std::sqrt(-2 * std::log(0.25f) / 0.25f);
    EXPECT_FLOAT_EQ(RandomUtils::NextGaussian(), expected);
    // No value left over means that both refused pairs were really drawn.
    EXPECT_EQ(Random::ScriptedValuesLeft(), 0u);

    Random::ScriptValues({0.75f, 0.5f});
    EXPECT_FLOAT_EQ(RandomUtils::NextGaussian(10, 2), 10 + 2 * expected);

    // The first sample (12 + 2 * 1.665) lies above 13 and is drawn again; the mirror one fits.
    Random::ScriptValues({0.75f, 0.5f, 0.25f, 0.5f});
    EXPECT_FLOAT_EQ(RandomUtils::NextGaussian(12, 2, 8, 13), 12 - 2 * expected);
}

TEST_F(RandomUtilsTest, GaussianSamplesHaveUnitSpread) {
    double sum = 0, squares = 0;
    constexpr int kSamples = 20000;
    for (int i = 0; i < kSamples; ++i) {
        const double x = RandomUtils::NextGaussian();
        sum += x;
        squares += x * x;
    }
    // With 20000 samples the mean strays by about 0.007 and the mean square by about 0.01, well
    // inside 0.05.
    EXPECT_NEAR(sum / kSamples, 0, 0.05);
    EXPECT_NEAR(squares / kSamples, 1, 0.05);
}
