#include <benchmark/benchmark.h>

#include <vector>

#include "platform/core/Time.h"
#include "platform/scene/MainLoop.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/Tweens.h"

using namespace platform;

// One frame of the tween engine with `range(0)` live tweens of local positions, each looping for
// ever so the count stays fixed; the figure per tween is the time per iteration over the count.
static void BM_TweenFrame(benchmark::State& state) {
    MainLoop::ResetWorld();
    Time::Reset();
    const int count = static_cast<int>(state.range(0));
    std::vector<SceneObject*> objects;
    for (int i = 0; i < count; ++i) {
        SceneObject* object = SceneObject::Create("t");
        auto tween = Tweens::LocalMove(object, {1, 2, 3}, 1);
        tween->SetLoops(Tween::kInfiniteLoops, LoopType::Yoyo);
        objects.push_back(object);
    }
    Time::BeginFrame(1.0f / 60);
    for (auto _ : state) {
        Time::BeginFrame(1.0f / 60);
        TweenEngine::Update(Time::DeltaTime(), Time::UnscaledDeltaTime());
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["ns_per_tween"] =
        benchmark::Counter(static_cast<double>(count) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    MainLoop::ResetWorld();
}
BENCHMARK(BM_TweenFrame)->Arg(10000);
