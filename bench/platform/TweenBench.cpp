#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/core/Time.h"
#include "platform/scene/MainLoop.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/Tweens.h"

using namespace platform;

// TWEEN_FRAMES fixes the frames each benchmark runs, so that an instruction count over them (under
// callgrind) divides into a count per frame.
static void Frames(benchmark::internal::Benchmark* bench) {
    if (const char* text = std::getenv("TWEEN_FRAMES")) bench->Iterations(std::max(1, std::atoi(text)));
}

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
BENCHMARK(BM_TweenFrame)->Arg(10000)->Apply(Frames);

// One frame of `range(0)` sequences built like a skill cast's phases (a callback, a wait, a
// callback, a wait, a callback), each built again on its renewed self once it has ended, so most
// of a sequence's frames only wait for its next callback. Starts are spread over a cast's length.
static void BM_CastSequenceFrame(benchmark::State& state) {
    MainLoop::ResetWorld();
    Time::Reset();
    const int count = static_cast<int>(state.range(0));
    int64_t calls = 0;
    const auto build = [&calls](Sequence& cast, float lead) {
        cast.AppendInterval(lead)
            .AppendCallback([&calls] { ++calls; })
            .AppendInterval(0.5f)
            .AppendCallback([&calls] { ++calls; })
            .AppendInterval(0.25f)
            .AppendCallback([&calls] { ++calls; });
    };
    std::vector<std::shared_ptr<Sequence>> casts;
    for (int i = 0; i < count; ++i) {
        casts.push_back(Tweens::Sequence());
        build(*casts.back(), 0.75f * static_cast<float>(i) / static_cast<float>(count));
    }
    for (auto _ : state) {
        Time::BeginFrame(1.0f / 60);
        TweenEngine::Update(Time::DeltaTime(), Time::UnscaledDeltaTime());
        for (const auto& cast : casts)
            if (cast->CanRenew()) {
                cast->Renew();
                build(*cast, 0);
            }
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["callbacks_per_frame"] =
        benchmark::Counter(static_cast<double>(calls) / static_cast<double>(state.iterations()));
    MainLoop::ResetWorld();
}
BENCHMARK(BM_CastSequenceFrame)->Arg(100)->Apply(Frames);
