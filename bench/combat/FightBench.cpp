// A whole fight on the combat model run as fast as possible: the shipped hero at the first
// stage's level against that stage's first wave, on 60 frames per simulated second. Reports how
// many simulated seconds pass per wall-clock second and the wall-clock cost of one frame; the
// building of each fight is left out of the time.
#include <benchmark/benchmark.h>

#include <chrono>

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

constexpr float FrameTime = 1.0f / 60;
constexpr int MaxFrames = 60 * 600;

void ResetWorld() {
    platform::MainLoop::ResetWorld();
    game::TimerManager::ResetInstance();
    game::BuffManager::ResetInstance();
    platform::Time::Reset();
}

}  // namespace

static void BM_ShippedFight(benchmark::State& state) {
    platform::Logger::SetEnabled(false);
    const ShippedFightData& data = ShippedFightData::Get(GAME_DATA_DIR);
    double simulated = 0;
    double wall = 0;
    double frames = 0;
    int seed = 1;
    for (auto _ : state) {
        ResetWorld();
        game::ConfigManager::Instance().SetTables(data.tables);
        platform::Random::InitState(seed++);
        auto battle = BattleHarness::Install();
        {
            FightDriver fight(*battle);
            fight.AddHero(1, data.FirstStageRequireLv(), 0);
            fight.AddWave(data.FirstStageFirstWave());
            const auto start = std::chrono::steady_clock::now();
            const FightDriver::Result result = fight.Run(MaxFrames, FrameTime);
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            if (!result.finished) state.SkipWithError("the fight did not end");
            state.SetIterationTime(took.count());
            wall += took.count();
            simulated += result.simulatedSeconds;
            frames += result.frames;
        }
        BattleHarness::Uninstall();
    }
    ResetWorld();
    state.counters["sim_s_per_wall_s"] = simulated / wall;
    state.counters["us_per_frame"] = wall * 1e6 / frames;
    state.counters["frames_per_fight"] = frames / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ShippedFight)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
