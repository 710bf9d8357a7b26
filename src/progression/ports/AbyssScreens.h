#pragma once
#include <memory>
#include <vector>

#include "config/tables/RewardRows.h"
#include "config/tables/RowBase.h"
#include "platform/async/Task.h"
#include "progression/records/AbyssVo.h"

namespace game {

// The rune pick as the abyss controller drives it.
class AbyssShopScreen {
public:
    virtual ~AbyssShopScreen() = default;
    // Rebuilds the owned-rune rows from the record's lists; the offers stay.
    virtual void RefreshRuneCells() = 0;
    virtual void CloseSelf() = 0;
};

// The abyss screens the abyss controller opens, through Port<AbyssScreens>; the screens implement
// it. The rune pick reads the owned runes live from the record's own lists (SkillRuneVos,
// PassiveRuneVos), so every change the controller makes shows there.
class AbyssScreens {
public:
    virtual ~AbyssScreens() = default;
    virtual platform::Task<std::shared_ptr<AbyssShopScreen>> ShowAbyssShopUI(RuneList offers,
                                                                             std::shared_ptr<AbyssVo> record) = 0;
    virtual void ShowRuneDetailUI(const std::shared_ptr<RuneVo>& rune) = 0;
    virtual void ShowLegendShopUI(const RowList<LegendShop>& rows) = 0;
};

}  // namespace game
