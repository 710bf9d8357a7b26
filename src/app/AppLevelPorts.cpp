/*
 * Forwards a level's battle and home hall requests without waiting for either; a battle request
 * does nothing once the map controller is gone.
 */
#include "app/AppLevelPorts.h"

#include "battle/flow/MapController.h"
#include "shell/home/MainUI.h"
#include "shell/ui/UIManager.h"

namespace game {

void AppLevelPorts::RequestCombat(int combatId) {
    if (auto map = map_.lock()) map->RequestCombat(combatId).Forget();
}

void AppLevelPorts::ShowMainUI() { UIManager::Instance().Show<MainUI>().Forget(); }

}  // namespace game
