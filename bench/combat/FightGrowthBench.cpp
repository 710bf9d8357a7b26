// How the cost of a frame grows with the size of a fight. Heroes of the shipped hero line up against
// copies of the first stage's first wave; every combatant's hit points are raised so far that nobody
// falls, and the fight runs a fixed 20 simulated seconds of 60 frames each. Reports the wall-clock
// cost per combatant per frame. bench/combat/callgrind_growth.sh runs the same cases under callgrind
// (FIGHT_GROWTH_ITERATIONS=1) and turns the instruction count of RunFightFrames into instructions per
// combatant per frame. Heap allocations made during the frames are counted too.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "allocation/HeapCount.h"
#include "platform/core/Log.h"
#include "support/ShippedFight.h"

using game::test::FightDriver;
using game::test::HeapAllocations;
using game::test::ShippedFight;
using game::test::ShippedFightData;

namespace {

constexpr int FramesPerSecond = 60;
constexpr float FrameTime = 1.0f / FramesPerSecond;
constexpr int Frames = FramesPerSecond * 20;

int Iterations() {
    const char* text = std::getenv("FIGHT_GROWTH_ITERATIONS");
    return text ? std::max(1, std::atoi(text)) : 0;
}

}  // namespace

// Kept out of line and named so that callgrind can count its instructions alone. The harness's
// records are dropped once a simulated second, as a battle lets go of what it hands on.
[[gnu::noinline]] void RunFightFrames(ShippedFight& world, int frames) {
    FightDriver& fight = world.driver();
    for (int i = 0; i < frames && !fight.IsOver(); ++i) {
        fight.Frame(FrameTime);
        if (i % FramesPerSecond == 0) world.battle().DropRecords();
    }
}

static void BM_UnwinnableFight(benchmark::State& state) {
    platform::Logger::SetEnabled(false);
    const ShippedFightData& data = ShippedFightData::Get(GAME_DATA_DIR);
    const int heroes = static_cast<int>(state.range(0));
    const int monsters = static_cast<int>(state.range(1));
    double wall = 0;
    double attacks = 0;
    double skillCasts = 0;
    double allocations = 0;
    int seed = 1;
    for (auto _ : state) {
        ShippedFight world(data, seed++);
        world.AddSides(heroes, monsters, true);
        FightDriver& fight = world.driver();
        fight.Start();
        const long allocationsBefore = HeapAllocations();
        const auto start = std::chrono::steady_clock::now();
        RunFightFrames(world, Frames);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        allocations += static_cast<double>(HeapAllocations() - allocationsBefore);
        if (fight.IsOver()) state.SkipWithError("a side fell before 20 simulated seconds");
        state.SetIterationTime(took.count());
        wall += took.count();
        const FightDriver::Result result = fight.Summary();
        attacks += result.attacks;
        skillCasts += result.skillCasts;
    }
    const double iterations = static_cast<double>(state.iterations());
    const double combatantFrames = iterations * Frames * (heroes + monsters);
    state.counters["ns_per_combatant_frame"] = wall * 1e9 / combatantFrames;
    state.counters["attacks"] = attacks / iterations;
    state.counters["skill_casts"] = skillCasts / iterations;
    state.counters["allocs_per_frame"] = allocations / (iterations * Frames);
    state.counters["us_per_frame"] = wall * 1e6 / (iterations * Frames);
}

static void GrowthCases(benchmark::internal::Benchmark* bench) {
    bench->ArgNames({"heroes", "monsters"});
    for (auto [heroes, monsters] : {std::pair{1, 1}, {5, 5}, {25, 25}, {100, 100}, {1, 199}})
        bench->Args({heroes, monsters});
    if (const int iterations = Iterations()) bench->Iterations(iterations);
}
BENCHMARK(BM_UnwinnableFight)->Apply(GrowthCases)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
