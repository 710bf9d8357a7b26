#pragma once
#include "framework/core/Injector.h"

namespace game {

// Starting and leaving a game: opens the story screen at start-up and saves on pause and quit.
// One object from the root injector for the run.
class LoginController : public IInjectable {
public:
    // Opens the story screen; fire-and-forget.
    void ShowStoryUI();
    // Saves everything before a pause or the quit; the application calls it and waits for it.
    // Nothing is loaded yet that it would save: the settings, the equipment, the shop and the
    // player record join it with their controllers.
    virtual void Logout() {}
};

}  // namespace game
