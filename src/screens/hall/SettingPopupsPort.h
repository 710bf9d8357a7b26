#pragma once
#include "shell/ports/SettingPopups.h"

namespace game {

// The popups the settings popup opens: the gift code's reward preview and the automatic
// decomposition settings.
class SettingPopupsPort : public SettingPopups {
public:
    void ShowLootAlert(const std::shared_ptr<const Loot>& loot, std::function<void()> claimed) override;
    void ShowDecomposeSettingUI() override;
};

}  // namespace game
