// How the cost of a frame grows with the size of a fight. Heroes of the shipped hero line up against
// copies of the first stage's first wave (rows:0) or against every monster row in turn (rows:1: all
// elements, shields and monster skills); every combatant's hit points are raised so far that nobody
// falls, and the fight runs a fixed 20 simulated seconds of 60 frames each, after 10 s that settle
// it. Reports the wall-clock cost per combatant per frame. With skills:0 nobody has skills, so the
// difference to the same case with skills:1 is what the casts cost. bench/combat/callgrind_growth.sh
// runs the cases under callgrind (FIGHT_GROWTH_ITERATIONS=1) and turns the instruction count of
// RunFightFrames into instructions per combatant per frame, per hit and per skill cast. A hit is one
// damage a combatant takes, as its took-damage event counts it. Heap allocations made during the
// frames are counted too. The battle's skill effects despawn by themselves once played
// and wait in its pool for the next play; the harness's store keeps an effect until it is stopped,
// so the benchmark gives back every skill effect a second or two after it began (longer than any
// cast's phases), and the store plays the next one of that effect on its object.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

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

// A fight, the skill effects it played in the last simulated second, and the wall time and heap
// allocations of its counted frames.
struct BenchFight {
    ShippedFight& world;
    std::vector<int> recentEffects;
    std::chrono::duration<double> took{};
    long allocations = 0;
};

// The damages the combatants of both sides have taken so far.
long HitsTaken(ShippedFight& world) {
    long hits = 0;
    for (auto* side : {&world.battle().left, &world.battle().right})
        for (const auto& combatant : *side) hits += combatant.tookDamageEvents;
    return hits;
}

void FramesOf(FightDriver& fight, int frames) {
    for (int i = 0; i < frames && !fight.IsOver(); ++i) fight.Frame(FrameTime);
}

// Kept out of line and named so that callgrind counts the frames of each alone: the first seconds of
// a fight warm it up (pools, first casts) and are left out of the count.
[[gnu::noinline]] void SettleFightFrames(FightDriver& fight, int frames) { FramesOf(fight, frames); }
[[gnu::noinline]] void RunFightFrames(FightDriver& fight, int frames) { FramesOf(fight, frames); }

// Between two simulated seconds: the skill effects of the second before are given back and the
// harness's records dropped, as a battle lets go of what it hands on.
void EndSecond(BenchFight& bench) {
    auto& effects = *bench.world.battle().skillFx;
    for (int instanceId : bench.recentEffects) effects.StopFx(instanceId);
    bench.recentEffects.clear();
    for (const auto& played : effects.played) bench.recentEffects.push_back(played.instanceId);
    bench.world.battle().DropRecords();
}

// `frames` frames a simulated second at a time, the harness's work between them left out of every count.
void Seconds(BenchFight& bench, int frames, bool counted) {
    FightDriver& fight = bench.world.driver();
    for (int done = 0; done < frames && !fight.IsOver(); done += FramesPerSecond) {
        EndSecond(bench);
        const int second = std::min(FramesPerSecond, frames - done);
        if (!counted) {
            SettleFightFrames(fight, second);
            continue;
        }
        const long allocationsBefore = HeapAllocations();
        const auto start = std::chrono::steady_clock::now();
        RunFightFrames(fight, second);
        bench.took += std::chrono::steady_clock::now() - start;
        bench.allocations += HeapAllocations() - allocationsBefore;
    }
}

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
    double hits = 0;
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
        BenchFight bench{world, {}};
        bench.recentEffects.reserve(256);
        Seconds(bench, SettlingFrames, false);
        const int castsBefore = fight.Summary().skillCasts;
        const long hitsBefore = HitsTaken(world);
        Seconds(bench, Frames, true);
        hits += static_cast<double>(HitsTaken(world) - hitsBefore);
        allocations += static_cast<double>(bench.allocations);
        if (fight.IsOver()) state.SkipWithError("a side fell before 20 simulated seconds");
        state.SetIterationTime(bench.took.count());
        wall += bench.took.count();
        const FightDriver::Result result = fight.Summary();
        attacks += result.attacks;
        skillCasts += result.skillCasts - castsBefore;
    }
    const double iterations = static_cast<double>(state.iterations());
    const double combatantFrames = iterations * Frames * (heroes + monsters);
    state.counters["ns_per_combatant_frame"] = wall * 1e9 / combatantFrames;
    state.counters["attacks"] = attacks / iterations;
    state.counters["skill_casts"] = skillCasts / iterations;
    state.counters["hits"] = hits / iterations;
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
