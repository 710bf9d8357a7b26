// The warehouse popup of the equipment screen: five pages of 24 cells, of which the unlocked rows
// (six cells each) can hold items; further rows are unlocked by a rewarded video.
#include <algorithm>

#include "config/ResConsts.h"
#include "framework/utils/UIUtils.h"
#include "progression/manager/EquipController.h"
#include "progression/equip/EquipUtils.h"
#include "screens/common/ScreenText.h"
#include "screens/equipment/EquipUI.h"
#include "screens/equipment/SlotCell.h"
#include "screens/equipment/SwapableTag.h"
#include "shell/analytics/AnalyticsAgent.h"
#include "shell/sdk/SdkAgent.h"
#include "shell/widgets/Alert.h"

namespace game {
namespace {
// Also the step between pages in warehouse orders: page p starts at p times this number.
constexpr int kCellsPerPage = EquipUI::ROW * EquipUI::COL;

}  // namespace

void EquipUI::InitStore() {
    storeEmptyCells = MakeDropCells(comps->StoreContent, "store", true);
    for (int i = 0; i < static_cast<int>(storeEmptyCells.size()); ++i)
        SetCellLock(storeEmptyCells[i], i >= COL * _unlockStoreRow);
    const std::array<platform::Button*, StorePageCount> buttons{comps->page0, comps->page1, comps->page2, comps->page3,
                                                                comps->page4};
    for (int i = 0; i < StorePageCount; ++i) {
        platform::Button* page = buttons[i];
        storePages[i] = page;
        // A missing button leaves this page's image and label entries untouched, and the later
        // code tests them before use.
        if (!page) continue;
        platform::SceneObject* object = page->gameObject();
        pageBgs[i] = object->GetComponent<platform::Image>();
        auto images = object->GetComponentsInChildren<platform::Image>(true);
        // Index 1 passes over the first image found, so a button with a single image counts as
        // having no lock.
        pageLocks[i] = images.size() > 1 ? images[1] : nullptr;
        pageNums[i] = object->GetComponentInChildren<platform::Text>(true);
        page->onClick.AddListener([this, i] { OnPageChange(i); });
    }
}

// Can be asked before the bindings exist; the popup then counts as closed.
bool EquipUI::IsStoreShowing() const {
    return comps && comps->StorePopup && comps->StorePopup->gameObject()->ActiveSelf();
}

void EquipUI::ShowStore() {
    // The role group and the warehouse popup are shown in turn, and the button label names what
    // the next tap will do.
    ScreenText::SetShown(comps->Group_Role, false);
    ScreenText::SetShown(comps->StorePopup, true);
    if (comps->Text_Store) comps->Text_Store->text = "关闭";
    ConfigStoreEquipsAndProps(currentStorePage);
    RefreshStorePages();
}

void EquipUI::HideStore() {
    ScreenText::SetShown(comps->Group_Role, true);
    ScreenText::SetShown(comps->StorePopup, false);
    if (comps->Text_Store) comps->Text_Store->text = "仓库";
}

void EquipUI::SetCellLock(SwapableTag* swapableTag, bool isLock) {
    swapableTag->isLock(isLock);
    UIUtils::FillSpriteAsync(swapableTag->frame, ResConsts::EquipFrameUrls[isLock ? 1 : 0]);
    if (platform::Button* button = swapableTag->button) {
        // The button works on locked cells alone, where a tap offers to unlock a row; on an open
        // cell it stays inert.
        button->interactable = isLock;
        // This runs for the same cells at each page draw, so old listeners must go or one tap
        // would raise several dialogs. The callback reads the current page when it runs, not the
        // page shown when the lock was set.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this] { AlertUnlockStoreRow([this] { ConfigStoreEquipsAndProps(currentStorePage); }); });
    }
}

void EquipUI::ConfigStoreEquipsAndProps(int page) {
    CleanupCells(storeSlotCells);
    // Unlocked rows left for this page, which may exceed a page or be negative. With 6 rows open,
    // the first page gets 6 and locks nothing, the second gets 2 and locks from cell 12 on, and
    // the third gets -2 and is locked entirely.
    const int rowsOnPage = _unlockStoreRow - ROW * page;
    for (int i = 0; i < static_cast<int>(storeEmptyCells.size()); ++i) {
        SwapableTag* drop = storeEmptyCells[i];
        drop->isStoreSlot = true;
        // The same 24 drop cells serve all pages, so their orders must be renumbered before items
        // are looked up by them.
        drop->order = page * kCellsPerPage + i;
        SetCellLock(drop, i >= COL * rowsOnPage);
        if (!slotTemplate) continue;
        // Equipment and props share one range of orders here, and a cell shows one item; equipment
        // is looked up first.
        if (auto item = EquipUtils::GetEquipVo(*_storeEquips, drop->order)) {
            SlotCell* cell = SpawnCell(drop, "SlotCell" + std::to_string(i));
            AddSlotListener(cell, item);
            FillSlotCell(cell, *item);
            storeSlotCells.push_back(cell);
        } else if (auto stack = EquipUtils::GetPropVo(*_storeProps, drop->order)) {
            SlotCell* cell = SpawnCell(drop, "SlotCell" + std::to_string(i));
            AddPropSlotListener(cell, stack);
            FillPropSlotCell(cell, *stack);
            storeSlotCells.push_back(cell);
        }
    }
    RefreshStoreTotal();
}

void EquipUI::RefreshStoreTotal() {
    if (comps->StoreTotal)
        comps->StoreTotal->text = std::to_string(_storeEquips->size() + _storeProps->size()) + "/" +
                                  std::to_string(COL * _unlockStoreRow);
}

void EquipUI::RefreshStorePages() {
    for (int i = 0; i < StorePageCount; ++i) {
        // A page opens as soon as its first row does. With 6 rows open, the second page passes (4
        // < 6) and the third does not (8 >= 6).
        if (i * ROW >= _unlockStoreRow) continue;
        ScreenText::SetShown(pageLocks[i], false);
        if (pageNums[i]) pageNums[i]->text = std::to_string(i + 1);
    }
    ScreenText::SetShown(comps->btnAdd, _unlockStoreRow < MaxStoreRows);
}

void EquipUI::UpdateStorePrevNextStatus() {
    if (comps->btnPrev) comps->btnPrev->interactable = currentStorePage > 0;
    if (comps->btnNext) comps->btnNext->interactable = currentStorePage < StorePageCount - 1;
}

void EquipUI::SwitchPage(int fromPage, int toPage) {
    // Exchanging the two backgrounds moves the highlight without naming a sprite. This works as
    // long as fromPage is the page highlighted now.
    if (pageBgs[fromPage] && pageBgs[toPage]) std::swap(pageBgs[fromPage]->sprite, pageBgs[toPage]->sprite);
    for (int page : {fromPage, toPage}) {
        ScreenText::SetShown(pageLocks[page], false);
        if (pageNums[page]) pageNums[page]->text = std::to_string(page + 1);
    }
}

void EquipUI::OnPageChange(int page) {
    if (page == currentStorePage) return;
    auto isOpen = [this](int p) { return p * ROW < _unlockStoreRow; };
    auto moveTo = [this, page] {
        // The current page is read when this runs, which for a locked page is after the video, and
        // must be read before the next line overwrites it.
        SwitchPage(currentStorePage, page);
        currentStorePage = page;
        UpdateStorePrevNextStatus();
    };
    if (isOpen(page)) {
        moveTo();
        ConfigStoreEquipsAndProps(currentStorePage);
        return;
    }
    AlertUnlockStoreRow([this, isOpen, moveTo, page] {
        // One video opens one row, which may not reach the page tapped. With 4 rows open the
        // second page opens at 5, but the third needs 9 and the view stays put. The redraw comes
        // either way, as the new row may lie on the shown page.
        if (isOpen(page)) moveTo();
        ConfigStoreEquipsAndProps(currentStorePage);
    });
}

void EquipUI::AlertUnlockStoreRow(std::function<void()> callback) {
    if (_unlockStoreRow >= MaxStoreRows) return;  // every page is open: nothing more to unlock
    auto unlock = [self = std::weak_ptr<BaseUI>(shared_from_this()), this, callback = std::move(callback)] {
        SdkAgent::Instance().ShowExpressRewardAd("ADUnloadStoreRow", [self, this, callback] {
            // The video ends later, when the screen may be gone, so the weak pointer is tested
            // before any member is touched. The limit is tested again because the count may have
            // risen since the dialog opened.
            if (self.expired() || _unlockStoreRow >= MaxStoreRows) return;
            ++_unlockStoreRow;
            Controller()->SyncUnlockStoreRow(_unlockStoreRow);
            // The count is raised and synced before the callback, which redraws from it.
            RefreshStorePages();
            if (callback) callback();
            AnalyticsAgent::Event("ADUnloadStoreRow", std::to_string(_unlockStoreRow));
        });
    };
    Alert::Show("扩充仓库", "解锁6个仓库栏位", "解锁", Alert::AlertStyle::Style_AD, std::move(unlock), nullptr);
}

void EquipUI::StoreTidy() {
    const int start = kCellsPerPage * currentStorePage;
    const int unlocked = COL * _unlockStoreRow;
    // A page without an unlocked cell has nothing to tidy. With 6 rows open, the second page
    // covers orders 24 up to 36, cut off before its locked cells.
    if (start >= unlocked) return;
    const int end = std::min(start + kCellsPerPage, unlocked);
    PropList pageProps;
    // The page's props are collected by their old orders, before sorting the equipment gives out
    // new ones. The list shares its stacks with the warehouse, so changing an order here changes
    // it there.
    for (const auto& stack : *_storeProps)
        if (stack->order >= start && stack->order < end) pageProps.push_back(stack);
    const int equipCount = EquipController::Sort(*_storeEquips, start, end);
    ConfigStoreEquipsAndProps(currentStorePage);
    if (equipCount < kCellsPerPage) {
        // The page's props, in prop order, follow its equipment without a gap.
        EquipController::Sort(pageProps, start, end);
        // Sorted props start at the page's first order and are then moved behind the equipment.
        // With start 24 and three pieces of equipment, the first two props go from 24 and 25 to 27
        // and 28.
        for (const auto& stack : pageProps) stack->order += equipCount;
        ConfigStoreEquipsAndProps(currentStorePage);
    }
    Controller()->SaveBag();
}

}  // namespace game
