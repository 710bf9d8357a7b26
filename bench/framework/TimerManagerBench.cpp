// Cost of one timer-service pump per live timer. Interval timers that rarely fire are the common
// case in a battle (attack schedules, cooldowns, buff countdowns).
#include <benchmark/benchmark.h>

#include "framework/core/TimerManager.h"
#include "platform/core/Time.h"

using game::TimerManager;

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
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["ns_per_timer"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * count, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    TimerManager::ResetInstance();
}
BENCHMARK(BM_TimerManagerUpdate)->Arg(10)->Arg(1000)->Arg(100000);

BENCHMARK_MAIN();
