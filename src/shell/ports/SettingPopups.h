#pragma once
#include <functional>
#include <memory>

#include "config/tables/RewardRows.h"

namespace game {

// The popups of the equipment and reward screens that the settings popup opens; those screens
// implement it (Port<SettingPopups>).
class SettingPopups {
public:
    virtual ~SettingPopups() = default;
    // The reward preview of `loot` in the normal style with empty tips. `claimed` runs once when a
    // claim (single, or double after a video) succeeds, after the reward is credited in memory and
    // before anything is flushed: the caller flushes the store with its own mark.
    virtual void ShowLootAlert(const std::shared_ptr<const Loot>& loot, std::function<void()> claimed) = 0;
    // The automatic-decomposition settings of the equipment screens.
    virtual void ShowDecomposeSettingUI() = 0;
};

}  // namespace game
