/*
 * Declares the port through which progression opens its economy screens, with tasks for the
 * screens it drives afterwards and plain void calls for those it only opens.
 */
#pragma once
#include "progression/ports/EconomyScreens.h"

namespace game {

// The forge, shop, bonus, mine-field and skill screens progression opens, through the screen
// manager.
class EconomyScreensPort : public EconomyScreens {
public:
    // The task completes after the manager's Show has, so the screen is not available straight
    // after the call.
    platform::Task<std::shared_ptr<ForgeScreen>> ShowForgeUI(const EquipList& equips) override;
    platform::Task<std::shared_ptr<ShopScreen>> ShowShopUI() override;
    void ShowDailyBonusUI(const RowList<Loot>& loots) override;
    void ShowOfflineBonusUI(const RowPtr<Loot>& loot, int offlineSeconds, int offlineTotalSeconds) override;
    platform::Task<std::shared_ptr<BlessScreen>> ShowBlessUI(
        const std::vector<std::shared_ptr<MineFieldVo>>& fields) override;
    platform::Task<std::shared_ptr<SkillScreen>> ShowSkillUI(
        const std::vector<std::shared_ptr<SkillVo>>& skills) override;
    void ShowSkillDetailUI(const std::shared_ptr<SkillVo>& skill) override;
};

}  // namespace game
