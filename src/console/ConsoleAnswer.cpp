/*
 * Judges whether a command had an effect by comparing the screen text and toast count taken at
 * Start with those a set number of frames later.
 */
#include "console/ConsoleAnswer.h"

#include <algorithm>

#include "console/ConsoleView.h"

namespace game {

std::string ConsoleAnswer::Settled(const std::vector<platform::ScreenElement>& screen, float width, float height,
                                   const std::map<std::string, std::string>& states) {
    std::vector<platform::ScreenElement> kept;
    std::copy_if(screen.begin(), screen.end(), std::back_inserter(kept),
                 [](const platform::ScreenElement& e) { return !IsTransient(e); });
    return ConsoleView::Of(kept, width, height, states).Text();
}

void ConsoleAnswer::Start(std::string command, std::string screen, std::size_t toasts, std::string refusing) {
    // Drops the previous answer; a command still pending is replaced without being judged.
    line_.clear();
    pending_ = Started{std::move(command), std::move(screen), std::move(refusing), toasts, 0};
}

void ConsoleAnswer::Frame(const std::function<std::string()>& settled, std::size_t toasts, bool now) {
    // The count rises before the test, so with kFrames at 60 the 60th call judges.
    if (!pending_ || (++pending_->frames < kFrames && !now)) return;
    const Started started = std::move(*pending_);
    pending_.reset();
    // Toasts are compared first: when their count changed, the screen text isn't built.
    if (toasts != started.toasts || settled() != started.screen) return;
    line_ = started.command + ": nothing happened";
    if (!started.refusing.empty()) line_ += " (" + started.refusing + " refused the drop)";
}

}  // namespace game
