#pragma once

namespace game {

// Opens the home hall screen for the battleground when it starts; the shell's UI manager behind
// Port<HomeHallPort>. Without one installed nothing opens.
class HomeHallPort {
public:
    virtual ~HomeHallPort() = default;
    virtual void ShowMainUI() = 0;
};

}  // namespace game
