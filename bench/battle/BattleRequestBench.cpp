// The real battle from request to settlement, headless and as fast as possible: the stage
// controller's path into the battle scene, two waves of combat 104 fought by the hero at level
// 30 (attack ticks, automatic skills, reactions, effects, texts and bars), the win settled, and
// the way home to the main scene. Reports simulated seconds per wall-clock second.
#include <benchmark/benchmark.h>

#include <functional>

#include "support/BattleFlowWorld.h"
#include "framework/core/TimerManager.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/MainLoop.h"

namespace {

constexpr int TwoWaveCombat = 104;
// Frames of the command processor's own fixed step: the longest frame that applies every step alone.
constexpr float FrameTime = 1.0f / 15;

void ResetWorld() {
    platform::MainLoop::ResetWorld();
    game::TimerManager::ResetInstance();
    platform::Time::Reset();
}

void BM_BattleRequestToSettlement(benchmark::State& state) {
    platform::Logger::SetEnabled(false);
    ResetWorld();
    game::test::BattleRun run;
    run.Begin();
    double simulated = 0;
    int64_t battles = 0;
    for (auto _ : state) {
        run.SetHero(30);
        run.StartStageBattle(TwoWaveCombat);
        int frames = 0;
        auto step = [&](const std::function<bool()>& done) {
            while (!done() && frames < 100000) {
                run.Step(FrameTime);
                ++frames;
            }
        };
        step([&] { return run.Stage() && run.Stage()->Phase() == game::BattlePhase::Settled; });
        run.combat->EndBattle();
        step([&] { return run.host->scene == "MainScene" && !run.Stage(); });
        simulated += frames * static_cast<double>(FrameTime);
        ++battles;
    }
    state.counters["simulated_s_per_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
    state.counters["simulated_s_per_battle"] = simulated / static_cast<double>(battles);
    state.counters["wins"] = static_cast<double>(run.host->stageWins);
    run.End();
    ResetWorld();
}
BENCHMARK(BM_BattleRequestToSettlement)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
