/*
 * Draws a chest record in a shop cell, runs the free chest's cool-down and turns a tap on the
 * frame into a purchase. RefreshCell fills the texts, frame and star at once, then waits for the
 * chest sprite before it wires the tap. OnPurchase buys through ShopController, swaps the sprite
 * with ShowEquip and opens ChestUI. The record is shared with its owner: CountDown writes the
 * remaining seconds into it, and Recyle should run before the cell is given another one.
 */
#include "screens/shop/ShopCell.h"

#include <algorithm>

#include "config/Consts.h"
#include "framework/assets/AssetManager.h"
#include "framework/utils/TimeUtils.h"
#include "framework/utils/UIUtils.h"
#include "platform/scene/ComponentRegistry.h"
#include "progression/Controllers.h"
#include "progression/equip/EquipUtils.h"
#include "progression/shop/ShopController.h"
#include "screens/shop/ChestUI.h"
#include "shell/ui/UIManager.h"

namespace game {
namespace {
using ShopCellTable = BindingTable<ShopCellComps>;
PLATFORM_COMPONENT_KIND(ShopCell, "ShopCell");

constexpr const char* kReady = "可开启";

void SetShown(const platform::Component* element, bool shown) {
    if (element) element->gameObject()->SetActive(shown);
}
}  // namespace

const ShopCellTable& ShopCellComps::Table() {
    static const ShopCellTable table{
        ShopCellTable::Bind("Frame", "Frame", &ShopCellComps::Frame),
        ShopCellTable::Bind("Glow", "Glow", &ShopCellComps::Glow),
        ShopCellTable::Bind("Chest", "Chest", &ShopCellComps::Chest),
        ShopCellTable::Bind("Text_Name", "Text_Name", &ShopCellComps::Text_Name),
        ShopCellTable::Bind("CostIcon", "Group_Cost/CostIcon", &ShopCellComps::CostIcon),
        ShopCellTable::Bind("Text_Cost", "Group_Cost/Text_Cost", &ShopCellComps::Text_Cost),
        ShopCellTable::Bind("Fx_Star", "Fx_Star", &ShopCellComps::Fx_Star),
    };
    return table;
}

std::vector<ElementBinding> ShopCellComps::MissingCell(const platform::SceneObject& root) {
    auto missing = Missing(root);
    if (!root.GetComponent<ShopCell>()) missing.push_back({"ShopCell", "", "ShopCell"});
    return missing;
}

// Bound at first use: the cell's children exist only once its template is built.
ShopCellComps* ShopCell::comps() {
    if (!comps_) {
        comps_ = std::make_unique<ShopCellComps>();
        comps_->Init(gameObject());
        // Set here and nowhere else, so comps() must have run before _frame is read, as it has in
        // RefreshCell.
        _frame = comps_->Frame ? comps_->Frame->gameObject()->GetComponent<platform::Image>() : nullptr;
    }
    return comps_.get();
}

platform::Task<void> ShopCell::RefreshCell(std::shared_ptr<ShopCellVo> record) {
    // Stored before the check, so a null record also makes later taps and ticks do nothing.
    _shopCellVo = record;
    if (!record || !record->equipData) co_return;
    ShopCellComps& elements = *comps();
    const Equip& row = *record->equipData;
    if (elements.Text_Name) elements.Text_Name->text = EquipUtils::Type2Str(row.Type);
    // The colour indexes the frame table, so a value outside it leaves the frame as it was.
    if (row.Color >= 0 && row.Color < static_cast<int>(Consts::ShopCellFrames.size()))
        UIUtils::FillSpriteAsync(_frame, Consts::ShopCellFrames[row.Color]);
    SetShown(elements.Fx_Star, row.Color > 1);
    if (record->chestType == ChestType::Free) {
        // With 90 seconds left, 90 is shown at once and each tick takes one off. At 0 no timer is
        // needed: CountDown clamps at 0 and shows the ready text.
        if (record->timer != 0) {
            ShowTimer(record->timer);
            countdownTimer = TimerHandle::AddTimer(1.0f, record->timer, [this] { CountDown(); }, nullptr);
        } else {
            CountDown();
        }
    } else if (elements.Text_Cost) {
        elements.Text_Cost->text = std::to_string(record->cost);
    }
    platform::Weak<platform::Component> self(this);
    auto sprite = co_await AssetManager::Instance().GetSprite(EquipUtils::BuildChestUrl(row, 0));
    // The cell may have been destroyed during the load; nothing of it may be touched before this
    // test.
    if (!self) co_return;
    if (sprite && elements.Chest) elements.Chest->sprite = sprite;
    if (!elements.Frame) co_return;
    // The same button is wired at each refresh; without this, a cell refreshed three times would
    // buy three times on one tap.
    elements.Frame->onClick.RemoveAllListeners();
    elements.Frame->onClick.AddListener([this] { OnPurchase(); });
}

void ShopCell::ShowTimer(int seconds) {
    if (comps()->Text_Cost) comps()->Text_Cost->text = seconds <= 0 ? kReady : TimeUtils::Format(seconds);
}

void ShopCell::CountDown() {
    if (!_shopCellVo) return;
    _shopCellVo->timer = std::max(_shopCellVo->timer - 1, 0);
    ShowTimer(_shopCellVo->timer);
}

platform::Task<void> ShopCell::ShowEquip() {
    if (!_shopCellVo || !_shopCellVo->equipData) co_return;
    platform::Weak<platform::Component> self(this);
    auto sprite = co_await AssetManager::Instance().GetSprite(EquipUtils::BuildChestUrl(*_shopCellVo->equipData, 1));
    if (self && sprite && comps()->Chest) comps()->Chest->sprite = sprite;
}

void ShopCell::Recyle() {
    // Gold and gem records go back for reuse, and the pointer is dropped so that the cell no
    // longer touches them. A free record stays, since its cool-down must live on in the
    // controller's list.
    if (_shopCellVo && _shopCellVo->chestType != ChestType::Free) {
        if (recordPool) recordPool->Return(_shopCellVo);
        _shopCellVo = nullptr;
    }
    countdownTimer = TimerHandle(-1);
}

// The countdown calls into the cell, which is gone from here on.
void ShopCell::OnDestroy() { countdownTimer = TimerHandle(-1); }

// The controller checks the bag, the price or the cool-down, pays, takes the piece into the bag
// and renews a free chest at once, so a second tap before the chest screen is up buys nothing.
void ShopCell::OnPurchase() {
    // The local pointer keeps the record alive even if the purchase gives the cell another one.
    std::shared_ptr<ShopCellVo> record = _shopCellVo;
    auto shop = GetController<ShopController>();
    if (!record || !shop) return;
    const ChestType type = record->chestType;
    EquipVoPtr item = shop->BuyChest(record);
    // A null piece means the purchase was refused, and the cell stays as it is.
    if (!item) return;
    ShowEquip().Forget();
    UIManager::Instance().Show<ChestUI>({EquipList{item}, true, type, SpecialIndex}).Forget();
    shop->UpdateStatsUI();
}

}  // namespace game
