#pragma once
#include "shell/sdk/AdServices.h"

namespace game {

// The rewarded-video agent's services in the game: the toast screen, the sound manager's music, the
// analytics agent and the network-anchored game clock.
class ShellAdServices : public AdServices {
public:
    void Toast(const std::string& text) override;
    void StopMusic() override;
    void ResumeMusic() override;
    void Event(const std::string& eventId, const std::string& label) override;
    DateTime Now() override;
};

}  // namespace game
