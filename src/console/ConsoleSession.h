#pragma once
#include <string>
#include <string_view>

#include "console/ConsoleAnswer.h"
#include "console/ConsolePanel.h"
#include "console/ConsoleView.h"

namespace game {

// The player's side of the game in a terminal: it steps frames, reads the screen through the UI's
// snapshot and carries out commands as pointer events through the event system, keyboard text
// into the focused input field, and answers to the SDK stand-ins' held prompts. It knows no game
// rule: what a tap cannot reach on screen, it cannot press.
class ConsoleSession {
public:
    enum class Outcome { Done, Failed, Quit };
    struct Result {
        Outcome outcome = Outcome::Done;
        std::string message;  // what was wrong, for a failed command; else what the command tells (help)
        bool framesRan = false;
    };

    static constexpr float kFrameTime = 1.0f / 60;

    // Where the game's time is and how fast it runs ("frame 120  time 2.00s  scale 1").
    static std::string StatusLine();

    // The SDK stand-ins' held prompts and their answers, a line each.
    static std::string PromptText();
    // The commands and keys, in a few lines.
    static std::string HelpText();
    // A player's text as an error line cites it: in quotes, cut after 200 characters, with quotes,
    // backslashes and characters that do not print escaped.
    static std::string Cited(std::string_view text);
    // A command line as the script and line modes echo it: as typed when it is at most 200
    // printable characters, else cited.
    static std::string Echoed(std::string_view line);

    // Runs one frame of `delta` real seconds; none while paused (`pause` sends the game to the
    // background with its pause step, as a device does, until the next `pause` brings it back).
    void Frame(float delta = kFrameTime);

    // Takes the screen afresh; the ids of later commands refer to this view.
    const ConsoleView& Refresh();
    const ConsoleView& View() const { return view_; }
    // The whole screen as text: the element list, the side panel, the held prompts and the status
    // line; after a `wait`, first the combat log lines of its frames ("log: ...").
    std::string ScreenText();
    // The side panel's lines (toasts, the alert, the battle panel and combat log, the answer to the
    // last tap or drag) and the held prompts.
    std::vector<std::string> SideLines() const;

    // Carries out one command line (blank lines and lines starting with # do nothing). `expect`
    // is allowed only when `script` is set.
    Result Run(std::string_view line, bool script);
    // A tap at a point of the screen (pixels from the lower-left corner), as a finger would.
    void TapAt(float x, float y);
    bool Paused() const { return paused_; }
    // The ids of the pressable elements on screen, in the order the highlight moves through them.
    std::vector<std::string> Pressable() const { return view_.Pressable(); }

private:
    Result Tap(std::string_view what);
    Result TapLabel(std::string_view text);
    Result Drag(std::string_view from, std::string_view to);
    Result Swipe(std::string_view where);
    Result Page(std::string_view where);
    Result Type(std::string_view text);
    Result Enter();
    Result Wait(std::string_view seconds);
    Result Speed(std::string_view scale);
    Result Answer(std::string_view topic, std::string_view outcome, std::string_view allowed);
    Result Expect(std::string_view text);
    Result Shot(std::string_view file);
    // The listed, usable element with the id, or the reason it cannot be used.
    const ConsoleItem* Usable(std::string_view id, std::string& why) const;

    ConsoleView view_;
    ConsolePanel panel_;
    ConsoleAnswer answer_;
    bool waited_ = false;   // a wait ran since the screen was last printed
    bool waiting_ = false;  // a wait is running its frames
    long frames_ = 0;
    bool paused_ = false;
};

}  // namespace game
