// Cost of resuming coroutines: a finished task awaited at once, and a next-frame wait resumed by
// the scheduler.
#include <benchmark/benchmark.h>

#include "platform/async/Scheduler.h"
#include "platform/async/Task.h"

using platform::Task;

namespace {
Task<int> Ready(int v) { co_return v; }

Task<int> AwaitReady(int v) { co_return co_await Ready(v); }

Task<void> WaitOneFrame(int& counter) {
    co_await platform::NextFrame();
    ++counter;
}
}  // namespace

static void BM_AwaitFinishedTask(benchmark::State& state) {
    int sum = 0;
    for (auto _ : state) sum += AwaitReady(1).Result();
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_AwaitFinishedTask);

static void BM_ResumeNextFrame(benchmark::State& state) {
    int counter = 0;
    const int batch = 1000;
    for (auto _ : state) {
        for (int i = 0; i < batch; ++i) WaitOneFrame(counter);
        platform::Scheduler::RunDue(0.016f, 0.016f);
    }
    benchmark::DoNotOptimize(counter);
    state.SetItemsProcessed(state.iterations() * batch);
}
BENCHMARK(BM_ResumeNextFrame);
