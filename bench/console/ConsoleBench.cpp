// The console's costs on the booted game, over the shipped data: one redraw of the full-screen
// terminal (the snapshot taken, the view built, the frame composed and the element list written)
// on the home hall and on a dialog, and the home script of the transcript tests played from the
// first scene's load to the home hall. The network time query fails at once (a closed local port),
// so no network wait is counted.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include "console/ConsoleLayout.h"
#include "console/ConsoleModes.h"
#include "console/ConsoleSession.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/input/Screen.h"
#include "platform/scene/SceneManager.h"
#include "support/BootFixture.h"
#include "shell/widgets/Alert.h"

namespace {
std::string Script(const char* name) {
    std::ifstream in(std::string(GAME_SOURCE_DIR "/tests/console/scripts/") + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A boot as the runner's first: the last boot's services, its root injector among them, went with it.
std::unique_ptr<shelltest::Boot> FreshBoot() {
    platform::Logger::SetEnabled(false);
    // The console plays on a portrait phone of the canvas's own size, as the runner does.
    platform::Screen::Current().width = 1080;
    platform::Screen::Current().height = 1920;
    auto boot = std::make_unique<shelltest::Boot>();
    // As in the runner's scripted modes, the stand-in SDKs answer on frames: a login tapped by the
    // script completes within its wait however fast the frames run, on any number of cores.
    platform::Settings::Set("SDK_TIMING", "frame");
    return boot;
}

// Plays a script from the first scene's load; false (with the transcript as the error) when it fails.
bool PlayFromLoad(const std::string& script, benchmark::State& state) {
    platform::SceneManager::LoadSceneAsync("Main").Forget();
    std::istringstream in(script);
    std::ostringstream out;
    if (game::ConsoleModes::Script(in, out) == 0) return true;
    state.SkipWithError(out.str().c_str());
    return false;
}

void Redraw(benchmark::State& state) {
    game::ConsoleSession session;
    std::size_t items = 0;
    for (auto _ : state) {
        game::ConsoleLayout::Frame frame;
        frame.view = &session.Refresh();
        frame.screenWidth = static_cast<float>(platform::Screen::Current().width);
        frame.screenHeight = static_cast<float>(platform::Screen::Current().height);
        frame.notes = session.SideLines();
        frame.status = game::ConsoleSession::StatusLine();
        auto lines = game::ConsoleLayout::Compose(frame, 160, 60);
        benchmark::DoNotOptimize(lines);
        items = frame.view->alert.items.size();
        for (const auto& group : frame.view->groups) items += group.items.size();
    }
    state.counters["elements"] = static_cast<double>(items);
}

// The home hall on its equipment page, reached by the home script.
void BM_RedrawHomeHall(benchmark::State& state) {
    auto boot = FreshBoot();
    if (PlayFromLoad(Script("home.txt"), state)) Redraw(state);
}
BENCHMARK(BM_RedrawHomeHall)->Unit(benchmark::kMicrosecond);

// A dialog open over the story screen.
void BM_RedrawDialog(benchmark::State& state) {
    auto boot = FreshBoot();
    if (boot->RunToStoryScreen(game::ConsoleSession::kFrameTime) < 0) return state.SkipWithError("no story screen");
    game::Alert::Show("Confirm", "Spend 10 gems on a chest?", "Buy", game::Alert::AlertStyle::Style_OK, [] {}, [] {});
    game::ConsoleSession session;
    for (int i = 0; i < 30; ++i) session.Frame();
    Redraw(state);
}
BENCHMARK(BM_RedrawDialog)->Unit(benchmark::kMicrosecond);

}  // namespace

// The home script played from the first scene's load, kept out of line and named so that
// bench/console/callgrind_boot.sh can count its instructions alone (BOOT_ITERATIONS=1).
[[gnu::noinline]] bool BootToHomeHall(const std::string& script, benchmark::State& state) {
    return PlayFromLoad(script, state);
}

namespace {
// Boot to the home hall: the home script (5.5 s of game time) in wall time, the boot's set-up and
// tear-down left out.
void BM_BootToHomeHall(benchmark::State& state) {
    const std::string script = Script("home.txt");
    for (auto _ : state) {
        state.PauseTiming();
        auto boot = FreshBoot();
        state.ResumeTiming();
        if (!BootToHomeHall(script, state)) break;
        state.PauseTiming();
        boot.reset();
        state.ResumeTiming();
    }
}
void BootIterations(benchmark::internal::Benchmark* bench) {
    if (const char* text = std::getenv("BOOT_ITERATIONS")) bench->Iterations(std::max(1, std::atoi(text)));
}
BENCHMARK(BM_BootToHomeHall)->Apply(BootIterations)->Unit(benchmark::kMillisecond)->UseRealTime();
}  // namespace

BENCHMARK_MAIN();
