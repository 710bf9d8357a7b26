/*
 * Runs the progression services on shipped tables and a temporary save folder. The constructor
 * redirects the folder and installs tables and recorders before Restart builds the managers and
 * controllers on them; the destructor undoes this after stopping the run.
 */
#include "support/ProgressionFixture.h"

#include <algorithm>

#include "config/ConfigManager.h"
#include "framework/core/Port.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "progression/Controllers.h"
#include "support/EquipTables.h"
#include "progression/save/SaveManager.h"

namespace game::test {

bool RecordingAnalytics::Sent(const std::string& id, const std::string& label) const {
    return std::find(events.begin(), events.end(), std::pair{id, label}) != events.end();
}

ProgressionRun::ProgressionRun() {
    // Remembered before it is overwritten, so the destructor can restore it.
    previousFolder_ = platform::Settings::Get("PersistentDataPath");
    platform::Settings::Set("PersistentDataPath", folder.Path());
    platform::Logger::SetEnabled(false);
    InstallShippedTables();
    Port<Toasts>::Install(toasts);
    Port<Analytics>::Install(analytics);
    Restart();
}

ProgressionRun::~ProgressionRun() {
    Stop();
    Port<Toasts>::Uninstall();
    Port<Analytics>::Uninstall();
    ConfigManager::Instance().SetTables(nullptr);
    platform::Logger::SetEnabled(true);
    platform::Settings::Set("PersistentDataPath", previousFolder_);
}

// Releases the controllers before the managers and asks for no save, so unsaved progress is lost.
void ProgressionRun::Stop() {
    equip_.reset();
    tasks_.reset();
    PlayerManager::ResetInstance();
    SaveManager::ResetInstance();
}

void ProgressionRun::Restart() {
    Stop();
    Port<Injector>::Install(std::make_shared<Injector>(true, nullptr));  // the new run's controllers
    // The archive is selected before the player manager is configured.
    SaveManager::Instance().SetCurrentArchive(0);
    PlayerManager::Instance().Config();
    equip_ = GetController<EquipController>();
    equip_->Init();
    tasks_ = GetController<TaskController>();
}

EquipVoPtr ProgressionRun::LootInBag(int id, int seed) {
    // Seed 0 means a seed derived from the id: row 123 gets 7123, and 8123 in PutInStore.
    auto item = equip_->ConfigEquip(id, Original::Bag, equip_->AssignBagOrder(), seed ? seed : id + 7000);
    equip_->LootProcess(item, false, -1);
    return item;
}

EquipVoPtr ProgressionRun::PutInStore(int id, int seed) {
    // The slot is chosen before the item joins the list.
    const int order = equip_->AssignStoreOrder();
    auto item = equip_->ConfigEquip(id, Original::Store, order, seed ? seed : id + 8000);
    equip_->_storeEquips.push_back(item);
    equip_->SyncStoreOrder(false);
    return item;
}

}  // namespace game::test
