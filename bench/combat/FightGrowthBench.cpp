// How the cost of a frame grows with the size of a fight. Heroes of the shipped hero line up against
// copies of the first stage's first wave (rows:0) or against every monster row in turn (rows:1: all
// elements, shields and monster skills); every combatant's hit points are raised so far that nobody
// falls, and the fight runs a fixed 20 simulated seconds of 60 frames each, after 10 s that settle
// it. Reports the wall-clock cost per combatant per frame. With skills:0 nobody has skills, so the
// difference to the same case with skills:1 is what the casts cost. bench/combat/callgrind_growth.sh
// runs the cases under callgrind (FIGHT_GROWTH_ITERATIONS=1) and turns the instruction count of
// RunFightFrames into instructions per combatant per frame and per skill cast. Heap allocations made
// during the frames are counted too.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "allocation/HeapCount.h"
#include "combat/attr/CombatUnitVo.h"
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
constexpr int SettlingFrames = FramesPerSecond * 10;

int Iterations() {
    const char* text = std::getenv("FIGHT_GROWTH_ITERATIONS");
    return text ? std::max(1, std::atoi(text)) : 0;
}

}  // namespace

// Kept out of line and named so that callgrind can count its instructions alone. The harness's
// records are dropped once a simulated second, as a battle lets go of what it hands on.
void StepFight(ShippedFight& world, int frames) {
    FightDriver& fight = world.driver();
    for (int i = 0; i < frames && !fight.IsOver(); ++i) {
        fight.Frame(FrameTime);
        if (i % FramesPerSecond == 0) world.battle().DropRecords();
    }
}

// The first seconds of a fight warm it up (pools, first casts), left out of the count.
[[gnu::noinline]] void SettleFight(ShippedFight& world, int frames) { StepFight(world, frames); }
[[gnu::noinline]] void RunFightFrames(ShippedFight& world, int frames) { StepFight(world, frames); }

static void BM_UnwinnableFight(benchmark::State& state) {
    platform::Logger::SetEnabled(false);
    const ShippedFightData& data = ShippedFightData::Get(GAME_DATA_DIR);
    const int heroes = static_cast<int>(state.range(0));
    const int monsters = static_cast<int>(state.range(1));
    const auto lineup = state.range(2) ? ShippedFight::Lineup::AllRows : ShippedFight::Lineup::FirstWave;
    const bool skills = state.range(3) != 0;
    double wall = 0;
    double attacks = 0;
    double skillCasts = 0;
    double allocations = 0;
    int seed = 1;
    for (auto _ : state) {
        ShippedFight world(data, seed++);
        world.AddSides(heroes, monsters, true, lineup);
        FightDriver& fight = world.driver();
        if (!skills)
            for (auto* side : {&world.battle().left, &world.battle().right})
                for (auto& combatant : *side) combatant.record->SkillVos.clear();
        fight.Start();
        SettleFight(world, SettlingFrames);
        const int castsBefore = fight.Summary().skillCasts;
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
        skillCasts += result.skillCasts - castsBefore;
    }
    const double iterations = static_cast<double>(state.iterations());
    const double combatantFrames = iterations * Frames * (heroes + monsters);
    state.counters["ns_per_combatant_frame"] = wall * 1e9 / combatantFrames;
    state.counters["attacks"] = attacks / iterations;
    state.counters["skill_casts"] = skillCasts / iterations;
    state.counters["allocs_per_frame"] = allocations / (iterations * Frames);
    if (skillCasts > 0) state.counters["allocs_per_cast"] = allocations / skillCasts;
    state.counters["us_per_frame"] = wall * 1e6 / (iterations * Frames);
}

static void GrowthCases(benchmark::internal::Benchmark* bench) {
    bench->ArgNames({"heroes", "monsters", "rows", "skills"});
    for (auto [heroes, monsters] : {std::pair{1, 1}, {5, 5}, {25, 25}, {100, 100}, {1, 199}})
        bench->Args({heroes, monsters, 0, 1});
    for (int rows : {0, 1}) bench->Args({5, 5, rows, 0});
    for (auto [heroes, monsters] : {std::pair{5, 5}, {25, 25}, {100, 100}}) bench->Args({heroes, monsters, 1, 1});
    if (const int iterations = Iterations()) bench->Iterations(iterations);
}
BENCHMARK(BM_UnwinnableFight)->Apply(GrowthCases)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
