#pragma once
#include <string>

namespace game {

// One feature that opens at a player level.
struct StartupItem {
    std::string uiName;      // the screen's class name
    std::string moduleName;  // the feature's display title
    int lv = 0;              // the level at which it opens
    bool isStartup = false;  // the opening was already announced in this run (not saved)
};

}  // namespace game
