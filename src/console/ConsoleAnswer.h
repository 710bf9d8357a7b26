#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/ScreenSnapshot.h"

namespace game {

// The console's answer to a tap or a drag the game did not answer: when the frames after it
// changed nothing on screen (transients aside: floating texts, toasts, fly-ins) and raised no
// toast, one line says so, "tap E4: nothing happened"; for a drag, the target that refused the
// drop is named.
class ConsoleAnswer {
public:
    // Frames a command has to show its effect (a popup that opens, a label that changes) when
    // frames run in real time; a `wait` judges the command before it at its end.
    static constexpr long kFrames = 60;

    // The screen as the answer compares it: the element list, with what the controls show
    // (`states`, as ConsoleView::Of takes them), without the transients.
    static std::string Settled(const std::vector<platform::ScreenElement>& screen, float width, float height,
                               const std::map<std::string, std::string>& states);

    // A tap or drag was delivered on `screen`; `toasts` is the count of toasts noted so far;
    // `refusing` names the drop target for a drag.
    void Start(std::string command, std::string screen, std::size_t toasts, std::string refusing = {});
    // A frame ran; after kFrames frames (or at once with `now`) the pending command is judged on
    // the screen `settled` gives.
    void Frame(const std::function<std::string()>& settled, std::size_t toasts, bool now = false);
    bool Pending() const { return pending_.has_value(); }
    // The answer's line; empty when there is none.
    const std::string& Line() const { return line_; }
    void Clear() { line_.clear(); }

private:
    struct Started {
        std::string command, screen, refusing;
        std::size_t toasts = 0;
        long frames = 0;
    };
    std::optional<Started> pending_;
    std::string line_;
};

}  // namespace game
