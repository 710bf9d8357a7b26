#pragma once
#include <memory>
#include <vector>

#include "config/tables/RewardRows.h"
#include "config/tables/RowBase.h"
#include "platform/async/Task.h"
#include "progression/equip/EquipVo.h"

namespace platform {
class SceneObject;
}

namespace game {

class SkillVo;
struct MineFieldVo;
struct ShopCellVo;

// The forge screen as its controller drives it.
class ForgeScreen {
public:
    virtual ~ForgeScreen() = default;
    virtual void ForgeAddProcess(platform::SceneObject* cell, const EquipVoPtr& item) = 0;
    virtual void ForgeRemoveProcess(platform::SceneObject* cell, const EquipVoPtr& item, float time) = 0;
    virtual void Close() = 0;
};

// The shop screen as its controller drives it.
class ShopScreen {
public:
    virtual ~ShopScreen() = default;
    virtual void RefreshSpecialChest(const std::vector<std::shared_ptr<ShopCellVo>>& specialChests) = 0;
    // Re-rolls the gold and gem cells of the current page through the shop controller.
    virtual void RefreshCurrentChests() = 0;
    virtual void UpdateStatsUI() = 0;
    virtual void Close() = 0;
};

// The mine-field screen: refreshes the focused field's bars, texts and wallet bar.
class BlessScreen {
public:
    virtual ~BlessScreen() = default;
    virtual void RefreshUI() = 0;
    virtual void Close() = 0;
};

// The skill list: rewrites each cell's level and the skill points.
class SkillScreen {
public:
    virtual ~SkillScreen() = default;
    virtual void RefreshSkillsLv() = 0;
};

// The forge, shop, bonus, mine and skill screens progression opens, through
// Port<EconomyScreens>; the screen manager's screens implement it.
class EconomyScreens {
public:
    virtual ~EconomyScreens() = default;
    // With the worn items followed by the bag items.
    virtual platform::Task<std::shared_ptr<ForgeScreen>> ShowForgeUI(const EquipList& equips) = 0;
    virtual platform::Task<std::shared_ptr<ShopScreen>> ShowShopUI() = 0;
    // One loot per day of the sign-in board, day 1 first; the list may be shorter than seven.
    virtual void ShowDailyBonusUI(const RowList<Loot>& loots) = 0;
    virtual void ShowOfflineBonusUI(const RowPtr<Loot>& loot, int offlineSeconds, int offlineTotalSeconds) = 0;
    virtual platform::Task<std::shared_ptr<BlessScreen>> ShowBlessUI(
        const std::vector<std::shared_ptr<MineFieldVo>>& fields) = 0;
    virtual platform::Task<std::shared_ptr<SkillScreen>> ShowSkillUI(
        const std::vector<std::shared_ptr<SkillVo>>& skills) = 0;
    virtual void ShowSkillDetailUI(const std::shared_ptr<SkillVo>& skill) = 0;
};

}  // namespace game
