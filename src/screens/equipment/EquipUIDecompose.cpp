// Decomposition on the equipment screen: bag equipment picked by tap or all at once, or every
// unlocked bag item of chosen colours, turned into its worth in gems.
#include "progression/Controllers.h"
#include "progression/manager/EquipController.h"
#include "progression/equip/EquipUtils.h"
#include "progression/manager/PlayerManager.h"
#include "progression/manager/TaskController.h"
#include "screens/common/ScreenText.h"
#include "screens/equipment/EquipUI.h"
#include "screens/equipment/SlotCell.h"
#include "screens/equipment/SwapableTag.h"
#include "shell/audio/AudioManager.h"
#include "shell/widgets/Toast.h"

namespace game {
namespace {
}  // namespace

// Clears the cells' selection just on the way out of decompose mode, before the flag changes, so a
// call that leaves the mode off touches no cell. Entering it resets the worth label and the
// check-all box.
void EquipUI::RefreshDecomposeUI(bool decompose) {
    if (isDecomposeState && !decompose)
        for (SlotCell* cell : bagSlotCells) cell->Selected(false);
    isDecomposeState = decompose;
    ScreenText::SetShown(comps->Bottom_Menu, !decompose);
    ScreenText::SetShown(comps->Bottom_Menu2, decompose);
    ScreenText::SetShown(comps->DecomposeMask, decompose);
    if (!decompose) return;
    if (comps->Worth) comps->Worth->text = "0";
    if (comps->CheckAll) comps->CheckAll->SetIsOn(false);
}

void EquipUI::CheckAll(bool checkAll) {
    AudioManager::Instance().PlayAudio("Click");
    // Locked cells are skipped whichever way the box goes, so they keep the selection state they
    // had.
    for (SlotCell* cell : bagSlotCells)
        if (!cell->Locked()) cell->Selected(checkAll);
    RefreshDecomposeGemWorth();
}

// Adds up from zero at each call, so repeated taps can't make the sum drift. A selected cell whose
// order matches no bag item adds nothing.
void EquipUI::RefreshDecomposeGemWorth() {
    decomposeGemWorth = 0;
    for (SlotCell* cell : bagSlotCells)
        if (cell->Selected())
            if (auto item = EquipUtils::GetEquipVo(*_bagEquips, cell->swapableTag()->order))
                decomposeGemWorth += EquipUtils::DocomposeEquipGemWorth(*item->configData);
    if (comps->Worth) comps->Worth->text = std::to_string(decomposeGemWorth);
}

int EquipUI::RemoveBagCells(const std::function<bool(const SlotCell&, const EquipVo&)>& chosen) {
    int worth = 0;
    // Walks from the back, because erasing entry i shifts just the entries after it: with entries
    // 1 and 3 chosen, 3 goes first and 1 keeps its index.
    for (int i = static_cast<int>(bagSlotCells.size()) - 1; i >= 0; --i) {
        SlotCell* cell = bagSlotCells[i];
        auto item = EquipUtils::GetEquipVo(*_bagEquips, cell->swapableTag()->order);
        if (!item || !chosen(*cell, *item)) continue;
        // The worth is read before the item leaves the list, and the cell is cleaned up before its
        // pointer is dropped.
        worth += EquipUtils::DocomposeEquipGemWorth(*item->configData);
        std::erase(*_bagEquips, item);
        CleanupSlotCell(cell);
        bagSlotCells.erase(bagSlotCells.begin() + i);
    }
    return worth;
}

// The lock is tested again beside the selection, so a locked item stays in the bag even if its
// cell is marked. Saving, the toast and the task report depend on a worth above zero.
void EquipUI::Decompose() {
    const int gems =
        RemoveBagCells([](const SlotCell& cell, const EquipVo& item) { return cell.Selected() && !item.locked; });
    if (gems > 0) {
        PlayerManager::Instance().PlayerVo->AddGem(gems);
        Toast::Show("获得钻石" + std::to_string(gems));
        Controller()->SaveBag();
        if (comps->Worth) comps->Worth->text = "0";
        GetController<TaskController>()->PerformTask(8);
    }
    decomposeGemWorth = 0;
    RefreshBagTotal();
}

void EquipUI::DecomposeSatisfyColorCheckList(const std::vector<bool>& colorCheckList) {
    if (bagSlotCells.empty()) return;
    const int gems = RemoveBagCells([&colorCheckList](const SlotCell&, const EquipVo& item) {
        // A negative colour turns into a huge index and fails the size test. With {true, false,
        // true}, colours 0 and 2 are taken, while 1 and 3 stay. Cell selection plays no part here.
        const auto color = static_cast<size_t>(item.Color());
        return !item.locked && color < colorCheckList.size() && colorCheckList[color];
    });
    if (gems > 0) {
        PlayerManager::Instance().PlayerVo->AddGem(gems);
        Toast::Show("分解装备，获得钻石" + std::to_string(gems));
        Controller()->SaveBag();
    }
    RefreshBagTotal();
}

}  // namespace game
