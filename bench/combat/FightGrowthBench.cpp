// How the cost of a frame grows with the size of a fight. Heroes of the shipped hero line up against
// copies of the first stage's first wave; every combatant's hit points are raised so far that nobody
// falls, and the fight runs a fixed 20 simulated seconds of 60 frames each. Reports the wall-clock
// cost per combatant per frame. bench/combat/callgrind_growth.sh runs the same cases under callgrind
// (FIGHT_GROWTH_ITERATIONS=1) and turns the instruction count of RunFightFrames into instructions per
// combatant per frame. Heap allocations made during the frames are counted too.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>

#include "combat/Health.h"
#include "combat/attr/AvatarBaseVo.h"
#include "combat/attr/CombatUnitVo.h"
#include "combat/buff/BuffManager.h"
#include "config/ConfigManager.h"
#include "framework/core/TimerManager.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/scene/MainLoop.h"
#include "support/FightDriver.h"

using game::test::BattleHarness;
using game::test::FightDriver;
using game::test::ShippedFightData;

namespace {

std::atomic<long> g_allocations{0};

}  // namespace

// Every allocation of the program passes here; only the frames' ones are looked at.
void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* block = std::malloc(size ? size : 1)) return block;
    throw std::bad_alloc();
}
// GCC takes the free of a block that came from this operator new for a mismatch.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
#pragma GCC diagnostic pop

namespace {

constexpr float FrameTime = 1.0f / 60;
constexpr int Frames = 60 * 20;
// Exact in a float, so every hit still changes the value; far more than 20 seconds of any side's damage.
constexpr int UnwinnableHitPoints = 10'000'000;

void ResetWorld() {
    platform::MainLoop::ResetWorld();
    game::TimerManager::ResetInstance();
    game::BuffManager::ResetInstance();
    platform::Time::Reset();
}

void MakeUnwinnable(BattleHarness::Combatant& combatant) {
    combatant.record->AvatarBaseVo->MaxHealth = UnwinnableHitPoints;
    combatant.record->Health = combatant.record->MaxHealth();
    combatant.health->InitHealth(static_cast<float>(combatant.record->MaxHealth()),
                                 static_cast<float>(combatant.record->Health));
}

void AddSides(FightDriver& fight, BattleHarness& battle, const ShippedFightData& data, int heroes,
              int monsters) {
    for (int seat = 0; seat < heroes; ++seat) fight.AddHero(1, data.FirstStageRequireLv(), seat);
    const auto wave = data.FirstStageFirstWave();
    std::vector<ShippedFightData::WaveMember> line;
    for (int seat = 0; seat < monsters; ++seat) {
        auto member = wave[static_cast<size_t>(seat) % wave.size()];
        member.seat = seat;
        line.push_back(member);
    }
    fight.AddWave(line);
    for (auto* side : {&battle.left, &battle.right})
        for (auto& combatant : *side) MakeUnwinnable(combatant);
}

int Iterations() {
    const char* text = std::getenv("FIGHT_GROWTH_ITERATIONS");
    return text ? std::max(1, std::atoi(text)) : 0;
}

}  // namespace

// Kept out of line and named so that callgrind can count its instructions alone.
[[gnu::noinline]] void RunFightFrames(FightDriver& fight, int frames) {
    for (int i = 0; i < frames && !fight.IsOver(); ++i) fight.Frame(FrameTime);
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
        ResetWorld();
        game::ConfigManager::Instance().SetTables(data.tables);
        platform::Random::InitState(seed++);
        auto battle = BattleHarness::Install();
        {
            FightDriver fight(*battle);
            AddSides(fight, *battle, data, heroes, monsters);
            fight.Start();
            const long allocationsBefore = g_allocations.load();
            const auto start = std::chrono::steady_clock::now();
            RunFightFrames(fight, Frames);
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            allocations += static_cast<double>(g_allocations.load() - allocationsBefore);
            if (fight.IsOver()) state.SkipWithError("a side fell before 20 simulated seconds");
            state.SetIterationTime(took.count());
            wall += took.count();
            const FightDriver::Result result = fight.Summary();
            attacks += result.attacks;
            skillCasts += result.skillCasts;
        }
        BattleHarness::Uninstall();
    }
    ResetWorld();
    const double combatantFrames = static_cast<double>(state.iterations()) * Frames * (heroes + monsters);
    state.counters["ns_per_combatant_frame"] = wall * 1e9 / combatantFrames;
    state.counters["attacks"] = attacks / static_cast<double>(state.iterations());
    state.counters["skill_casts"] = skillCasts / static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = allocations / (static_cast<double>(state.iterations()) * Frames);
    state.counters["us_per_frame"] = wall * 1e6 / (static_cast<double>(state.iterations()) * Frames);
}

static void GrowthCases(benchmark::internal::Benchmark* bench) {
    bench->ArgNames({"heroes", "monsters"});
    for (auto [heroes, monsters] : {std::pair{1, 1}, {5, 5}, {25, 25}, {100, 100}, {1, 199}})
        bench->Args({heroes, monsters});
    if (const int iterations = Iterations()) bench->Iterations(iterations);
}
BENCHMARK(BM_UnwinnableFight)->Apply(GrowthCases)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
