#include "console/ConsoleTerminal.h"

#include <ncurses.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "console/ConsoleLayout.h"
#include "console/ConsoleSession.h"
#include "platform/input/Screen.h"
#include "platform/scene/MainLoop.h"

namespace game {
namespace {
using Clock = std::chrono::steady_clock;
constexpr auto kFrame = std::chrono::microseconds(1000000 / 60);
constexpr auto kRedraw = std::chrono::milliseconds(50);
constexpr int kEnter = '\n', kBackspace = 127;

// The terminal in full-screen mode for as long as it lives.
class Curses {
public:
    Curses() {
        initscr();
        cbreak();  // Ctrl-C still raises the signal
        noecho();
        keypad(stdscr, TRUE);
        nodelay(stdscr, TRUE);
        curs_set(0);
        mousemask(BUTTON1_CLICKED | BUTTON1_RELEASED, nullptr);
        mouseinterval(0);
    }
    ~Curses() { endwin(); }
    Curses(const Curses&) = delete;
    Curses& operator=(const Curses&) = delete;
};

bool AllDigits(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

class Terminal {
public:
    void Play() {
        auto last = Clock::now(), drawn = last - kRedraw;
        int frames = 0;
        auto counted = last;
        while (!platform::MainLoop::QuitRequested()) {
            std::this_thread::sleep_until(last + kFrame);
            const auto now = Clock::now();
            session_.Frame(std::chrono::duration<float>(now - last).count());
            last = now;
            ++frames;
            if (now - counted >= std::chrono::seconds(1)) {
                fps_ = frames / std::chrono::duration<float>(now - counted).count();
                frames = 0;
                counted = now;
            }
            for (int key; (key = getch()) != ERR;) Key(key);
            if (now - drawn >= kRedraw) {
                Draw();
                drawn = now;
            }
        }
    }

private:
    void Key(int key) {
        if (key == KEY_MOUSE) return Click();
        if (key == KEY_RESIZE) return;
        if (key == kEnter || key == KEY_ENTER) return RunLine();
        if (key == KEY_BACKSPACE || key == kBackspace || key == '\b') {
            if (!line_.empty()) line_.pop_back();
            return;
        }
        if (key == 'q' && line_.empty()) {
            session_.Run("quit", false);
            return;
        }
        if (key >= ' ' && key < 127) {
            line_ += static_cast<char>(key);
            message_.clear();
        }
    }

    void RunLine() {
        const std::string command = AllDigits(line_) ? "tap E" + line_ : line_;
        line_.clear();
        const auto result = session_.Run(command, false);
        message_ = result.outcome == ConsoleSession::Outcome::Failed ? "error: " + result.message : "";
    }

    void Click() {
        MEVENT event;
        if (getmouse(&event) != OK) return;
        float x = 0, y = 0;
        if (ConsoleLayout::PointAt(event.x, event.y, COLS, LINES, Width(), Height(), x, y)) session_.TapAt(x, y);
    }

    static float Width() { return static_cast<float>(platform::Screen::width); }
    static float Height() { return static_cast<float>(platform::Screen::height); }

    void Draw() {
        ConsoleLayout::Frame frame;
        frame.view = &session_.Refresh();
        frame.screenWidth = Width();
        frame.screenHeight = Height();
        frame.notes = session_.SideLines();
        char fps[32];
        std::snprintf(fps, sizeof fps, "  fps %.0f", fps_);
        frame.status = ConsoleSession::StatusLine() + fps + (session_.Paused() ? "  paused" : "");
        frame.command = line_ + (message_.empty() ? "" : "   " + message_);
        auto lines = ConsoleLayout::Compose(frame, COLS, LINES);
        if (lines == shown_) return;
        for (int row = 0; row < static_cast<int>(lines.size()); ++row) mvaddstr(row, 0, lines[row].c_str());
        refresh();
        shown_ = std::move(lines);
    }

    ConsoleSession session_;
    std::string line_, message_;
    std::vector<std::string> shown_;
    float fps_ = 0;
};
}  // namespace

int ConsoleTerminal::Run() {
    Curses curses;
    Terminal terminal;
    terminal.Play();
    return 0;
}

}  // namespace game
