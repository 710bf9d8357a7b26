// The game runner: boots the first scene with the boot component and drives the main loop,
// in real time at the target frame rate or as fast as it can.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>

#include "app/Main.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/scene/MainLoop.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/input/Camera.h"
#include "shell/ui/UIManager.h"

namespace {
struct Options {
    std::string dataFolder = "data";
    bool realTime = true;
    long frames = -1;  // -1: until asked to quit
    std::string untilScreen;  // stop at the first frame that shows this screen
};

void Usage() {
    std::puts(
        "usage: game [--data DIR] [--fast] [--frames N] [--until-screen NAME] [--log] [--set KEY=VALUE]...\n"
        "  --data DIR   the packaged data folder (default: data)\n"
        "  --fast       step frames as fast as possible instead of in real time\n"
        "  --frames N   stop after N frames\n"
        "  --until-screen NAME  stop at the first frame that shows the screen NAME (exit 1 if none did)\n"
        "  --log        keep logging on\n"
        "  --set K=V    override a setting");
}

bool Parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (arg == "--data") {
            const char* v = next();
            if (!v) return false;
            options.dataFolder = v;
        } else if (arg == "--fast") {
            options.realTime = false;
        } else if (arg == "--frames") {
            const char* v = next();
            if (!v) return false;
            options.frames = std::strtol(v, nullptr, 10);
        } else if (arg == "--until-screen") {
            const char* v = next();
            if (!v) return false;
            options.untilScreen = v;
        } else if (arg == "--log") {
            platform::Settings::Set("LogEnabled", "true");
        } else if (arg == "--set") {
            const char* v = next();
            std::string_view kv = v ? v : "";
            auto eq = kv.find('=');
            if (eq == std::string_view::npos) return false;
            platform::Settings::Set(kv.substr(0, eq), kv.substr(eq + 1));
        } else {
            return false;
        }
    }
    return true;
}

void OnSignal(int) { platform::MainLoop::RequestQuit(); }

bool Showing(const std::string& screen) {
    // Registered, mounted (a screen still being built already counts as showing) and showing.
    if (!game::UIManager::HasInstance()) return false;
    auto& screens = game::UIManager::Instance().viewDict;
    auto found = screens.find(screen);
    return found != screens.end() && found->second->hadMount && found->second->isShowing();
}
}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) {
        Usage();
        return 2;
    }
    platform::Settings::Load(options.dataFolder);
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    platform::SceneManager::Register("Main", [] {
        platform::SceneObject::Create("Main")->AddComponent<game::Main>();
        platform::SceneObject::Create("Main Camera")->AddComponent<platform::Camera>();
    });
    platform::SceneManager::LoadSceneAsync("Main").Forget();

    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    bool reached = false;
    for (long frame = 0; !platform::MainLoop::QuitRequested() && frame != options.frames; ++frame) {
        float delta = 1.0f / 60;
        if (options.realTime) {
            int fps = platform::Application::targetFrameRate > 0 ? platform::Application::targetFrameRate : 60;
            std::this_thread::sleep_until(last + std::chrono::microseconds(1000000 / fps));
            auto now = Clock::now();
            delta = std::chrono::duration<float>(now - last).count();
            last = now;
        }
        platform::MainLoop::Step(delta);
        if (!options.untilScreen.empty() && Showing(options.untilScreen)) {
            std::printf("game: %s showing at frame %ld\n", options.untilScreen.c_str(), frame + 1);
            reached = true;
            break;
        }
    }
    platform::MainLoop::Quit();
    platform::Log("game: stopped");
    return options.untilScreen.empty() || reached ? 0 : 1;
}
