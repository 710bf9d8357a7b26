/*
 * Opens the two popups that the settings popup leads to.
 */
#include "screens/hall/SettingPopupsPort.h"

#include "screens/equipment/DecomposeSettingUI.h"
#include "screens/rewards/LootAlert.h"
#include "shell/ui/UIManager.h"

namespace game {

// The failure callback is null, so closing the alert unclaimed reports nothing to the caller.
void SettingPopupsPort::ShowLootAlert(const std::shared_ptr<const Loot>& loot, std::function<void()> claimed) {
    LootAlert::Show(loot, std::move(claimed), nullptr, "", LootAlertStyle::Normal);
}

void SettingPopupsPort::ShowDecomposeSettingUI() { UIManager::Instance().Show<DecomposeSettingUI>().Forget(); }

}  // namespace game
