// The console's costs on the booted game: one redraw of the full-screen terminal (the snapshot
// taken, the view built, the frame composed and the element list written), and the boot script of
// the transcript tests played from the first scene's load to its end. The network time query fails
// at once (a closed local port), so no network wait is counted.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "console/ConsoleLayout.h"
#include "console/ConsoleModes.h"
#include "console/ConsoleSession.h"
#include "platform/core/Log.h"
#include "platform/input/Screen.h"
#include "platform/scene/SceneManager.h"
#include "shell/BootFixture.h"
#include "shell/widgets/Alert.h"

namespace {
std::string BootScript() {
    std::ifstream in(GAME_SOURCE_DIR "/tests/console/scripts/boot.txt");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The booted game with a dialog open over the story screen, so the redraw has elements to place.
void BM_Redraw(benchmark::State& state) {
    platform::Logger::SetEnabled(false);
    shelltest::Boot boot;
    if (boot.RunToStoryScreen(game::ConsoleSession::kFrameTime) < 0) return state.SkipWithError("no story screen");
    game::Alert::Show("Confirm", "Spend 10 gems on a chest?", "Buy", game::Alert::AlertStyle::Style_OK, [] {}, [] {});
    game::ConsoleSession session;
    for (int i = 0; i < 30; ++i) session.Frame();
    std::size_t items = 0;
    for (auto _ : state) {
        game::ConsoleLayout::Frame frame;
        frame.view = &session.Refresh();
        frame.screenWidth = static_cast<float>(platform::Screen::width);
        frame.screenHeight = static_cast<float>(platform::Screen::height);
        frame.notes = session.SideLines();
        frame.status = game::ConsoleSession::StatusLine();
        auto lines = game::ConsoleLayout::Compose(frame, 120, 40);
        benchmark::DoNotOptimize(lines);
        items = 0;
        for (const auto& group : frame.view->groups) items += group.items.size();
    }
    state.counters["elements"] = static_cast<double>(items);
}
BENCHMARK(BM_Redraw)->Unit(benchmark::kMicrosecond);

void BM_BootScript(benchmark::State& state) {
    platform::Logger::SetEnabled(false);
    const std::string script = BootScript();
    for (auto _ : state) {
        state.PauseTiming();
        auto boot = std::make_unique<shelltest::Boot>();
        std::istringstream in(script);
        std::ostringstream out;
        state.ResumeTiming();
        platform::SceneManager::LoadSceneAsync("Main").Forget();
        if (game::ConsoleModes::Script(in, out) != 0) state.SkipWithError(out.str().c_str());
        state.PauseTiming();
        boot.reset();
        platform::Logger::SetEnabled(false);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BootScript)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
