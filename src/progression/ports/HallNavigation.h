#pragma once

namespace game {

// The home hall as progression steers it, through Port<HallNavigation>; the shell's home hall
// implements it.
class HallNavigation {
public:
    virtual ~HallNavigation() = default;
    // Brings the hall's feature screen into view: 0 mine fields, 1 equipment, 2 stages, 3 shop,
    // 4 forge.
    virtual void SwipeScreen(int screenIndex, bool snapping) = 0;
    // The stage screen on a tab: 0 the stage list, 1 the abyss.
    virtual void ShowStageUI(int tab) = 0;
};

}  // namespace game
