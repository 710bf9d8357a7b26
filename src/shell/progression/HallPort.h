#pragma once
#include "progression/ports/HallNavigation.h"

namespace game {

// Progression's jumps to the hall's screens, through the home-hall controller.
class HallPort : public HallNavigation {
public:
    void SwipeScreen(int screenIndex, bool snapping) override;
    // The stage screen swiped into view; its tabs come with the stage screen itself.
    void ShowStageUI(int tab) override;
};

}  // namespace game
