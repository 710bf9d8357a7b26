#pragma once
#include <vector>

#include "framework/core/Injector.h"
#include "platform/async/Task.h"

namespace game {

// Starting and leaving a game: opens the story screen at start-up, builds the home hall once the
// story screen has let the player in and the start-up loading has finished, and saves on pause
// and quit. One object from the root injector for the run.
class LoginController : public IInjectable {
public:
    // Opens the story screen; fire-and-forget.
    void ShowStoryUI();
    // Builds and shows the home hall, once per run. A step that fails ends the flow on the
    // start-up error screen.
    platform::Task<void> Login();
    // Saves everything before a pause or the quit; the application calls it and waits for it.
    // Only what this run has loaded is written, and the player's offline stamp only once this
    // run's offline power and bonus have been worked out, so a pause before that keeps the time
    // away for the next start.
    virtual void Logout();

    void SelectArchive(int archive);
    std::vector<int> GetAchiveList() const;
    void CreateArchive() {}

protected:
    // The music and sound switches, read at login and written at logout (the settings controller).
    virtual void LoadSetting();
    virtual void SaveSetting();
    // The shop's chests (the shop controller, which saves nothing before it has loaded them).
    virtual void SaveShop();

private:
    platform::Task<void> BuildHall();
    void ShowSaveRepairs();

    bool loginStarted_ = false;
};

}  // namespace game
