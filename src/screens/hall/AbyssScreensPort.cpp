/*
 * Opens the abyss screens through UIManager. The shop is awaited and handed back as its
 * AbyssShopScreen interface, while the rune detail and the legend shop are started and left to
 * run.
 */
#include "screens/hall/AbyssScreensPort.h"

#include "screens/abyss/AbyssShopUI.h"
#include "screens/abyss/LegendShopUI.h"
#include "screens/abyss/RuneDetailUI.h"
#include "shell/ui/UIManager.h"

namespace game {

platform::Task<std::shared_ptr<AbyssShopScreen>> AbyssScreensPort::ShowAbyssShopUI(RuneList offers,
                                                                                 std::shared_ptr<AbyssVo> record) {
    // Both parameters are taken by value, so the coroutine owns them and can move them on.
    AbyssShopUI::Args args{std::move(offers), std::move(record)};
    std::shared_ptr<AbyssShopScreen> screen = co_await UIManager::Instance().Show<AbyssShopUI>(std::move(args));
    co_return screen;
}

void AbyssScreensPort::ShowRuneDetailUI(const std::shared_ptr<RuneVo>& rune) {
    UIManager::Instance().Show<RuneDetailUI>({rune}).Forget();
}

void AbyssScreensPort::ShowLegendShopUI(const RowList<LegendShop>& rows) {
    UIManager::Instance().Show<LegendShopUI>({rows}).Forget();
}

}  // namespace game
