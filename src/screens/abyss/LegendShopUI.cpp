/*
 * Lists legend offers in reusable cells, tracks which one is focused and buys it for stones.
 * LoadResources fetches the cell template, Init binds the screen, and SetData then stores the
 * offers and rebuilds the cells, so the template has to be loaded by that time for cells to
 * appear. The focused index links the list to the buy button: taps move it through FocusCell, and
 * OnBuy uses it to pick the offer. Cells are hidden and kept between openings instead of being
 * destroyed, which is why their listeners are cleared before every refill.
 */
#include "screens/abyss/LegendShopUI.h"

#include <string>

#include "config/ConfigManager.h"
#include "config/ResConsts.h"
#include "config/tables/Tables.h"
#include "framework/assets/AssetManager.h"
#include "framework/utils/ActiveUtils.h"
#include "framework/utils/UIUtils.h"
#include "platform/core/Log.h"
#include "platform/pool/ObjectPool.h"
#include "progression/Controllers.h"
#include "progression/abyss/AbyssController.h"
#include "progression/equip/EquipUtils.h"
#include "progression/manager/PlayerManager.h"
#include "screens/abyss/Drawing.h"
#include "screens/common/ScreenText.h"
#include "screens/equipment/EquipRawTips.h"
#include "screens/equipment/PropTips.h"
#include "screens/shop/ChestUI.h"
#include "shell/audio/AudioManager.h"
#include "shell/ui/BindingCatalog.h"
#include "shell/ui/ScreenKinds.h"
#include "shell/ui/UIManager.h"

namespace game {
namespace {
using abyssui::ObjectOf;
using abyssui::TemplateKey;
using abyssui::Write;
using ShopTable = BindingTable<LegendShopUIComps>;
using CellTable = BindingTable<LegendCellComps>;

GAME_CATALOG_TEMPLATE(LegendShopUI::componentUI.path(), &LegendShopUIComps::Missing);
GAME_CATALOG_TEMPLATE(TemplateKey(ResConsts::LegendCellUrl), &LegendCellComps::Missing);

const Tables& DesignTables() { return *ConfigManager::Instance().tables; }

// The chest screen shows a bought item once the screen catalog provides it.
void ShowChest(const EquipVoPtr& equip) {
    // Looks the screen up by type name first. When it is not registered, the purchase still stands
    // and only the presentation is skipped, with a log line.
    if (!ScreenKinds::Find(platform::TypeName<ChestUI>())) {
        GAME_LOG("screen not built yet: " + platform::TypeName<ChestUI>());
        return;
    }
    // Forget starts the screen without waiting for it, so OnBuy goes on to redraw the stones at
    // once.
    UIManager::Instance().Show<ChestUI>({EquipList{equip}}).Forget();
}
}  // namespace

const ShopTable& LegendShopUIComps::Table() {
    using C = LegendShopUIComps;
    static const ShopTable table{
        ShopTable::Bind("Dimed", "Dimed", &C::Dimed),
        ShopTable::Bind("btnClose", "Popup/btnClose", &C::btnClose),
        ShopTable::Bind("Content", "Popup/Content", &C::Content),
        ShopTable::Bind("btnBuy", "Popup/btnBuy", &C::btnBuy),
        ShopTable::Bind("Text_Abyss_Stone", "Popup/Text_Abyss_Stone", &C::Text_Abyss_Stone),
    };
    return table;
}

const CellTable& LegendCellComps::Table() {
    using C = LegendCellComps;
    static const CellTable table{
        CellTable::Bind("Frame", "Frame", &C::Frame),
        CellTable::Bind("Glow", "Glow", &C::Glow),
        CellTable::Bind("ColorFrame", "ColorFrame", &C::ColorFrame),
        CellTable::Bind("Icon", "ColorFrame/Icon", &C::Icon),
        CellTable::Bind("Text_Name", "Text_Name", &C::Text_Name),
        CellTable::Bind("Text_Count", "Text_Count", &C::Text_Count),
        CellTable::Bind("CostIcon", "CostIcon", &C::CostIcon),
        CellTable::Bind("Text_Cost", "Text_Cost", &C::Text_Cost),
        CellTable::Bind("Fx_Star", "Fx_Star", &C::Fx_Star),
        CellTable::Bind("Focus", "Focus", &C::Focus),
    };
    return table;
}

platform::Button* LegendCellComps::ColorFrameButton() const {
    // The button is a component on the same object as the image, so it has no binding of its own
    // and is looked up on demand. Callers must handle null, both for a missing frame and for a
    // frame without a button.
    return ColorFrame ? ColorFrame->gameObject()->GetComponent<platform::Button>() : nullptr;
}

platform::Task<void> LegendShopUI::LoadResources() {
    cellTemplate_ = co_await AssetManager::Instance().GetTemplate(ResConsts::LegendCellUrl);
}

void LegendShopUI::Init() {
    comps = std::make_unique<LegendShopUIComps>();
    comps->Init(transform());
    useAnchorPresetsStretchAll = true;
    // The close button and the dimmed backdrop do the same thing; either may be missing from the
    // template.
    for (auto* close : {comps->btnClose, comps->Dimed})
        if (close) close->onClick.AddListener([this] { CloseSelf(); });
    if (comps->btnBuy) comps->btnBuy->onClick.AddListener([this] { OnBuy(); });
}

void LegendShopUI::SetData(const Args& args) {
    // Stored before ConfigCells, which reads legendItems. OnBuy later indexes the same list, so
    // cell positions and offers must stay in step.
    legendItems = args.rows;
    ConfigCells();
    abyssVo = PlayerManager::Instance().PlayerVo->AbyssVo;
    DrawStones();
}

void LegendShopUI::DrawStones() {
    if (comps->Text_Abyss_Stone)
        comps->Text_Abyss_Stone->text = "传奇石：" + std::to_string(abyssVo ? abyssVo->Stone : 0);
}

// Cells ----------------------------------------------------------------------------------------

void LegendShopUI::CleanupCells() {
    for (auto& cell : legendCellCompsList) {
        ActiveUtils::SetActive(ObjectOf(cell->Focus), false);
        // Cells are reused, so old listeners have to go. Otherwise a refilled cell would also run
        // its former handlers, with the index and tip of the earlier offer.
        if (cell->Frame) cell->Frame->onClick.RemoveAllListeners();
        if (platform::Button* tip = cell->ColorFrameButton()) tip->onClick.RemoveAllListeners();
        cell->transform->SetActive(false);
    }
    // Both halves of the focus are reset together. That lets ConfigCells focus the first cell
    // again even if it was the focused one before, since FocusCell ignores a repeat of the current
    // pair.
    currentLegendCellComps = nullptr;
    currentFocusIndex = -1;
}

LegendCellComps& LegendShopUI::CellAt(size_t index) {
    // Grows the list only as far as needed: with 2 cells present, index 4 spawns 3 more, and a
    // later call for index 1 spawns none. Cells beyond the current offers stay hidden from
    // CleanupCells.
    while (legendCellCompsList.size() <= index) {
        auto cell = std::make_unique<LegendCellComps>();
        cell->Init(platform::ObjectPool::Spawn(cellTemplate_, ObjectOf(comps->Content), false));
        legendCellCompsList.push_back(std::move(cell));
    }
    LegendCellComps& cell = *legendCellCompsList[index];
    // A reused cell was switched off by CleanupCells and has to be shown again.
    cell.transform->SetActive(true);
    return cell;
}

void LegendShopUI::ConfigCells() {
    CleanupCells();
    // Without a template or container the list stays empty and the focus index stays -1, so the
    // buy button does nothing.
    if (!cellTemplate_ || !comps->Content) return;
    for (size_t i = 0; i < legendItems.size(); ++i) FillCell(CellAt(i), *legendItems[i], static_cast<int>(i));
    // The first offer starts out focused, so the buy button has a target before any tap. The
    // offers are checked too, because cells left over from an earlier opening can exist while the
    // list is empty.
    if (!legendCellCompsList.empty() && !legendItems.empty()) FocusCell(legendCellCompsList.front().get(), 0);
}

void LegendShopUI::FillCell(LegendCellComps& cell, const LegendShop& offer, int index) {
    // The listeners keep this pointer after the call. It stays valid when the cell list grows,
    // because the vector moves its unique_ptr elements and not the cells they own.
    LegendCellComps* target = &cell;
    platform::Button* tip = cell.ColorFrameButton();
    // Type selects the table that SellId refers to: 0 is equipment, 1 is a prop. The row is read
    // right away, so SellId must exist in that table.
    if (offer.Type == 0) {
        const auto row = DesignTables().TbEquip().Get(offer.SellId);
        ScreenText::SetQuality(cell.Text_Name, offer.Name, row->Color);
        if (cell.Text_Cost) cell.Text_Cost->text = std::to_string(offer.Cost);
        // Equipment shows no count. The text is cleared explicitly because the reused cell may
        // have held a prop such as x5 before.
        if (cell.Text_Count) cell.Text_Count->text = "";
        ScreenText::FillFrame(cell.ColorFrame, row->Color);
        UIUtils::FillSpriteAsync(cell.Icon, EquipUtils::BuildEquipIconUrl(*row));
        // The listener holds the row itself, so the tip shows this offer even after legendItems is
        // replaced. Focusing first keeps the buy button on the offer whose tip is open.
        if (tip)
            tip->onClick.AddListener([this, target, index, row] {
                FocusCell(target, index);
                UIManager::Instance().Show<EquipRawTips>({row}).Forget();
            });
    } else if (offer.Type == 1) {
        const auto row = DesignTables().TbProp().Get(offer.SellId);
        // The name comes from the prop row here, whereas the equipment branch takes it from the
        // offer.
        ScreenText::SetQuality(cell.Text_Name, row->Name, row->Color);
        if (cell.Text_Cost) cell.Text_Cost->text = std::to_string(offer.Cost);
        if (cell.Text_Count) cell.Text_Count->text = "x" + std::to_string(offer.Count);
        ScreenText::FillFrame(cell.ColorFrame, row->Color);
        UIUtils::FillSpriteAsync(cell.Icon, row->Icon);
        if (tip)
            tip->onClick.AddListener([this, target, index, row] {
                FocusCell(target, index);
                UIManager::Instance().Show<PropTips>({nullptr, row}).Forget();
            });
    }
    if (cell.Frame) cell.Frame->onClick.AddListener([this, target, index] { FocusCell(target, index); });
}

void LegendShopUI::FocusCell(LegendCellComps* cell, int index) {
    // Compares cell and index, so tapping the focused cell again changes nothing.
    if (cell == currentLegendCellComps && index == currentFocusIndex) return;
    // The old highlight is switched off before the pointer moves, which keeps at most one cell
    // highlighted. After a cleanup there is no old cell to switch off.
    if (currentLegendCellComps) ActiveUtils::SetActive(ObjectOf(currentLegendCellComps->Focus), false);
    currentLegendCellComps = cell;
    currentFocusIndex = index;
    ActiveUtils::SetActive(ObjectOf(cell->Focus), true);
}

// Purchase --------------------------------------------------------------------------------------

// The controller refuses too few stones and a full bag with its own toasts; a purchase redraws
// the stones.
void LegendShopUI::OnBuy() {
    AudioManager::Instance().PlayAudio("Click");
    UIUtils::ButtonDelayTakeEffect(comps->btnBuy);
    // Covers the -1 of an unfocused list as well as an index past the end, before legendItems is
    // indexed.
    if (currentFocusIndex < 0 || currentFocusIndex >= static_cast<int>(legendItems.size())) return;
    const auto purchase = GetController<AbyssController>()->BuyLegendShopItem(legendItems[currentFocusIndex]);
    if (!purchase.bought) return;
    // Only a purchase that yields equipment opens the chest screen; without equipment, just the
    // stones are redrawn.
    if (purchase.equip) ShowChest(purchase.equip);
    // Fetched again from the player record, so the new total is drawn even if the record object
    // was replaced since SetData.
    abyssVo = PlayerManager::Instance().PlayerVo->AbyssVo;
    DrawStones();
}

}  // namespace game
