// Item moves of the equipment screen: taps that open the tip panels, drags with their hover
// marks, the drop rules for equipment and props, and the moves the tip panels ask for. Each move
// changes the controller's lists first and then moves the cells; no grid is drawn again.
#include <algorithm>

#include "framework/utils/PointerEventListener.h"
#include "platform/pool/ObjectPool.h"
#include "platform/ui/DragHandle.h"
#include "platform/ui/UiPoints.h"
#include "progression/manager/EquipController.h"
#include "progression/equip/EquipUtils.h"
#include "screens/common/ScreenText.h"
#include "screens/equipment/DropHit.h"
#include "screens/equipment/EquipFloatUI.h"
#include "screens/equipment/EquipUI.h"
#include "screens/equipment/PropTips.h"
#include "screens/equipment/SlotCell.h"
#include "screens/equipment/SwapableTag.h"
#include "shell/ui/UIManager.h"
#include "shell/widgets/Alert.h"
#include "shell/widgets/Toast.h"

namespace game {
namespace {

// The bag and warehouse lists and the bag cells of one kind of item.
template <typename Item>
struct Grid;

// Lets the move templates below be written once for equipment and props. Warehouse cells have no
// entry, because storeSlotCells holds the cells of both kinds.
template <>
struct Grid<EquipVo> {
    static EquipList& Bag(EquipUI& ui) { return *ui._bagEquips; }
    static EquipList& Store(EquipUI& ui) { return *ui._storeEquips; }
    static std::vector<SlotCell*>& BagCells(EquipUI& ui) { return ui.bagSlotCells; }
    static std::vector<SwapableTag*>& BagDrops(EquipUI& ui) { return ui.emptyCells; }
    static void Swap(EquipVo& a, EquipVo& b) { EquipController::SwapEquip(a, b); }
};

template <>
struct Grid<PropVo> {
    static PropList& Bag(EquipUI& ui) { return *ui._bagProps; }
    static PropList& Store(EquipUI& ui) { return *ui._storeProps; }
    static std::vector<SlotCell*>& BagCells(EquipUI& ui) { return ui.bagPropSlotCells; }
    static std::vector<SwapableTag*>& BagDrops(EquipUI& ui) { return ui.emptyPropCells; }
    static void Swap(PropVo& a, PropVo& b) { EquipController::SwapProp(a, b); }
};

// Appends the value even when it was not found in the first list. The value must not be a
// reference into that list, since it is read again after the erase. Moved entries land at the
// back, so a list's sequence says nothing about grid positions; those come from the order numbers.
template <typename T>
void Transfer(std::vector<T>& from, std::vector<T>& to, const T& value) {
    from.erase(std::remove(from.begin(), from.end(), value), from.end());
    to.push_back(value);
}

// Does nothing when the value is absent; MergeProp relies on this to clear a cell from whichever
// grid holds it.
template <typename T>
void Erase(std::vector<T>& values, const T& value) {
    values.erase(std::remove(values.begin(), values.end(), value), values.end());
}

// Parents first and zeroes the position afterwards, so that the zero is relative to the new home.
// The cell lists are left to the caller.
void PlaceIn(SlotCell* cell, platform::SceneObject* home) {
    cell->gameObject()->SetParent(home);
    cell->gameObject()->localPosition = {};
    cell->ResetEmptyCell(home);
}

// Dress slots are told apart by a slotWhere of zero or more. A null home counts as neither worn
// nor stored.
bool IsWorn(const SwapableTag* home) { return home && home->slotWhere >= 0; }
bool IsStore(const SwapableTag* home) { return home && home->isStoreSlot; }

SlotCell* CellOf(platform::SceneObject* object) { return object ? object->GetComponent<SlotCell>() : nullptr; }

void Full(const char* text) { Alert::Show("提示", text, nullptr, nullptr); }

}  // namespace

// Lookups -------------------------------------------------------------------------------------

SwapableTag* EquipUI::DressSlotOf(EquipType type) const {
    // A dress slot's slotWhere is the number of the EquipType it accepts; null means that no slot
    // takes this type.
    auto it = std::find_if(dressEmptyCells.begin(), dressEmptyCells.end(),
                           [type](const SwapableTag* tag) { return tag->slotWhere == static_cast<int>(type); });
    return it == dressEmptyCells.end() ? nullptr : *it;
}

SwapableTag* EquipUI::DropCellOf(const std::vector<SwapableTag*>& drops, int order) const {
    // Null is a normal answer: the order may belong to a warehouse page that is not shown, or to a
    // prop grid that has not been made yet.
    auto it = std::find_if(drops.begin(), drops.end(), [order](const SwapableTag* tag) { return tag->order == order; });
    return it == drops.end() ? nullptr : *it;
}

SlotCell* EquipUI::CellIn(const std::vector<SlotCell*>& cells, const SwapableTag* home) const {
    // Matches by the identity of the home tag, so the result is the cell now lying in that slot,
    // or null if the slot is empty.
    auto it = std::find_if(cells.begin(), cells.end(), [home](const SlotCell* cell) { return cell->swapableTag() == home; });
    return it == cells.end() ? nullptr : *it;
}

// Finds the item through the cell's present home: a dress slot by type, the other grids by order.
// It therefore has to run before a move changes the home or the order. For a warehouse cell that
// holds a prop the equipment list has no match, so the result is null.
EquipVoPtr EquipUI::ItemOf(const SlotCell* cell) const {
    const SwapableTag* home = cell->swapableTag();
    if (IsWorn(home)) return Controller()->GetDressEquipVo(static_cast<EquipType>(home->slotWhere));
    return EquipUtils::GetEquipVo(IsStore(home) ? *_storeEquips : *_bagEquips, home->order);
}

// The counterpart for props, without a worn case; DropProp turns worn cells away before it asks.
PropVoPtr EquipUI::StackOf(const SlotCell* cell) const {
    const SwapableTag* home = cell->swapableTag();
    return EquipUtils::GetPropVo(IsStore(home) ? *_storeProps : *_bagProps, home->order);
}

// Taps and drags ------------------------------------------------------------------------------

void EquipUI::AddSlotListener(SlotCell* cell, const EquipVoPtr& item) {
    // The handlers hold the item itself and do not look it up by order, so they still fit after
    // the cell has moved and its order has changed.
    PointerEventListener::Add(cell->gameObject())->onClick = [this, cell, item] { OnEquipTap(cell, item); };
    platform::DragHandle* handle = cell->dragHandle();
    // Without a handle or a drag agent the cell still answers taps, but can't be dragged.
    if (!handle || !dragAgentCell) return;
    handle->depth = -1500;
    handle->target = platform::Weak<platform::RectTransform>(dragAgentCell->gameObject()->GetComponent<platform::RectTransform>());
    // A cell may be given its listeners more than once. Without the clearing, one release would
    // run DropEquip twice.
    handle->onBeginDrag.RemoveAllListeners();
    handle->onDragging.RemoveAllListeners();
    handle->onEndDrag.RemoveAllListeners();
    // The agent is filled before BeginDrag shows it, so it doesn't appear with the look of the
    // item dragged before. The item's origin is read when the drag starts, not when the listener
    // is added.
    handle->onBeginDrag.AddListener([this, cell, item](const platform::PointerEventData&) {
        FillSlotCell(dragAgentCell, *item);
        BeginDrag(cell, item->original == Original::Bag, TabEquip);
    });
    handle->onDragging.AddListener([this, item](const platform::PointerEventData&) { DragMove(item); });
    handle->onEndDrag.AddListener([this, cell, item](const platform::PointerEventData&) { DropEquip(cell, item); });
}

void EquipUI::AddPropSlotListener(SlotCell* cell, const PropVoPtr& stack) {
    // Props have no part in decomposition, so a tap opens the tip panel whatever the mode.
    PointerEventListener::Add(cell->gameObject())->onClick = [cell, stack] {
        UIManager::Instance().Show<PropTips>({stack, nullptr, cell}).Forget();
    };
    platform::DragHandle* handle = cell->dragHandle();
    if (!handle || !dragAgentCell) return;
    handle->target = platform::Weak<platform::RectTransform>(dragAgentCell->gameObject()->GetComponent<platform::RectTransform>());
    handle->onBeginDrag.RemoveAllListeners();
    handle->onDragging.RemoveAllListeners();
    handle->onEndDrag.RemoveAllListeners();
    handle->onBeginDrag.AddListener([this, cell, stack](const platform::PointerEventData&) {
        FillPropSlotCell(dragAgentCell, *stack);
        BeginDrag(cell, stack->original == Original::Bag, TabProp);
    });
    // Passing no item turns off the character check in DragMove, as props can't be worn.
    handle->onDragging.AddListener([this](const platform::PointerEventData&) { DragMove(nullptr); });
    handle->onEndDrag.AddListener([this, cell, stack](const platform::PointerEventData&) { DropProp(cell, stack); });
}

void EquipUI::OnEquipTap(SlotCell* cell, const EquipVoPtr& item) {
    // Just bag items are picked in decompose mode; worn and stored equipment still opens its
    // panel.
    if (item->original == Original::Bag && isDecomposeState) {
        if (item->locked) {
            Toast::Show("请先解锁装备~");
            return;
        }
        cell->Selected(!cell->Selected());
        RefreshDecomposeGemWorth();
        // One deselected cell means that not everything is checked any more. The box is cleared
        // without notifying its listeners, so none of them acts on the cells that stay selected.
        if (comps->CheckAll && comps->CheckAll->isOn() && !cell->Selected())
            comps->CheckAll->SetIsOnWithoutNotify(false);
        return;
    }
    // A worn item has nothing to be compared with. For others the worn piece of the same type is
    // passed, which may be null if that slot is empty.
    EquipVoPtr compare = item->original == Original::Dress ? nullptr : Controller()->GetDressEquipVo(item->Type());
    UIManager::Instance().Show<EquipFloatUI>({item, cell, compare}).Forget();
}

void EquipUI::BeginDrag(SlotCell* cell, bool inBag, int tab) {
    // The dragged cell stops catching rays, so hover tests reach what lies beneath it; EndDragLook
    // turns this back on.
    cell->SetRaycastTarget(false);
    if (auto* rect = cell->gameObject()->GetComponent<platform::RectTransform>())
        cell->dragHandle()->MoveTo(platform::UiPoints::PivotScreenPoint(*rect));
    dragAgentCell->gameObject()->SetActive(true);
    cell->SetAlpha(0.6f);
    // An item coming from a dress slot or the warehouse brings up the bag tab of its own kind, so
    // that there is a fitting grid to drop it on.
    if (!inBag) SetTab(tab);
}

void EquipUI::ClearHover() {
    // Both marks may be null, since the pointer can be over an empty cell, over an item or over
    // neither.
    if (currentSwapableTag) currentSwapableTag->Focus(false);
    if (currentSlotCell) currentSlotCell->SetAlpha(1);
    currentSwapableTag = nullptr;
    currentSlotCell = nullptr;
}

void EquipUI::FocusDropCell(SwapableTag* tag) {
    // Keeps at most one tag in focus, and skips the work while the pointer stays on the same one.
    // Null just removes the focus.
    if (tag == currentSwapableTag) return;
    if (currentSwapableTag) currentSwapableTag->Focus(false);
    currentSwapableTag = tag;
    if (tag) tag->Focus(true);
}

void EquipUI::DragMove(const EquipVoPtr& item) {
    const DropHit hit = DropHit::Under(*dragAgentCell->gameObject());
    if (!hit.object) {
        ClearHover();
        return;
    }
    // Anywhere on the character counts as the slot for the item's type, so the player needn't aim
    // at the slot. If no slot takes the type, the usual hover rules below apply.
    if (item && comps->Character && hit.object == comps->Character->gameObject())
        if (SwapableTag* slot = DressSlotOf(item->Type())) {
            FocusDropCell(slot);
            return;
        }
    // The cell left behind gets its full alpha back before the new one is dimmed; otherwise a
    // trail of dimmed cells would remain.
    if (currentSlotCell && currentSlotCell != hit.cell) {
        currentSlotCell->SetAlpha(1);
        currentSlotCell = nullptr;
    }
    SwapableTag* candidate = hit.tag;
    if (hit.cell) {
        hit.cell->SetAlpha(0.6f);
        currentSlotCell = hit.cell;
        candidate = hit.cell->swapableTag();
    }
    // Locked warehouse cells get no focus, in line with the drop rules, which refuse them too.
    // Passing null also drops the focus of the cell hovered before.
    FocusDropCell(candidate && !candidate->isLock() ? candidate : nullptr);
}

// Both drop handlers call this first, so the look is restored even when the drop is then refused.
void EquipUI::EndDragLook(SlotCell* cell) {
    cell->SetRaycastTarget(true);
    cell->SetAlpha(1);
    dragAgentCell->gameObject()->SetActive(false);
    ClearHover();
}

// Drops ---------------------------------------------------------------------------------------

void EquipUI::DropEquip(SlotCell* cell, const EquipVoPtr& item) {
    EndDragLook(cell);
    const DropHit hit = DropHit::Under(*dragAgentCell->gameObject());
    if (!hit.object) return;
    // Taken from the home the cell has now, before any move below can change it.
    const bool willUndress = IsWorn(cell->swapableTag());
    SwapableTag* zone = nullptr;
    SlotCell* target = nullptr;
    if (comps->Character && hit.object == comps->Character->gameObject()) {
        zone = DressSlotOf(item->Type());
        // With a piece already worn, the drop on the character becomes a swap with that piece.
        // With an empty slot the target stays null and the slot itself serves as the drop zone.
        if (zone) target = CellIn(dressSlotCells, zone);
        // A worn piece let go over the character is already where it belongs.
        if (target == cell) return;
    }
    if (!target) target = hit.cell;
    // An occupied target means a swap, unless the dragged piece is worn: that one goes on to the
    // empty-cell rules. If the target holds a prop, ItemOf gives null and nothing happens.
    if (!willUndress && target) {
        if (auto targetItem = ItemOf(target)) SwapSlotCell(cell, target, item, targetItem);
        return;
    }
    SwapableTag* drop = zone ? zone : hit.tag;
    if (!drop || drop->isLock()) return;
    if (willUndress) {
        // A worn piece can't move to another dress slot, so such a drop leaves it in place.
        if (!IsWorn(drop)) Undress_Empty(cell, drop);
        return;
    }
    if (!IsWorn(drop)) {
        MoveToEmpty(cell, drop, item);
        return;
    }
    // If Dress_Empty refuses the item, the cell stays put: the drag moved just the agent and the
    // cell's parent was not changed.
    Dress_Empty(cell, drop, item);
}

void EquipUI::DropProp(SlotCell* cell, const PropVoPtr& stack) {
    EndDragLook(cell);
    const DropHit hit = DropHit::Under(*dragAgentCell->gameObject());
    if (!hit.object) return;
    if (hit.cell) {
        if (IsWorn(hit.cell->swapableTag())) return;
        auto target = StackOf(hit.cell);
        // Null means the cell holds equipment, which a stack can't trade places with here.
        // Equality means the stack was dropped on itself, which must not merge it with itself.
        if (!target || target == stack) return;
        // The same id adds the dragged stack to the one it lands on; different ids trade places.
        if (target->id == stack->id)
            MergeProp(cell, hit.cell, stack, target);
        else
            SwapBetweenGrids(cell, hit.cell, stack, target);
        return;
    }
    if (hit.tag && !IsWorn(hit.tag) && !hit.tag->isLock()) MoveToEmpty(cell, hit.tag, stack);
}

// Moves ---------------------------------------------------------------------------------------

void EquipUI::Drag2Empty(SlotCell* cell, SwapableTag* drop) {
    // Moves the cell alone. Item data and cell lists belong to the callers, and what they need
    // from the old home has to be read before this call.
    PlaceIn(cell, drop->gameObject());
    RefreshBagTotal();
}

template <typename Item>
void EquipUI::MoveToEmpty(SlotCell* cell, SwapableTag* drop, const std::shared_ptr<Item>& item) {
    // Read up front, because Drag2Empty at the end replaces the home this is taken from. Inside
    // one grid just the order changes. Between grids the controller moves the item and the cell
    // pointer follows it to the other list. For example, a bag item dropped on the fourth cell of
    // the second warehouse page gets order 24 + 3 = 27.
    const bool fromStore = IsStore(cell->swapableTag());
    if (fromStore && drop->isStoreSlot) {
        EquipController::UpdateOrder(*item, drop->order);
        Controller()->SyncStoreOrder(true);
    } else if (fromStore) {
        Controller()->Store2Bag(item, drop->order);
        Transfer(storeSlotCells, Grid<Item>::BagCells(*this), cell);
    } else if (drop->isStoreSlot) {
        Controller()->Bag2Store(item, drop->order);
        Transfer(Grid<Item>::BagCells(*this), storeSlotCells, cell);
    } else {
        EquipController::UpdateOrder(*item, drop->order);
        Controller()->SyncBagOrder(true);
    }
    Drag2Empty(cell, drop);
}

template <typename Item>
void EquipUI::SwapBetweenGrids(SlotCell* cell, SlotCell* target, const std::shared_ptr<Item>& item,
                               const std::shared_ptr<Item>& targetItem) {
    const bool fromStore = IsStore(cell->swapableTag());
    const bool toStore = IsStore(target->swapableTag());
    // The data is exchanged before anything else, and the cells change places last. Inside one
    // grid that is enough, as both items stay in their list.
    Grid<Item>::Swap(*item, *targetItem);
    if (fromStore == toStore) {
        if (fromStore)
            Controller()->SyncStoreOrder(true);
        else
            Controller()->SyncBagOrder(true);
    } else {
        auto& bag = Grid<Item>::Bag(*this);
        auto& store = Grid<Item>::Store(*this);
        auto& bagCells = Grid<Item>::BagCells(*this);
        if (fromStore) {
            // Across grids both items and both cells change lists. For a moment one list holds
            // both, which does no harm because entries are removed by identity. SyncAllOrder runs
            // after the lists are complete, as both of them changed.
            Transfer(store, bag, item);
            Transfer(bag, store, targetItem);
            Transfer(storeSlotCells, bagCells, cell);
            Transfer(bagCells, storeSlotCells, target);
        } else {
            Transfer(bag, store, item);
            Transfer(store, bag, targetItem);
            Transfer(bagCells, storeSlotCells, cell);
            Transfer(storeSlotCells, bagCells, target);
        }
        Controller()->SyncAllOrder(true);
    }
    SwapSlotCell(cell, target);
}

void EquipUI::SwapSlotCell(SlotCell* cell, SlotCell* target, const EquipVoPtr& item, const EquipVoPtr& targetItem) {
    SwapableTag* slot = target->swapableTag();
    // Between bag and warehouse any two pieces may trade places; the dress rules below matter just
    // for a worn target.
    if (!IsWorn(slot)) {
        SwapBetweenGrids(cell, target, item, targetItem);
        return;
    }
    // A worn piece can be replaced from the bag alone, since the displaced piece goes to the bag
    // cell that becomes free.
    if (IsWorn(cell->swapableTag()) || IsStore(cell->swapableTag())) return;
    // Checked before any change, so a piece of the wrong type or one that CheckDress refuses
    // leaves lists and cells as they were.
    if (slot->slotWhere != static_cast<int>(item->Type()) || !EquipUtils::CheckDress(*item->configData)) return;
    Controller()->DressEquip(item, slot->order, false);
    Transfer(bagSlotCells, dressSlotCells, cell);
    Transfer(dressSlotCells, bagSlotCells, target);
    SwapSlotCell(cell, target);
    RefreshAttrs();
}

void EquipUI::SwapSlotCell(SlotCell* cell, SlotCell* target) {
    // Both homes are read before the first PlaceIn. Reading the second one later would find the
    // cell already moved and put both into the same slot.
    platform::SceneObject* cellHome = cell->emptyCell();
    platform::SceneObject* targetHome = target->emptyCell();
    PlaceIn(cell, targetHome);
    PlaceIn(target, cellHome);
    RefreshBagTotal();
}

void EquipUI::MergeProp(SlotCell* cell, SlotCell* target, const PropVoPtr& stack, const PropVoPtr& into) {
    Controller()->MergePropVo(into, stack);
    // Read after the merge, so the label shows the combined count.
    if (target->comps()->Item_Count) target->comps()->Item_Count->text = std::to_string(into->count);
    // The merged stack's cell may come from the bag or the warehouse, so it is erased from both
    // lists; the one without it is unaffected. This comes before the cleanup so that neither list
    // keeps a cleaned-up cell.
    Erase(bagPropSlotCells, cell);
    Erase(storeSlotCells, cell);
    CleanupSlotCell(cell);
}

void EquipUI::Undress_Empty(SlotCell* cell, SwapableTag* drop) {
    // The slot number must be read from the old home here, before Drag2Empty gives the cell its
    // new one.
    Controller()->UndressEquip(static_cast<EquipType>(cell->swapableTag()->slotWhere), drop->order, false);
    Drag2Empty(cell, drop);
    Transfer(dressSlotCells, bagSlotCells, cell);
    RefreshAttrs();
}

// False means that nothing was changed: there was no slot, the type did not fit or CheckDress
// refused. The slot must be empty, because no worn cell is moved out of the way; SwapSlotCell
// covers that case.
bool EquipUI::Dress_Empty(SlotCell* cell, SwapableTag* slot, const EquipVoPtr& item) {
    if (!slot || slot->slotWhere != static_cast<int>(item->Type()) || !EquipUtils::CheckDress(*item->configData))
        return false;
    Controller()->DressEquip(item, slot->order, false);
    Drag2Empty(cell, slot);
    Transfer(bagSlotCells, dressSlotCells, cell);
    RefreshAttrs();
    return true;
}

// The tip panels' moves -----------------------------------------------------------------------

template <typename Item>
void EquipUI::PutIn(SlotCell* cell, const std::shared_ptr<Item>& item) {
    // A negative order means that the warehouse has no free cell, and the item stays where it is.
    const int order = Controller()->AssignStoreOrder();
    if (order < 0) {
        Full("仓库已满，请先整理出空间");
        return;
    }
    // The drop cells carry the orders of the shown page alone. With the first page shown they run
    // from 0 to 23, so order 30 finds none and takes the route below. A missing cell goes there as
    // well.
    if (SwapableTag* drop = DropCellOf(storeEmptyCells, order); drop && cell) {
        Controller()->Bag2Store(item, order);
        Drag2Empty(cell, drop);
        Transfer(Grid<Item>::BagCells(*this), storeSlotCells, cell);
        return;
    }
    // The free cell lies on another page: the item leaves the bag grid and the shown page is drawn.
    Controller()->Bag2Store(item, order);
    if (cell) {
        Erase(Grid<Item>::BagCells(*this), cell);
        CleanupSlotCell(cell);
    }
    RefreshBagTotal();
    ConfigStoreEquipsAndProps(currentStorePage);
}

template <typename Item>
void EquipUI::TakeOut(SlotCell* cell, const std::shared_ptr<Item>& item, int order, std::vector<SwapableTag*>& drops) {
    // The caller chooses order and drop cells as a pair, because equipment and props number their
    // bag cells separately.
    if (SwapableTag* drop = DropCellOf(drops, order); drop && cell) {
        Controller()->Store2Bag(item, order);
        Drag2Empty(cell, drop);
        Transfer(storeSlotCells, Grid<Item>::BagCells(*this), cell);
        return;
    }
    // No drop cell yet (the prop grid is made at the first visit of its tab): the stack is drawn
    // there at the next visit.
    Controller()->Store2Bag(item, order);
    propsDirty = true;
    if (cell) {
        Erase(storeSlotCells, cell);
        CleanupSlotCell(cell);
    }
    RefreshStoreTotal();
}

void EquipUI::PutInProcess(platform::SceneObject* cell, const EquipVoPtr& item) { PutIn(CellOf(cell), item); }

void EquipUI::PutInProcess(platform::SceneObject* cell, const PropVoPtr& stack) { PutIn(CellOf(cell), stack); }

void EquipUI::TakeOutProcess(platform::SceneObject* cell, const EquipVoPtr& item) {
    // Equipment and props ask for their free bag order through different calls, so one bag can be
    // full while the other has room.
    const int order = Controller()->AssignBagOrder();
    if (order < 0) return Full("背包已满，请先整理出空间");
    TakeOut(CellOf(cell), item, order, emptyCells);
}

void EquipUI::TakeOutProcess(platform::SceneObject* cell, const PropVoPtr& stack) {
    const int order = Controller()->AssignPropBagOrder();
    if (order < 0) return Full("背包已满，请先整理出空间");
    TakeOut(CellOf(cell), stack, order, emptyPropCells);
}

void EquipUI::UndressProcess(platform::SceneObject* cell, const EquipVoPtr&) {
    const int order = Controller()->AssignBagOrder();
    if (order < 0) return Full("背包已满，请先整理背包");
    SlotCell* worn = CellOf(cell);
    // Both the worn cell and the free bag cell must be found; otherwise the piece stays on and the
    // controller is not called.
    if (SwapableTag* drop = DropCellOf(emptyCells, order); worn && drop) Undress_Empty(worn, drop);
}

void EquipUI::DressProcess(platform::SceneObject* cell, const EquipVoPtr& item) {
    SlotCell* bagCell = CellOf(cell);
    if (!bagCell) return;
    SwapableTag* slot = DressSlotOf(item->Type());
    // An occupied slot needs a swap, so that the old piece gets the bag cell of the new one. A
    // null slot leads to Dress_Empty, which refuses it.
    if (SlotCell* worn = slot ? CellIn(dressSlotCells, slot) : nullptr) {
        if (auto wornItem = ItemOf(worn)) SwapSlotCell(bagCell, worn, item, wornItem);
        RefreshAttrs();
        return;
    }
    Dress_Empty(bagCell, slot, item);
}

}  // namespace game
