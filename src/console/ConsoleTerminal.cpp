/*
 * Runs the game in a terminal through one loop: a pass waits out the frame, steps the session by
 * the time that really went by, empties the key queue and, once 50 ms are over, composes the
 * screen again. Keys and clicks edit the line, move the highlight or become command text for the
 * session, whose answer is kept for the next drawing. The last drawn screen is held to tell
 * whether anything changed and to find what a click hit.
 */
#include "console/ConsoleTerminal.h"

#include <langinfo.h>

#include <clocale>
#include <curses.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <thread>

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
    // ncurses goes by the locale in force when it starts, so Utf8Locale has to run before this.
    // nodelay makes getch return ERR when no key waits, which ends the key loop in Play; without
    // it the frame would block there.
    Curses() {
        initscr();
        cbreak();  // Ctrl-C still raises the signal
        noecho();
        keypad(stdscr, TRUE);
        nodelay(stdscr, TRUE);
        curs_set(0);
        // With the interval at 0 ncurses does not wait to join a press and a release into a click,
        // so a tap arrives at once, as the release.
        mousemask(BUTTON1_CLICKED | BUTTON1_RELEASED, nullptr);
        mouseinterval(0);
        if (has_colors()) {
            start_color();
            use_default_colors();
        }
    }
    ~Curses() { endwin(); }
    Curses(const Curses&) = delete;
    Curses& operator=(const Curses&) = delete;
};

// The colour pairs handed out so far, one per terminal colour drawn on the default background.
class Palette {
public:
    // Makes a colour's pair on first use. Pair 0 is the terminal's default, so numbering starts at
    // 1: the first two different colours get pairs 1 and 2. With fewer than 8 colours, or no pair
    // left, the text keeps reverse and dim but goes without colour.
    attr_t Of(const ConsoleStyle& style) {
        attr_t attributes = (style.reverse ? A_REVERSE : A_NORMAL) | (style.dim ? A_DIM : A_NORMAL);
        if (!style.colour.Set() || COLORS < 8) return attributes;
        const int colour = ConsoleTerminal::NearestColour(style.colour, COLORS);
        auto pair = pairs_.find(colour);
        if (pair == pairs_.end()) {
            const int next = static_cast<int>(pairs_.size()) + 1;
            if (next >= COLOR_PAIRS || init_pair(static_cast<short>(next), static_cast<short>(colour), -1) == ERR)
                return attributes;
            pair = pairs_.emplace(colour, next).first;
        }
        return attributes | COLOR_PAIR(pair->second);
    }

private:
    std::map<int, int> pairs_;
};

bool AllDigits(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

int Distance(const ConsoleColour& a, const ConsoleColour& b) {
    return (a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b);
}

// The sixteen system colours as xterm draws them.
constexpr std::array<ConsoleColour, 16> kSystem{{{0, 0, 0},
                                                 {205, 0, 0},
                                                 {0, 205, 0},
                                                 {205, 205, 0},
                                                 {0, 0, 238},
                                                 {205, 0, 205},
                                                 {0, 205, 205},
                                                 {229, 229, 229},
                                                 {127, 127, 127},
                                                 {255, 0, 0},
                                                 {0, 255, 0},
                                                 {255, 255, 0},
                                                 {92, 92, 255},
                                                 {255, 0, 255},
                                                 {0, 255, 255},
                                                 {255, 255, 255}}};

// Takes an index from 0 to 255: the system colours, a 6x6x6 cube from 16 and greys from 232. Index
// 208 is 192 into the cube, giving steps 5, 2 and 0 and so {255, 135, 0}; index 255 is the grey 8
// + 230 = 238.
ConsoleColour Xterm256(int index) {
    if (index < 16) return kSystem[static_cast<std::size_t>(index)];
    if (index >= 232) {
        const int grey = 8 + 10 * (index - 232);
        return {grey, grey, grey};
    }
    auto level = [](int step) { return step == 0 ? 0 : 55 + 40 * step; };
    const int cube = index - 16;
    return {level(cube / 36), level(cube / 6 % 6), level(cube % 6)};
}

class Terminal {
public:
    void Play() {
        auto last = Clock::now(), drawn = last - kRedraw;
        int frames = 0;
        auto counted = last;
        while (!platform::MainLoop::QuitRequested()) {
            // Counted from the last wake-up, not from a fixed schedule, so a late frame is not
            // followed by a burst of short ones; the session gets the measured time instead.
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
        if (key == KEY_RESIZE) return Resize();
        if (key == KEY_UP || key == KEY_LEFT) return Move(-1);
        if (key == KEY_DOWN || key == KEY_RIGHT) return Move(1);
        if (key == kEnter || key == KEY_ENTER) return RunLine();
        // Removes a whole UTF-8 character: continuation bytes (10xxxxxx) go first, then the lead
        // byte. For C3 A9 the loop drops A9 and the last step C3.
        if (key == KEY_BACKSPACE || key == kBackspace || key == '\b') {
            while (!line_.empty() && (static_cast<unsigned char>(line_.back()) & 0xC0) == 0x80) line_.pop_back();
            if (!line_.empty()) line_.pop_back();
            return;
        }
        // Has to come before the printable branch, which would add the key to the line; so no
        // typed line can begin with q or ?.
        if (line_.empty() && (key == 'q' || key == '?')) return Command(key == 'q' ? "quit" : "help");
        if (key >= ' ' && key < 256 && key != 127) {
            line_ += static_cast<char>(key);  // the bytes of a UTF-8 character come one by one
            message_.clear();
        }
    }

    // The highlight moves to the next (or the previous) pressable element on screen.
    void Move(int step) {
        const auto ids = session_.Pressable();
        if (ids.empty()) return;
        int at = -1;
        for (int i = 0; i < static_cast<int>(ids.size()); ++i)
            if (ids[static_cast<std::size_t>(i)] == highlighted_) at = i;
        const int count = static_cast<int>(ids.size());
        // Adding count keeps the remainder from going negative: with 5 ids, one step back from 0
        // gives (0 - 1 + 5) % 5 = 4. An id no longer listed starts from an end.
        at = at < 0 ? (step > 0 ? 0 : count - 1) : (at + step + count) % count;
        highlighted_ = ids[static_cast<std::size_t>(at)];
        help_.clear();
    }

    // The highlight stays after its tap, so Enter can tap it again. Digits stand for an E id, "12"
    // becoming "tap E12"; a T id needs the command typed out.
    void RunLine() {
        if (line_.empty() && !highlighted_.empty()) return Command("tap " + highlighted_);
        const std::string command = AllDigits(line_) ? "tap E" + line_ : line_;
        line_.clear();
        Command(command);
    }

    void Command(const std::string& command) {
        const auto result = session_.Run(command, false);
        const bool failed = result.outcome == ConsoleSession::Outcome::Failed;
        message_ = failed ? "error: " + result.message : "";
        help_ = failed ? std::vector<std::string>() : LinesOf(result.message);
    }

    // The cell is looked up in shown_, the screen last drawn for the player. Only where that has
    // no element does the click become a canvas point in pixels.
    void Click() {
        MEVENT event;
        if (getmouse(&event) != OK || !(event.bstate & (BUTTON1_CLICKED | BUTTON1_RELEASED))) return;
        if (const std::string id = shown_.IdAt(event.x, event.y); !id.empty()) return Command("tap " + id);
        float x = 0, y = 0;
        if (ConsoleLayout::PointAt(event.x, event.y, COLS, LINES, Width(), Height(), x, y)) session_.TapAt(x, y);
    }

    // A new size is drawn wholly afresh.
    void Resize() {
        // ncurses has updated COLS and LINES before KEY_RESIZE arrives. Emptying shown_ keeps Draw
        // from returning early on equal rows.
        clearok(stdscr, TRUE);
        shown_ = {};
        Draw();
    }

    static float Width() { return static_cast<float>(platform::Screen::Current().width); }
    static float Height() { return static_cast<float>(platform::Screen::Current().height); }

    std::string Status() const {
        char fps[32];
        std::snprintf(fps, sizeof fps, "  fps %.0f", fps_);
        return ConsoleSession::StatusLine() + (session_.Paused() ? "  paused" : fps) + "  type help";
    }

    void Draw() {
        ConsoleLayout::Frame frame;
        frame.view = &session_.Refresh();
        frame.screenWidth = Width();
        frame.screenHeight = Height();
        frame.notes = help_;
        for (auto& line : session_.SideLines()) frame.notes.push_back(std::move(line));
        frame.status = Status();
        frame.command = line_ + (message_.empty() ? "" : "   " + message_);
        if (!frame.view->Find(highlighted_)) highlighted_.clear();
        frame.highlighted = highlighted_;
        frame.colour = has_colors() && COLORS >= 8;
        auto screen = ConsoleLayout::Compose(frame, COLS, LINES);
        // Equal rows leave the terminal alone. Otherwise every row is written again, and ncurses
        // sends out only the cells that differ.
        if (screen.rows == shown_.rows) return;
        for (int row = 0; row < static_cast<int>(screen.rows.size()); ++row) {
            move(row, 0);
            clrtoeol();
            for (const auto& span : screen.rows[static_cast<std::size_t>(row)]) {
                attrset(palette_.Of(span.style));
                addstr(span.text.c_str());
            }
        }
        attrset(A_NORMAL);
        refresh();
        shown_ = std::move(screen);
    }

    ConsoleSession session_;
    std::string line_, message_, highlighted_;
    std::vector<std::string> help_;  // the help's lines, shown above the side panel until a key moves on
    ConsoleLayout::Screen shown_;
    Palette palette_;
    float fps_ = 0;
};
}  // namespace

bool ConsoleTerminal::Utf8Locale(std::string& why) {
    // A null return means the locale named by the environment could not be set; the one before
    // stays in force, and its codeset is reported.
    const char* locale = std::setlocale(LC_ALL, "");
    const std::string codeset = nl_langinfo(CODESET);
    if (codeset == "UTF-8") return true;
    why = "the terminal's locale (" + std::string(locale ? locale : "unset") + ", " + codeset + ") is not UTF-8";
    return false;
}

// The count is rounded down to 8, 16 or 256, so 88 colours use the first 16. The strict comparison
// keeps the lowest index on a tie: white is both 15 and 231, and 15 is taken.
int ConsoleTerminal::NearestColour(const ConsoleColour& colour, int colours) {
    const int count = colours >= 256 ? 256 : colours >= 16 ? 16 : 8;
    int best = 0;
    for (int i = 1; i < count; ++i)
        if (Distance(colour, Xterm256(i)) < Distance(colour, Xterm256(best))) best = i;
    return best;
}

int ConsoleTerminal::Run() {
    // Declared first, so the terminal is set up before the loop reads keys and given back only
    // after the session is gone.
    Curses curses;
    Terminal terminal;
    terminal.Play();
    return 0;
}

}  // namespace game
