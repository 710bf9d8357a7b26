/*
 * Gathers the player record and the item lists for one write. Each part is put only if its owner
 * exists, so both functions can run before a record is loaded or an injector is installed.
 */
#include "progression/manager/StoreCommit.h"

#include "framework/core/Port.h"
#include "progression/manager/EquipController.h"
#include "progression/manager/PlayerManager.h"
#include "progression/save/SaveManager.h"

namespace game {

void WriteStore() {
    auto& players = PlayerManager::Instance();
    if (players.PlayerVo) players.WritePlayerVo();
    if (auto* injector = Port<Injector>::Installed())
        injector->GetInstance<EquipController>()->WriteStoreLists();
}

bool CommitStore() {
    WriteStore();
    return SaveManager::Instance().Sync(SaveType::Store);
}

}  // namespace game
