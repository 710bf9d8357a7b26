/*
 * Declares a shop screen and the set of elements bound for it. The screen joins two sides: BaseUI,
 * whose loading, building and hiding steps it overrides, and ShopScreen, the port through which a
 * redraw or a close can be asked for without knowing this class. Cell records, page objects and
 * page numbers are members, so they outlast a single redraw.
 */
#pragma once
#include <memory>
#include <vector>

#include "config/enums/GameEnums.h"
#include "platform/assets/Template.h"
#include "platform/pool/RecordPool.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/ports/EconomyScreens.h"
#include "progression/shop/ShopCellVo.h"
#include "shell/ui/BaseUI.h"
#include "shell/ui/ComponentUIAttribute.h"
#include "shell/ui/ElementBindings.h"

namespace platform {
// Forward declarations are enough for this type and those below, since the header names them only
// through pointers, smart pointers and references. A source that uses their members needs the full
// headers.
class PositionConstraint;
class ScrollRect;
}  // namespace platform

namespace game {

class EquipController;
class ShopCell;
class ShopController;
class ShopPage;

class ShopUIComps : public Comps<ShopUIComps> {
public:
    // The element pointers start null, so a read before the binding has run meets null and not a
    // stray address.
    platform::Button* Dimed = nullptr;
    platform::Text* SpecialChest = nullptr;
    platform::RectTransform* Cells = nullptr;
    platform::Button* btnSpeedUp = nullptr;
    platform::Text* Text_SpeedUp = nullptr;
    platform::RectTransform* Pages = nullptr;
    platform::Button* PageNext = nullptr;
    platform::Button* PagePrev = nullptr;
    platform::Text* RandomChest = nullptr;
    platform::Button* btnRefresh = nullptr;
    platform::Button* btnGold10 = nullptr;
    platform::Button* btnGem10 = nullptr;
    platform::Button* Button_LegendShop = nullptr;
    platform::Text* Text_Shop = nullptr;

    static const BindingTable<ShopUIComps>& Table();
};

// Home screen 3: three free chests with their cool-downs, a page of three gold and three gem
// chests rolled anew at every showing, buy-ten buttons, a video re-roll of the page and a video
// speed-up of the cool-downs. The rules are the shop controller's; this screen draws and buys.
class ShopUI : public BaseUI, public ShopScreen {
public:
    static inline const ComponentUIAttribute componentUI{"ShopUI", "Shop", false};
    static constexpr const char* PagePath = "Prefabs/UI/Shop/Page";
    static constexpr int PageCount = 1;

    platform::Task<void> LoadResources() override;
    void Init() override;
    void SetData();
    void OnHide() override;

    // ShopScreen.
    void RefreshSpecialChest(const std::vector<std::shared_ptr<ShopCellVo>>& specialChests) override;
    void RefreshCurrentChests() override;
    void UpdateStatsUI() override;
    void Close() override { CloseSelf(); }

    // Both buy-ten calls share one path and differ only in the chest type they pass on.
    void FetchGold10() { FetchTen(ChestType::Gold); }
    void FetchGem10() { FetchTen(ChestType::Gem); }

    std::unique_ptr<ShopUIComps> comps;
    std::shared_ptr<platform::Template> pageTemplate;
    int _totalPage = 0;
    int _currentPage = 0;
    // This list and the next hold plain pointers, so clearing them destroys no page or cell.
    std::vector<ShopPage*> pages;
    std::vector<ShopCell*> specialShopCells;
    std::vector<std::shared_ptr<ShopCellVo>> _specialChests;
    std::shared_ptr<EquipController> equipController;
    // Weak: the controller holds this screen.
    std::weak_ptr<ShopController> shopController;
    platform::RecordPool<ShopCellVo> recordPool;

private:
    void RefreshChests(ShopPage& page, ChestType type);
    void RefreshSpecialChests();
    void FetchTen(ChestType type);
    void AddPage(int page);
    void UpdateTotalPage(int count);
    void Move2Page(int page, bool snap);
    void RefreshPrevNext();
    void TurnPage(int step);
    void WireCells(const std::vector<ShopCell*>& cells);

    platform::ScrollRect* snap_ = nullptr;
    platform::PositionConstraint* constraint_ = nullptr;
};

// A full specialisation is not inline by itself; the keyword lets several sources include this
// header without duplicate definitions.
template <>
inline const ComponentUIAttribute* kComponentUI<ShopUI> = &ShopUI::componentUI;

}  // namespace game
