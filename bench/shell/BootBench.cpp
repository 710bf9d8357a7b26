// Boot time: from loading the first scene to the first frame that shows the story screen, at 60
// frames per second as fast as they can be stepped. The network time query fails at once (a
// closed local port), so no network wait is counted.
#include <benchmark/benchmark.h>

#include "platform/core/Log.h"
#include "support/BootFixture.h"

namespace {
void BM_BootToStoryScreen(benchmark::State& state) {
    platform::Logger::SetEnabled(false);
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto boot = std::make_unique<shelltest::Boot>();
        state.ResumeTiming();
        frames = boot->RunToStoryScreen(1.0f / 60);
        state.PauseTiming();
        if (frames < 0) state.SkipWithError("the story screen was not reached");
        boot.reset();
        platform::Logger::SetEnabled(false);
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_BootToStoryScreen)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
