// A whole fight on the combat model run as fast as possible: the shipped hero at the first
// stage's level against that stage's first wave, on 60 frames per simulated second. Reports how
// many simulated seconds pass per wall-clock second and the wall-clock cost of one frame; the
// building of each fight is left out of the time.
#include <benchmark/benchmark.h>

#include <chrono>

#include "platform/core/Log.h"
#include "support/ShippedFight.h"

using game::test::FightDriver;
using game::test::ShippedFight;
using game::test::ShippedFightData;

namespace {

constexpr float FrameTime = 1.0f / 60;
constexpr int MaxFrames = 60 * 600;

}  // namespace

static void BM_ShippedFight(benchmark::State& state) {
    platform::Logger::SetEnabled(false);
    const ShippedFightData& data = ShippedFightData::Get(GAME_DATA_DIR);
    const int waveSize = static_cast<int>(data.FirstStageFirstWave().size());
    double simulated = 0;
    double wall = 0;
    double frames = 0;
    int seed = 1;
    for (auto _ : state) {
        ShippedFight world(data, seed++);
        world.AddSides(1, waveSize, false);
        const auto start = std::chrono::steady_clock::now();
        const FightDriver::Result result = world.driver().Run(MaxFrames, FrameTime);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        if (!result.finished) state.SkipWithError("the fight did not end");
        state.SetIterationTime(took.count());
        wall += took.count();
        simulated += result.simulatedSeconds;
        frames += result.frames;
    }
    state.counters["sim_s_per_wall_s"] = simulated / wall;
    state.counters["us_per_frame"] = wall * 1e6 / frames;
    state.counters["frames_per_fight"] = frames / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ShippedFight)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
