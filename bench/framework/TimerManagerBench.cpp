// Cost of one timer-service pump per live timer. Interval timers that rarely fire are the common
// case in a battle (attack schedules, cooldowns, buff countdowns); one-shot timers that come and go
// every frame (combat delays, reaction ticks, buff ends) exercise the removal step.
#include <benchmark/benchmark.h>

#include <functional>
#include <random>
#include <vector>

#include "framework/core/TimerManager.h"
#include "platform/core/Time.h"

using game::TimerManager;

namespace {

// A power of two, so that accumulated frame times stay exact and one-shots end on their frame.
constexpr float FrameTime = 1.0f / 64;

void ReportPerTimer(benchmark::State& state, int count) {
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["ns_per_timer"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * count, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

static void BM_TimerManagerUpdate(benchmark::State& state) {
    TimerManager::ResetInstance();
    platform::Time::Reset();
    auto& timers = TimerManager::Instance();
    int fired = 0;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) timers.AddTimer(0.5f + static_cast<float>(i % 100) * 0.01f, [&fired] { ++fired; });
    for (auto _ : state) {
        platform::Time::BeginFrame(1.0f / 60);
        timers.Update();
    }
    benchmark::DoNotOptimize(fired);
    ReportPerTimer(state, count);
    TimerManager::ResetInstance();
}
BENCHMARK(BM_TimerManagerUpdate)->Arg(10)->Arg(1000)->Arg(100000)->Arg(1000000);

// `count` live one-shot timers; each one that ends starts a new one with a lifetime drawn at random
// from 1 to 2 * count / PerFrame - 1 frames, so the number of live timers stays the same and on
// average `PerFrame` of them end in every frame, spread over the whole list. The first timers' times
// left are drawn the way they stand in a long run (a time left of r frames weighs as the chance of a
// lifetime of r frames or more), so the average holds from the first frame.
static void BM_TimerManagerOneShotChurn(benchmark::State& state) {
    constexpr int PerFrame = 10;
    TimerManager::ResetInstance();
    platform::Time::Reset();
    auto& timers = TimerManager::Instance();
    const int count = static_cast<int>(state.range(0));
    std::mt19937 random(1);
    const int longest = 2 * count / PerFrame - 1;
    std::uniform_int_distribution<int> lifetime(1, longest);
    std::vector<double> leftWeights;
    for (int left = 1; left <= longest; ++left) leftWeights.push_back(longest + 1 - left);
    std::discrete_distribution<int> timeLeft(leftWeights.begin(), leftWeights.end());
    int ended = 0;
    std::function<void()> renew = [&] {
        ++ended;
        timers.Once(static_cast<float>(lifetime(random)) * FrameTime, renew);
    };
    for (int i = 0; i < count; ++i) timers.Once(static_cast<float>(timeLeft(random) + 1) * FrameTime, renew);
    for (auto _ : state) {
        platform::Time::BeginFrame(FrameTime);
        timers.Update();
    }
    ReportPerTimer(state, count);
    state.counters["ends_per_frame"] = static_cast<double>(ended) / static_cast<double>(state.iterations());
    TimerManager::ResetInstance();
}
BENCHMARK(BM_TimerManagerOneShotChurn)->Arg(1000)->Arg(100000);

BENCHMARK_MAIN();
