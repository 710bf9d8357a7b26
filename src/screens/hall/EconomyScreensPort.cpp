/*
 * Opens the economy screens through UIManager in two ways. Screens the caller goes on driving are
 * awaited and returned as their interface, so progression never sees the concrete UI class; a null
 * from the manager is passed on as null. The bonus popups and the skill detail are started with
 * Forget, and their callers get no handle back.
 */
#include "screens/hall/EconomyScreensPort.h"

#include "screens/bless/BlessUI.h"
#include "screens/bonus/DailyBonusUI.h"
#include "screens/bonus/OfflineBonusUI.h"
#include "screens/forge/ForgeUI.h"
#include "screens/hall/StandInScreens.h"
#include "screens/shop/ShopUI.h"
#include "screens/skill/SkillDetailUI.h"
#include "screens/skill/SkillUI.h"
#include "shell/ui/UIManager.h"

namespace game {
platform::Task<std::shared_ptr<ForgeScreen>> EconomyScreensPort::ShowForgeUI(const EquipList& equips) {
    // The coroutine keeps only a reference to the list, so the caller's object must stay alive
    // until the arguments have been built from it.
    ForgeUI::Args args{equips};
    std::shared_ptr<ForgeScreen> screen = co_await UIManager::Instance().Show<ForgeUI>(std::move(args));
    co_return screen;
}

platform::Task<std::shared_ptr<ShopScreen>> EconomyScreensPort::ShowShopUI() {
    std::shared_ptr<ShopScreen> screen = co_await UIManager::Instance().Show<ShopUI>();
    co_return screen;
}

void EconomyScreensPort::ShowDailyBonusUI(const RowList<Loot>& loots) {
    UIManager::Instance().Show<DailyBonusUI>({loots}).Forget();
}

void EconomyScreensPort::ShowOfflineBonusUI(const RowPtr<Loot>& loot, int offlineSeconds, int offlineTotalSeconds) {
    // The braces fill the arguments by position, so the two second counts must keep this order;
    // swapping them would still compile.
    UIManager::Instance().Show<OfflineBonusUI>({loot, offlineSeconds, offlineTotalSeconds}).Forget();
}

platform::Task<std::shared_ptr<BlessScreen>> EconomyScreensPort::ShowBlessUI(
    const std::vector<std::shared_ptr<MineFieldVo>>& fields) {
    BlessUI::Args args{fields};
    std::shared_ptr<BlessScreen> screen = co_await UIManager::Instance().Show<BlessUI>(std::move(args));
    co_return screen;
}

platform::Task<std::shared_ptr<SkillScreen>> EconomyScreensPort::ShowSkillUI(
    const std::vector<std::shared_ptr<SkillVo>>& skills) {
    SkillUI::Args args{skills};
    std::shared_ptr<SkillScreen> screen = co_await UIManager::Instance().Show<SkillUI>(std::move(args));
    co_return screen;
}

void EconomyScreensPort::ShowSkillDetailUI(const std::shared_ptr<SkillVo>& skill) {
    UIManager::Instance().Show<SkillDetailUI>({skill}).Forget();
}

}  // namespace game
