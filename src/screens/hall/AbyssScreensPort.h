#pragma once
#include "progression/ports/AbyssScreens.h"

namespace game {

// The rune pick, the rune detail and the legend shop the abyss controller opens, through the
// screen manager.
class AbyssScreensPort : public AbyssScreens {
public:
    platform::Task<std::shared_ptr<AbyssShopScreen>> ShowAbyssShopUI(RuneList offers,
                                                                     std::shared_ptr<AbyssVo> record) override;
    void ShowRuneDetailUI(const std::shared_ptr<RuneVo>& rune) override;
    void ShowLegendShopUI(const RowList<LegendShop>& rows) override;
};

}  // namespace game
