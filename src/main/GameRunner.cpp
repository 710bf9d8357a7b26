// The game runner: boots the first scene with the boot component and drives the main loop,
// in real time at the target frame rate or as fast as it can.
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

#include "app/Main.h"
#include "console/ConsoleModes.h"
#include "console/ConsoleTerminal.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/core/Application.h"
#include "platform/core/DeviceClock.h"
#include "platform/core/ServiceRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/scene/MainLoop.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/input/Camera.h"
#include "platform/input/Screen.h"
#include "progression/save/SaveManager.h"
#include "shell/ui/UIManager.h"

namespace {
constexpr const char* kUsage =
    "usage: game [--data DIR] [--fast] [--frames N] [--until-screen NAME] [--script FILE] [--line] [--log]\n"
    "            [--set KEY=VALUE]...\n"
    "  Without --fast, --frames or --until-screen the console plays: full screen in a UTF-8\n"
    "  terminal, else one command a line from standard input (its log on standard error).\n"
    "  --data DIR   the packaged data folder, holding settings.json (default: data)\n"
    "  --fast       step frames as fast as possible instead of in real time\n"
    "  --frames N   stop after N frames (a whole number, 0 or more)\n"
    "  --until-screen NAME  stop at the first frame that shows the screen NAME; exit 1 when it did\n"
    "               not show within the frames of --frames (default 100000)\n"
    "  --script FILE  play the console commands in FILE, one a line, frames only through wait\n"
    "  --line       read console commands from standard input, printing the screen after each\n"
    "  --log        keep logging on\n"
    "  --set K=V    override a setting\n"
    "  --help       show this text\n";

constexpr const char* kGameFolder = "HeroRPG";
// How many frames --until-screen waits when --frames does not say.
constexpr long kUntilScreenFrames = 100000;
// The SDK stand-ins whose calls the full-screen console leaves to the player unless set otherwise.
constexpr const char* kAskedInPlay[] = {"SDK_AD_SHOW", "SDK_LOGIN"};

struct Options {
    std::string dataFolder = "data";
    bool realTime = true;
    std::optional<long> frames;  // none: until asked to quit
    std::string untilScreen;     // stop at the first frame that shows this screen
    std::string script;          // console commands to play, frames only through wait
    bool lines = false;          // console commands from standard input
    bool interactive = false;    // full screen in the terminal
    bool help = false;
    std::set<std::string> given;  // the settings set on the command line
};

// A command line the runner cannot go on with; the message says what is wrong.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

long FrameCount(std::string_view text) {
    long frames = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), frames);
    if (error != std::errc() || end != text.data() + text.size() || frames < 0)
        throw UsageError("--frames expects a whole number of 0 or more, got \"" + std::string(text) + "\"");
    return frames;
}

Options Parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        auto value = [&]() -> std::string_view {
            if (i + 1 >= argc) throw UsageError(std::string(arg) + " expects a value");
            return argv[++i];
        };
        if (arg == "--data") {
            options.dataFolder = value();
        } else if (arg == "--fast") {
            options.realTime = false;
        } else if (arg == "--frames") {
            options.frames = FrameCount(value());
        } else if (arg == "--until-screen") {
            options.untilScreen = value();
        } else if (arg == "--script") {
            options.script = value();
            if (options.script.empty()) throw UsageError("--script expects a file name");
        } else if (arg == "--line") {
            options.lines = true;
        } else if (arg == "--log") {
            platform::Settings::Set("LogEnabled", "true");
        } else if (arg == "--set") {
            const std::string_view pair = value();
            const auto eq = pair.find('=');
            if (eq == std::string_view::npos || eq == 0)
                throw UsageError("--set expects KEY=VALUE, got \"" + std::string(pair) + "\"");
            platform::Settings::Set(pair.substr(0, eq), pair.substr(eq + 1));
            options.given.emplace(pair.substr(0, eq));
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else {
            throw UsageError("unknown option \"" + std::string(arg) + "\"");
        }
    }
    if (!options.script.empty() && options.lines) throw UsageError("--script and --line cannot be used together");
    if (!options.untilScreen.empty() && !options.frames) options.frames = kUntilScreenFrames;
    // With nothing else asked for, the console plays: full screen in a terminal, else line by line.
    const bool headless = !options.realTime || options.frames || !options.untilScreen.empty();
    if (!headless && options.script.empty() && !options.lines) {
        options.interactive = ::isatty(STDIN_FILENO) && ::isatty(STDOUT_FILENO);
        options.lines = !options.interactive;
    }
    return options;
}

// The data folder must be a folder with a readable, well-formed settings file.
void LoadSettings(const std::string& dataFolder) {
    std::error_code error;
    const auto status = std::filesystem::status(dataFolder, error);
    if (!std::filesystem::exists(status)) throw std::runtime_error("data folder " + dataFolder + ": no such folder");
    if (!std::filesystem::is_directory(status))
        throw std::runtime_error("data folder " + dataFolder + ": is not a folder");
    if (!platform::Settings::Load(dataFolder))
        throw std::runtime_error((std::filesystem::path(dataFolder) / platform::Settings::kFileName).string() +
                                 ": no such file");
}

// The writable folder unless the settings name one: the user's data directory ($XDG_DATA_HOME, an
// absolute path, else ~/.local/share) plus the game's own folder, so saves never land in the
// packaged data folder. The default is printed; a folder given by setting is not.
void DefaultWritableFolder() {
    if (platform::Settings::Has("PersistentDataPath")) return;
    std::filesystem::path base;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    if (xdg && std::filesystem::path(xdg).is_absolute())
        base = xdg;
    else if (home && std::filesystem::path(home).is_absolute())
        base = std::filesystem::path(home) / ".local" / "share";
    else
        throw std::runtime_error("no writable folder: set XDG_DATA_HOME or HOME, or --set PersistentDataPath=DIR");
    platform::Settings::Set("PersistentDataPath", (base / kGameFolder).string());
    std::printf("game: writable folder %s\n", platform::Settings::Get("PersistentDataPath").c_str());
}

// The setting DEVICE_CLOCK_UTC_MS pins the device clock (UTC, no zone offset), so a scripted run
// that rolls items from the clock repeats itself.
void PinnedDeviceClock() {
    if (!platform::Settings::Has("DEVICE_CLOCK_UTC_MS")) return;
    const std::string text = platform::Settings::Get("DEVICE_CLOCK_UTC_MS");
    int64_t utcMs = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), utcMs);
    if (error != std::errc() || end != text.data() + text.size() || utcMs < 0)
        throw std::runtime_error("DEVICE_CLOCK_UTC_MS expects milliseconds since 1970, got \"" + text + "\"");
    platform::DeviceClock::SetFake(utcMs, 0);
}

void OnSignal(int) { platform::MainLoop::RequestQuit(); }

bool Showing(const std::string& screen) {
    // Registered, mounted (a screen still being built already counts as showing) and showing.
    if (!game::UIManager::HasInstance()) return false;
    auto& screens = game::UIManager::Instance().viewDict;
    auto found = screens.find(screen);
    return found != screens.end() && found->second->hadMount && found->second->isShowing();
}

// Set when the first scene could not be built (a data file the game cannot read): the runner
// stops and tells why on standard error, whatever the log switch says.
std::string bootFailure;

platform::Task<void> LoadFirstScene() {
    try {
        co_await platform::SceneManager::LoadSceneAsync("Main");
    } catch (const std::exception& e) {
        bootFailure = e.what();
        std::fprintf(stderr, "game: the game cannot start: %s\n", e.what());
        platform::MainLoop::RequestQuit();
    }
}

void Boot() {
    // Without SA_RESTART, so a console waiting on its next input line stops waiting and quits.
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);

    platform::SceneManager::Register("Main", [] {
        platform::SceneObject::Create("Main")->AddComponent<game::Main>();
        platform::SceneObject::Create("Main Camera")->AddComponent<platform::Camera>();
    });
    LoadFirstScene().Forget();
}

// Steps frames until the count, a quit request or the awaited screen; false when a screen was
// awaited and never showed.
bool RunFrames(const Options& options) {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    long frame = 0;
    for (; !platform::MainLoop::QuitRequested() && frame != options.frames.value_or(-1); ++frame) {
        float delta = 1.0f / 60;
        if (options.realTime) {
            const int target = platform::Application::Current().targetFrameRate;
            const int fps = target > 0 ? target : 60;
            std::this_thread::sleep_until(last + std::chrono::microseconds(1000000 / fps));
            auto now = Clock::now();
            delta = std::chrono::duration<float>(now - last).count();
            last = now;
        }
        platform::MainLoop::Step(delta);
        if (!options.untilScreen.empty() && Showing(options.untilScreen)) {
            std::printf("game: %s showing at frame %ld\n", options.untilScreen.c_str(), frame + 1);
            return true;
        }
    }
    if (options.untilScreen.empty()) return true;
    std::fprintf(stderr, "game: screen %s not reached in %ld frames\n", options.untilScreen.c_str(), frame);
    return false;
}

// The script must be a readable file.
void CheckScript(const std::string& script) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(script, error) || !std::ifstream(script))
        throw std::runtime_error("cannot read the script " + script);
}

// The standard output's log lines go elsewhere for as long as it lives.
class LogAside {
public:
    explicit LogAside(std::streambuf* log) : screen_(std::cout.rdbuf(log)), clog_(std::cerr.rdbuf()) {}
    ~LogAside() {
        std::cout.rdbuf(screen_);
        std::cerr.rdbuf(clog_);
    }
    LogAside(const LogAside&) = delete;
    LogAside& operator=(const LogAside&) = delete;
    std::streambuf* Screen() const { return screen_; }
    void ErrorsToo(std::streambuf* log) { std::cerr.rdbuf(log); }

private:
    std::streambuf* screen_;
    std::streambuf* clog_;
};

// Commands from standard input, each screen on standard output and the log on standard error.
int PlayLines() {
    LogAside aside(std::cerr.rdbuf());
    std::ostream screen(aside.Screen());
    return game::ConsoleModes::Lines(std::cin, screen);
}

// Full screen in the terminal, the log written to console.log in the writable folder, as a line
// on the terminal would break the drawing. The ad and login stand-ins ask the player unless a
// setting on the command line answers them.
int PlayFullScreen(const Options& options) {
    for (const char* key : kAskedInPlay)
        if (!options.given.count(key)) platform::Settings::Set(key, "ask");
    std::ofstream log(std::filesystem::path(platform::Settings::Get("PersistentDataPath")) / "console.log");
    LogAside aside(log.rdbuf());
    aside.ErrorsToo(log.rdbuf());
    return game::ConsoleTerminal::Run();
}

// The console plays the game from the script file, from standard input, or full screen in the
// terminal when its locale is UTF-8 (else line by line, saying why).
int RunConsole(const Options& options) {
    if (options.interactive) {
        std::string why;
        if (game::ConsoleTerminal::Utf8Locale(why)) return PlayFullScreen(options);
        std::fprintf(stderr, "game: %s: playing line by line\n", why.c_str());
        return PlayLines();
    }
    if (options.lines) return PlayLines();
    std::ifstream script(options.script);
    return game::ConsoleModes::Script(script, std::cout);
}

// After the quit step the world ends as it does on a device: every object is destroyed with its
// end step. The clips that stops complete, and their completions are handed to their waiters (an
// animation step of no time), so an attack that waits on its clip finishes instead of staying
// suspended, holding its command and the clip, at exit.
void EndWorld() {
    for (platform::SceneObject* root : platform::SceneObject::Roots()) platform::SceneObject::DestroyImmediate(root);
    platform::AnimationSystem::Update(0);
}

// A save the quit step could not make is told on standard error, whatever the log switch says.
bool SavedAtQuit() {
    const std::string unsaved = game::SaveManager::HasInstance() ? game::SaveManager::Instance().UnsavedFiles() : "";
    if (!unsaved.empty()) std::fprintf(stderr, "game: the game could not be saved: %s\n", unsaved.c_str());
    return unsaved.empty();
}

int Run(const Options& options) {
    const bool console = options.lines || !options.script.empty() || options.interactive;
    // Scripted play takes the SDK stand-ins' answers on frames, so its transcript never depends on
    // thread timing; the interactive console keeps their worker thread.
    if ((options.lines || !options.script.empty()) && !platform::Settings::Has("SDK_TIMING"))
        platform::Settings::Set("SDK_TIMING", "frame");
    // The console plays on a portrait phone of the canvas's own size, so every screen fits as designed.
    if (console) {
        platform::Screen::Current().width = 1080;
        platform::Screen::Current().height = 1920;
    }
    Boot();
    const int code = console ? RunConsole(options) : (RunFrames(options) ? 0 : 1);
    platform::MainLoop::Quit();
    EndWorld();
    const bool saved = !bootFailure.empty() || SavedAtQuit();
    platform::ResetServices();  // the services the application object wired go after the world
    platform::Log("game: stopped");
    if (!bootFailure.empty()) return 2;
    return saved ? code : 3;
}
}  // namespace

int main(int argc, char** argv) {
    Options options;
    try {
        options = Parse(argc, argv);
    } catch (const UsageError& e) {
        std::fprintf(stderr, "game: %s\n%s", e.what(), kUsage);
        return 2;
    }
    if (options.help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    try {
        LoadSettings(options.dataFolder);
        if (!options.script.empty()) CheckScript(options.script);
        DefaultWritableFolder();
        PinnedDeviceClock();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "game: %s\n", e.what());
        return 2;
    }
    return Run(options);
}
