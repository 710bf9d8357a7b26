// The real battle from request to settlement, headless and as fast as possible: the stage
// controller's path into the battle scene, two waves of combat 104 fought by the hero at level
// 30 (attack ticks, automatic skills, reactions, effects, texts and bars), the win settled, and
// the way home to the main scene; after a first battle of the run, on frames of 1/15 s (the
// command processor's own step) and of 1/60 s. Reports simulated seconds per wall-clock second.
// bench/battle/callgrind_battle.sh counts the instructions of the first battle (FirstBattle) and
// of a later one (RunBattle) under callgrind (BATTLE_REQUEST_ITERATIONS=1).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "support/BattleFlowWorld.h"
#include "framework/core/TimerManager.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/MainLoop.h"

namespace {

constexpr int TwoWaveCombat = 104;

int Iterations() {
    const char* text = std::getenv("BATTLE_REQUEST_ITERATIONS");
    return text ? std::max(1, std::atoi(text)) : 0;
}

void ResetWorld() {
    platform::MainLoop::ResetWorld();
    game::TimerManager::ResetInstance();
    platform::Time::Reset();
}

// One battle from the request to the main scene; the frames it took.
int PlayBattle(game::test::BattleRun& run, float frameTime) {
    run.SetHero(30);
    run.StartStageBattle(TwoWaveCombat);
    int frames = 0;
    auto step = [&](const std::function<bool()>& done) {
        while (!done() && frames < 400000) {
            run.Step(frameTime);
            ++frames;
        }
    };
    // The stage is looked up in the scene only until it is there, and once more at the end, so that
    // the count is the game's and not the scene search's.
    platform::Weak<game::CombatStage> stage;
    step([&] {
        if (!stage) stage = platform::Weak<game::CombatStage>(run.Stage());
        return stage && stage->Phase() == game::BattlePhase::Settled;
    });
    run.combat->EndBattle();
    step([&] { return run.host->scene == "MainScene" && !stage && !run.Stage(); });
    return frames;
}
}  // namespace

// The first battle of the run and every later one, kept out of line and named so that callgrind
// can count each alone.
[[gnu::noinline]] int FirstBattle(game::test::BattleRun& run, float frameTime) { return PlayBattle(run, frameTime); }
[[gnu::noinline]] int RunBattle(game::test::BattleRun& run, float frameTime) { return PlayBattle(run, frameTime); }

namespace {

void BM_BattleRequestToSettlement(benchmark::State& state) {
    platform::Logger::SetEnabled(false);
    ResetWorld();
    const float frameTime = 1.0f / static_cast<float>(state.range(0));
    game::test::BattleRun run;
    run.Begin();
    FirstBattle(run, frameTime);
    double simulated = 0;
    int64_t battles = 0;
    for (auto _ : state) {
        simulated += RunBattle(run, frameTime) * static_cast<double>(frameTime);
        ++battles;
    }
    state.counters["simulated_s_per_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
    state.counters["simulated_s_per_battle"] = simulated / static_cast<double>(battles);
    state.counters["wins"] = static_cast<double>(run.host->stageWins);
    run.End();
    ResetWorld();
}
void FrameRates(benchmark::internal::Benchmark* bench) {
    bench->ArgName("fps")->Arg(15)->Arg(60);
    if (const int iterations = Iterations()) bench->Iterations(iterations);
}
BENCHMARK(BM_BattleRequestToSettlement)->Apply(FrameRates)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
