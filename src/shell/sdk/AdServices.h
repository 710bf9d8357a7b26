#pragma once
#include <memory>
#include <string>

#include "framework/time/DateTime.h"

namespace game {

// What the rewarded-video agent asks of the rest of the game: toasts, the music, the analytics
// event of an accepted offer and the game clock. The game's own implementation (ShellAdServices)
// is the default; tests install recording ones.
class AdServices {
public:
    virtual ~AdServices() = default;
    virtual void Toast(const std::string& text) = 0;
    virtual void StopMusic() = 0;
    virtual void ResumeMusic() = 0;
    virtual void Event(const std::string& eventId, const std::string& label) = 0;
    virtual DateTime Now() = 0;

    // The installed services (Port<AdServices>), else the default one, made on first use.
    static AdServices& Current();
};

// The default services; defined beside the game's implementation.
std::shared_ptr<AdServices> DefaultAdServices();

}  // namespace game
