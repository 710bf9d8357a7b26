/*
 * Keeps the player's equipment and prop stacks in step with their numbered slots and with the
 * save. Load fills the lists, rebuilds each item's configuration, then settles slot clashes. After
 * that, looting, moving and wearing shift shared pointers between lists and adjust each item's
 * place and slot to match. The used-slot lists are derived from the items, so the Sync methods
 * rebuild them, usually just before a commit. The equipment screen is handed the lists to draw,
 * and its operations are forwarded only while a screen is held.
 */
#include "progression/manager/EquipController.h"

#include <algorithm>

#include "config/ConfigManager.h"
#include "config/Consts.h"
#include "framework/core/Port.h"
#include "platform/core/Log.h"
#include "platform/core/ValueText.h"
#include "platform/input/WorldTransform.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/Tweens.h"
#include "progression/Controllers.h"
#include "progression/equip/EquipComparer.h"
#include "progression/equip/EquipUtils.h"
#include "progression/equip/StoredItemsTree.h"
#include "progression/manager/PlayerManager.h"
#include "progression/manager/StoreCommit.h"
#include "progression/player/PlayerVo.h"
#include "progression/ports/Analytics.h"
#include "progression/ports/ProgressionScreens.h"
#include "progression/toasts/Toasts.h"
#include "progression/save/SaveConsts.h"
#include "progression/save/SaveManager.h"
#include "progression/manager/TaskController.h"

namespace game {

namespace {

// Reads one stored list in whichever form the save holds it: the parsed tree when FindTree finds
// one, otherwise the value from Find.
template <typename Item>
StoredItems<Item> ReadList(std::string_view key) {
    const auto& save = SaveManager::Instance();
    const std::string name(key);
    const simdjson::dom::element* tree = save.FindTree(key, SaveType::Store);
    StoredItems<Item> stored =
        tree ? ReadTreeItems<Item>(*tree, name) : ReadStoredItems<Item>(save.Find(key, SaveType::Store), name);
    // Repairs made while reading are reported under the same key, so the save manager learns that
    // this list differs from what was stored.
    save.NoteRepairs(key, SaveType::Store, stored.repairs);
    return stored;
}

// Keeps duplicates and list order; a slot shared by two items appears twice, which matters where
// the size of the result is compared with a capacity.
template <typename Item>
std::vector<int> OrdersOf(const std::vector<std::shared_ptr<Item>>& items) {
    std::vector<int> orders;
    for (const auto& item : items) orders.push_back(item->order);
    return orders;
}

// The lowest slot in [0, capacity) not listed, or -1.
int LowestFree(const std::vector<int>& used, int capacity) {
    // With slots 0, 1 and 3 used and a capacity of 24, the loop stops at 2. Entries outside the
    // range are never matched and so block nothing.
    for (int order = 0; order < capacity; ++order)
        if (std::find(used.begin(), used.end(), order) == used.end()) return order;
    return -1;
}

// Erases every entry pointing at this very object; items are compared by pointer, not by id. The
// handle passed in must not be an element of the list itself, because std::remove shifts elements
// while still comparing against it.
template <typename Item>
void Remove(std::vector<std::shared_ptr<Item>>& items, const std::shared_ptr<Item>& item) {
    items.erase(std::remove(items.begin(), items.end(), item), items.end());
}

// Returns the first item in that slot, or null when the slot is empty.
template <typename Item>
std::shared_ptr<Item> AtOrder(const std::vector<std::shared_ptr<Item>>& items, int order) {
    auto it =
        std::find_if(items.begin(), items.end(), [order](const auto& item) { return item->order == order; });
    return it == items.end() ? nullptr : *it;
}

// One holder of a slot of a place, for the repair of duplicate slots.
struct SlotHolder {
    // Points into the live item, so writing through it changes the item's slot directly. The items
    // must outlive the holder.
    int* order;
    int id;
    const std::string* name;
};

// Gives every holder whose slot is already taken the lowest free slot; a slot outside the
// capacity is logged and left. Returns nothing: the holders' slots are written in place.
void RepairSlots(std::vector<SlotHolder> holders, int capacity, const char* outOfRange,
                 const char* repaired) {
    // Two passes are needed: first every valid slot is claimed, then duplicates are placed. With
    // slots 0, 0, 1 the second item goes to 2; placing it during the first pass would give it 1
    // and push out the rightful holder.
    std::vector<bool> taken(static_cast<size_t>(capacity), false);
    std::vector<SlotHolder> duplicates;
    for (const SlotHolder& holder : holders) {
        const int order = *holder.order;
        if (order < 0 || order >= capacity) {
            GAME_LOG_ERROR(std::string(outOfRange) + std::to_string(holder.id) +
                           " order: " + std::to_string(order));
        } else if (taken[static_cast<size_t>(order)]) {
            // The earlier holder in the list keeps the slot, so the order in which callers add
            // holders decides who moves.
            duplicates.push_back(holder);
        } else {
            taken[static_cast<size_t>(order)] = true;
        }
    }
    for (const SlotHolder& holder : duplicates) {
        auto free = std::find(taken.begin(), taken.end(), false);
        // With no free slot left the duplicate keeps its clashing slot; nothing is dropped from
        // the lists.
        if (free == taken.end()) continue;
        *free = true;
        const int newOrder = static_cast<int>(free - taken.begin());
        GAME_LOG(std::string(repaired) + std::to_string(holder.id) + " name: " + *holder.name +
                 " oldOrder: " + std::to_string(*holder.order) + " newOrder: " + std::to_string(newOrder));
        *holder.order = newOrder;
    }
}

// Reads the name through configData, so the items must have been configured before their slots are
// repaired.
void AddHolders(std::vector<SlotHolder>& holders, const EquipList& items) {
    for (const auto& item : items) holders.push_back({&item->order, item->id, &item->configData->Name});
}

void AddHolders(std::vector<SlotHolder>& holders, const PropList& stacks) {
    for (const auto& stack : stacks) holders.push_back({&stack->order, stack->id, &stack->configData->Name});
}

// Does nothing when no analytics port is installed. An empty label selects the overload without
// one.
void Event(const std::string& id, const std::string& label = "") {
    if (auto* analytics = Port<Analytics>::Installed()) {
        if (label.empty())
            analytics->Event(id);
        else
            analytics->Event(id, label);
    }
}

void Toast(const std::string& text) {
    if (auto* toasts = Port<Toasts>::Installed()) toasts->Show(text);
}

void PerformTask(int taskId) {
    GetController<TaskController>()->PerformTask(taskId);
}

constexpr const char* BagFull = "背包已满";

}  // namespace

// Goes through the player record on each call, so the record and its role must exist before this
// is used. Changes to the returned list are changes to the record itself.
EquipList& EquipController::DressEquips() {
    return PlayerManager::Instance().PlayerVo->RoleVo->DressEquips;
}

// Loading and saving --------------------------------------------------------------------------

void EquipController::Load() {
    if (hasLoaded) return;
    // Set before the lists are read, so a second call returns at once and does not replace the
    // live lists with stored ones.
    hasLoaded = true;
    auto bag = ReadList<EquipVo>(SaveConsts::BagEquips);
    auto store = ReadList<EquipVo>(SaveConsts::StoreEquips);
    auto bagProps = ReadList<PropVo>(SaveConsts::BagProps);
    auto storeProps = ReadList<PropVo>(SaveConsts::StoreProps);
    // The held-back records from reading are moved in before ConfigEquips runs, because it may
    // hold back further items in these same lists; assigning afterwards would lose them.
    _bagEquips = std::move(bag.items);
    heldBackBag_ = std::move(bag.heldBack);
    _storeEquips = std::move(store.items);
    heldBackStore_ = std::move(store.heldBack);
    _bagProps = std::move(bagProps.items);
    heldBackBagProps_ = std::move(bagProps.heldBack);
    _storeProps = std::move(storeProps.items);
    heldBackStoreProps_ = std::move(storeProps.heldBack);
    const auto& save = SaveManager::Instance();
    _bagUsedOrders = save.Load<std::vector<int>>(SaveConsts::BagUsedOrders, {}, SaveType::Store);
    _storeUsedOrders = save.Load<std::vector<int>>(SaveConsts::StoreUsedOrders, {}, SaveType::Store);
    _bagPropUsedOrders = save.Load<std::vector<int>>(SaveConsts::BagPropUsedOrders, {}, SaveType::Store);
    // Must be read before RepairStoreOrders, which takes the warehouse capacity from it. The
    // default of 2 rows gives 2 x 6 = 12 slots.
    _unlockStoreRow = save.Load<int>(SaveConsts::UnlockStoreRow, 2, SaveType::Store);

    // Configuration comes before the slot repairs because the repairs read item names from
    // configData.
    ConfigEquips(DressEquips());
    ConfigEquips(_bagEquips);
    ConfigEquips(_storeEquips);
    for (const auto& stack : _bagProps) ConfigProp(*stack);
    for (const auto& stack : _storeProps) ConfigProp(*stack);
    RepairBagOrders();
    RepairStoreOrders();
    LoadSettings();
    GAME_LOG("_dressEquips: " + std::to_string(DressEquips().size()) + " _bagEquips: " +
             std::to_string(_bagEquips.size()) + " _storeEquips: " + std::to_string(_storeEquips.size()) +
             " _unlockStoreRow: " + std::to_string(_unlockStoreRow));
}

// These two settings live in the game save, not the store save, so they are not part of
// WriteStoreLists and are written by SaveAutoDecomposeSetting.
void EquipController::LoadSettings() {
    const auto& save = SaveManager::Instance();
    _autoDecompose = save.Load<bool>(SaveConsts::AutoDecomposeStartup, false, SaveType::Game);
    _colorCheckList = save.Load<std::vector<bool>>(SaveConsts::AutoDecomposeColorChecks, {}, SaveType::Game);
}

void EquipController::RepairBagOrders() {
    std::vector<SlotHolder> holders;
    AddHolders(holders, _bagEquips);
    RepairSlots(std::move(holders), BagCapacity,
                "装备order有问题，超过背包数了. id: ", "装备order重复处理，id: ");
    // Rebuilds the used-slot lists from the repaired items, replacing the ones just loaded.
    // Passing false leaves the result in memory until a later commit.
    SyncBagOrder(false);
}

// The warehouse slot list is rebuilt from the items, equipment and stacks together, so an earlier
// inconsistency can neither put two items in one slot nor report a warehouse full that is not.
void EquipController::RepairStoreOrders() {
    std::vector<SlotHolder> holders;
    // Equipment is added first, so when an item and a prop stack share a slot, the item keeps it
    // and the stack moves.
    AddHolders(holders, _storeEquips);
    AddHolders(holders, _storeProps);
    RepairSlots(std::move(holders), StoreCapacity(),
                "仓库order有问题，超过仓库格数了. id: ", "仓库order重复处理，id: ");
    SyncStoreOrder(false);
}

// Returns without committing before Load, when the lists do not yet reflect the stored data.
void EquipController::Save() {
    if (!hasLoaded) return;
    CommitStore();
}

void EquipController::SaveBag() {
    if (!hasLoaded) return;
    SyncBagOrder(false);
    CommitStore();
}

// Rebuilds both bag lists from the items rather than patching them, so slots of items that have
// left are freed and reservations without an item disappear.
void EquipController::SyncBagOrder(bool save) {
    _bagUsedOrders = OrdersOf(_bagEquips);
    _bagPropUsedOrders = OrdersOf(_bagProps);
    if (save) CommitStore();
}

// Equipment and stacks share one slot space in the warehouse, so their slots are joined into a
// single list, unlike the two separate ones of the bag.
void EquipController::SyncStoreOrder(bool save) {
    _storeUsedOrders = OrdersOf(_storeEquips);
    auto propOrders = OrdersOf(_storeProps);
    _storeUsedOrders.insert(_storeUsedOrders.end(), propOrders.begin(), propOrders.end());
    if (save) CommitStore();
}

// The bag is synchronised without saving so that the optional commit happens once, after both
// places are up to date.
void EquipController::SyncAllOrder(bool save) {
    SyncBagOrder(false);
    SyncStoreOrder(save);
}

// Takes the new total of rows, not an increase: going from 2 to 3 raises the capacity from 12 to
// 18 slots.
void EquipController::SyncUnlockStoreRow(int rows) {
    _unlockStoreRow = rows;
    CommitStore();
}

void EquipController::WriteStoreLists() {
    // Before Load the lists are empty, and writing them would replace the stored items with
    // nothing.
    if (!hasLoaded) return;
    auto& save = SaveManager::Instance();
    // Held-back records are written along with the items, so data that could not be rebuilt stays
    // in the save instead of being lost at the next commit.
    save.Save(SaveConsts::BagEquips, WriteStoredItems(_bagEquips, heldBackBag_), SaveType::Store, false);
    save.Save(SaveConsts::StoreEquips, WriteStoredItems(_storeEquips, heldBackStore_), SaveType::Store,
              false);
    save.Save(SaveConsts::BagUsedOrders, _bagUsedOrders, SaveType::Store, false);
    save.Save(SaveConsts::BagProps, WriteStoredItems(_bagProps, heldBackBagProps_), SaveType::Store, false);
    save.Save(SaveConsts::StoreProps, WriteStoredItems(_storeProps, heldBackStoreProps_), SaveType::Store,
              false);
    save.Save(SaveConsts::BagPropUsedOrders, _bagPropUsedOrders, SaveType::Store, false);
    save.Save(SaveConsts::StoreUsedOrders, _storeUsedOrders, SaveType::Store, false);
    save.Save(SaveConsts::UnlockStoreRow, _unlockStoreRow, SaveType::Store, false);
}

// Recognises the list by address, so callers must pass the member list itself. A copy would fall
// through to heldBackOther_, which WriteStoreLists does not write.
std::vector<nlohmann::json>& EquipController::HeldBackOf(const EquipList& items) {
    if (&items == &_bagEquips) return heldBackBag_;
    if (&items == &_storeEquips) return heldBackStore_;
    // The record is tested first because DressEquips dereferences it.
    if (PlayerManager::Instance().PlayerVo && &items == &DressEquips()) return heldBackDress_;
    return heldBackOther_;
}

EquipList& EquipController::ConfigEquips(EquipList& items) {
    // Runs before the loop so that ConfigEquip sees only the items that remain in the list.
    HoldBackUnrestorable(items, HeldBackOf(items), "equipment");
    for (const auto& item : items) {
        ConfigEquip(*item);
        item->forgeType = ForgeType::None;
    }
    return items;
}

void EquipController::ConfigProp(PropVo& stack) {
    stack.configData = ConfigManager::Instance().tables->TbProp().Get(stack.id);
}

PropVoPtr EquipController::ConfigProp(int id, Original original, int order, int count) {
    return ConfigProp(ConfigManager::Instance().tables->TbProp().Get(id), original, order, count);
}

// Builds a stack that belongs to no list yet; the caller has to add it and is responsible for the
// slot being free.
PropVoPtr EquipController::ConfigProp(const RowPtr<Prop>& row, Original original, int order, int count) {
    auto stack = std::make_shared<PropVo>();
    stack->id = row->Id;
    stack->original = original;
    stack->order = order;
    stack->count = count;
    stack->configData = row;
    return stack;
}

// Slots ----------------------------------------------------------------------------------------

int EquipController::AssignBagOrder() {
    // The count is tested first: fewer than 24 items cannot fill all 24 slots. The slot found is
    // not reserved, so asking twice without adding an item gives the same answer.
    if (!HasBagUnuseOrder()) return -1;
    SyncBagOrder(false);
    return LowestFree(_bagUsedOrders, BagCapacity);
}

int EquipController::AssignPropBagOrder() {
    if (!HasPropBagUnuseOrder()) return -1;
    SyncBagOrder(false);
    return LowestFree(_bagPropUsedOrders, BagCapacity);
}

// Searches the list as last built by SyncStoreOrder and does not refresh it, so warehouse changes
// have to be synchronised before asking.
int EquipController::AssignStoreOrder() {
    if (!HasStoreUnuseOrder()) return -1;
    return LowestFree(_storeUsedOrders, StoreCapacity());
}

// The entry lasts only until the next SyncBagOrder, which rebuilds the list from the items. A slot
// already listed is logged and not added again.
void EquipController::UseBagOrder(int order) {
    if (std::find(_bagUsedOrders.begin(), _bagUsedOrders.end(), order) != _bagUsedOrders.end())
        GAME_LOG_ERROR("UseBagOrder order重复，order: " + std::to_string(order));
    else
        _bagUsedOrders.push_back(order);
}

void EquipController::UsePropBagOrder(int order) {
    if (std::find(_bagPropUsedOrders.begin(), _bagPropUsedOrders.end(), order) != _bagPropUsedOrders.end())
        GAME_LOG_ERROR("UsePropBagOrder order重复，order: " + std::to_string(order));
    else
        _bagPropUsedOrders.push_back(order);
}

// Counts items, not slot numbers: with 20 held, 4 more fit and 5 do not. Props are counted apart
// by HasPropBagSpaceEnough.
bool EquipController::HasBagSpaceEnough(int count) {
    const bool enough = BagCapacity >= count + static_cast<int>(_bagEquips.size());
    GAME_LOG("HasBagSpaceEnough: " + platform::ToText(enough) + " count: " + std::to_string(count) +
             " _bagEquips.Count: " + std::to_string(_bagEquips.size()) +
             " EquipUI.ROW * EquipUI.COL: " + std::to_string(BagCapacity));
    return enough;
}

bool EquipController::HasPropBagSpaceEnough(int count) {
    const bool enough = BagCapacity >= count + static_cast<int>(_bagProps.size());
    GAME_LOG("HasPropBagSpaceEnough: " + platform::ToText(enough) + " count: " + std::to_string(count) +
             " _bagProps.Count: " + std::to_string(_bagProps.size()) +
             " EquipUI.ROW * EquipUI.COL: " + std::to_string(BagCapacity));
    return enough;
}

// Lookups -------------------------------------------------------------------------------------

EquipVoPtr EquipController::GetDressEquipVo(EquipType type) {
    const auto& worn = DressEquips();
    auto it =
        std::find_if(worn.begin(), worn.end(), [type](const auto& item) { return item->Type() == type; });
    return it == worn.end() ? nullptr : *it;
}

PropVoPtr EquipController::GetPropVoInBag(int id) {
    auto it =
        std::find_if(_bagProps.begin(), _bagProps.end(), [id](const auto& stack) { return stack->id == id; });
    return it == _bagProps.end() ? nullptr : *it;
}

// All three conditions are needed: a closed screen may still be held, and an open one may not have
// its warehouse part open.
bool EquipController::IsStoreShowing() const {
    return _equipUI && _equipUI->IsShowing() && _equipUI->IsStoreOpen();
}

// Moving and swapping -------------------------------------------------------------------------

namespace {

// Moves `item` from list `from` to slot `order` of list `to` (place `place`); an item holding
// that slot goes the other way, taking the moved item's place and slot.
template <typename Item>
void MoveBetween(std::vector<std::shared_ptr<Item>>& from, std::vector<std::shared_ptr<Item>>& to,
                 const std::shared_ptr<Item>& item, int order, Original place) {
    // Removal comes first so the item is never in both lists. Example: an item in store slot 3
    // moved to bag slot 7, held by another, ends as bag 7 while the other becomes store 3.
    Remove(from, item);
    if (auto holder = AtOrder(to, order)) {
        Remove(to, holder);
        // In an exchange the new place comes from the holder, not from the place argument, so the
        // holder's own record of its place must be right.
        std::swap(item->original, holder->original);
        std::swap(item->order, holder->order);
        from.push_back(holder);
    } else {
        item->original = place;
        item->order = order;
    }
    to.push_back(item);
}

}  // namespace

void EquipController::LogMove(const char* what, size_t storeCount, size_t bagCount) const {
    GAME_LOG(std::string(what) + ", _storeEquips: " + std::to_string(storeCount) +
             " _bagEquips: " + std::to_string(bagCount));
}

// The item is taken by value, which keeps it alive while it is in neither list. Both places are
// synchronised because an exchange changes both, and one commit stores them together.
void EquipController::Store2Bag(EquipVoPtr item, int order) {
    MoveBetween(_storeEquips, _bagEquips, item, order, Original::Bag);
    SyncAllOrder(true);
    LogMove("Store2Bag", _storeEquips.size(), _bagEquips.size());
}

void EquipController::Bag2Store(EquipVoPtr item, int order) {
    MoveBetween(_bagEquips, _storeEquips, item, order, Original::Store);
    SyncAllOrder(true);
    LogMove("Bag2Store", _storeEquips.size(), _bagEquips.size());
    PerformTask(Consts::Task_7);
}

void EquipController::Store2Bag(PropVoPtr stack, int order) {
    MoveBetween(_storeProps, _bagProps, stack, order, Original::Bag);
    SyncAllOrder(true);
    LogMove("Store2Bag", _storeProps.size(), _bagProps.size());
}

void EquipController::Bag2Store(PropVoPtr stack, int order) {
    MoveBetween(_bagProps, _storeProps, stack, order, Original::Store);
    SyncAllOrder(true);
    LogMove("Bag2Store", _storeProps.size(), _bagProps.size());
    PerformTask(Consts::Task_7);
    Event("PutInStore");
}

// Exchanges place and slot only. Which list each item is in does not change here, so the caller
// must move the pointers to match.
void EquipController::SwapEquip(EquipVo& a, EquipVo& b) {
    std::swap(a.original, b.original);
    std::swap(a.order, b.order);
}

void EquipController::SwapProp(PropVo& a, PropVo& b) {
    std::swap(a.original, b.original);
    std::swap(a.order, b.order);
}

void EquipController::UpdateEquip(EquipVo& item, Original original, int order) {
    item.original = original;
    item.order = order;
}

void EquipController::UpdateProp(PropVo& stack, Original original, int order) {
    stack.original = original;
    stack.order = order;
}

// The emptied stack is removed from the list its own place names; any other place leaves it where
// it is. Nothing is committed, so the caller has to save. The two arguments must be different
// stacks.
void EquipController::MergePropVo(PropVoPtr into, PropVoPtr from) {
    into->count += from->count;
    if (from->original == Original::Store) {
        Remove(_storeProps, from);
        SyncStoreOrder(false);
    } else if (from->original == Original::Bag) {
        Remove(_bagProps, from);
        SyncBagOrder(false);
    }
}

// Looks only in the bag list when a stack runs out, and leaves both the used-slot lists and saving
// to the caller.
void EquipController::MinsPropVoCount(PropVoPtr stack, int count) {
    stack->count -= count;
    if (stack->count <= 0) Remove(_bagProps, stack);
}

// Both overloads share SortBySlots and differ only in the comparer.
int EquipController::Sort(EquipList& items, int orderStart, int orderEnd) {
    return SortBySlots<EquipVo, EquipComparer>(items, orderStart, orderEnd);
}

int EquipController::Sort(PropList& stacks, int orderStart, int orderEnd) {
    return SortBySlots<PropVo, PropComparer>(stacks, orderStart, orderEnd);
}

// Loot-in -------------------------------------------------------------------------------------

void EquipController::LootProcess(EquipVoPtr item, bool refreshUI, int order) {
    // The lock is set before the decomposition test because locked items are exempt: an item of
    // colour 4 is kept even when that colour is ticked.
    item->locked = item->Color() == 4;
    if (CheckEquipAutoDecompose(*item) && !item->locked) {
        // A decomposed item never enters the bag; only its gem worth is credited, and no slot is
        // used.
        PlayerManager::Instance().PlayerVo->AddGem(EquipUtils::DocomposeEquipGemWorth(*item->configData));
        return;
    }
    // An order of -1 means the item already carries its slot, as when LootEquip calls this.
    if (order != -1) {
        item->order = order;
        UseBagOrder(order);
    }
    item->original = Original::Bag;
    _bagEquips.push_back(item);
    RefreshWhenAsked(refreshUI);
    SyncBagOrder(true);
}

// True means the loot was accepted, not that the item is in the bag, since LootProcess may have
// turned it into gems. A full bag is refused before that test.
bool EquipController::LootEquip(int id, bool refreshUI) {
    const int order = AssignBagOrder();
    if (order == -1) {
        Toast(BagFull);
        return false;
    }
    const int seed = Seed(id);
    LootProcess(ConfigEquip(id, Original::Bag, order, seed), refreshUI, -1);
    GAME_LOG("LootEquip, id: " + std::to_string(id) + " seed: " + std::to_string(seed));
    return true;
}

bool EquipController::LootProp(int id, int count, bool refreshUI) {
    // A prop already held grows its stack, so no free slot is needed and a full bag does not
    // refuse it: 3 held plus 2 looted gives 5.
    if (auto held = GetPropVoInBag(id)) {
        held->count += count;
        RefreshWhenAsked(refreshUI);
        return true;
    }
    const int order = AssignPropBagOrder();
    if (order == -1) {
        Toast(BagFull);
        return false;
    }
    LootProcess(ConfigProp(id, Original::Bag, order, count), refreshUI, -1);
    GAME_LOG("LootEquip, id: " + std::to_string(id) + " count: " + std::to_string(count) +
             " order: " + std::to_string(order));
    return true;
}

void EquipController::LootProcess(PropVoPtr stack, bool refreshUI, int order) {
    if (order != -1) {
        stack->order = order;
        UsePropBagOrder(order);
    }
    stack->original = Original::Bag;
    _bagProps.push_back(stack);
    RefreshWhenAsked(refreshUI);
    SyncBagOrder(true);
}

PropVoPtr EquipController::WillLootProp(const RowPtr<Prop>& row, int order, Original original, int count) {
    return ConfigProp(row, original, order, count);
}

// Automatic decomposition ---------------------------------------------------------------------

void EquipController::SaveAutoDecomposeSetting(std::vector<bool> colorCheckList, bool autoDecompose) {
    _colorCheckList = std::move(colorCheckList);
    _autoDecompose = autoDecompose;
    auto& save = SaveManager::Instance();
    // The first write passes false and the second true, so both settings go out together with the
    // last one.
    save.Save(SaveConsts::AutoDecomposeColorChecks, _colorCheckList, SaveType::Game, false);
    save.Save(SaveConsts::AutoDecomposeStartup, _autoDecompose, SaveType::Game, true);
}

bool EquipController::CheckEquipAutoDecompose(const EquipVo& item) const {
    // A negative colour becomes a huge unsigned value and fails the size test, so it is never
    // decomposed. A colour beyond the end of the list counts as not ticked.
    const auto color = static_cast<size_t>(item.Color());
    return _autoDecompose && !_colorCheckList.empty() && color < _colorCheckList.size() &&
           _colorCheckList[color];
}

// Wearing -------------------------------------------------------------------------------------

void EquipController::DressEquip(EquipVoPtr item, int order, bool refreshUI) {
    auto& worn = DressEquips();
    // When the type is already worn, the two items trade place and slot, and the order argument is
    // ignored. A bag item in slot 5 replacing one worn in slot 2 takes slot 2, and the former item
    // lands in bag slot 5.
    if (auto former = GetDressEquipVo(item->Type())) {
        Remove(worn, former);
        Remove(_bagEquips, item);
        SwapEquip(*item, *former);
        worn.push_back(item);
        _bagEquips.push_back(former);
    } else {
        Remove(_bagEquips, item);
        item->original = Original::Dress;
        item->order = order;
        worn.push_back(item);
    }
    Event("DressEquip", std::to_string(item->id));
    // One commit holds the worn list (inside the record) and the bag together, so a crash can
    // neither duplicate nor lose the item.
    SyncBagOrder(false);
    PlayerManager::Instance().SavePlayerVo(true);
    // The attributes are recalculated before the redraw, so the screen is refreshed after the new
    // worn list has taken effect.
    PlayerManager::Instance().RefreshPlayerEquipAttr(worn);
    RefreshWhenAsked(refreshUI);
    PerformTask(Consts::Task_4);
}

// The bag slot comes from the caller and is not checked here, so it must be free. With nothing of
// that type worn, the lists stay unchanged but the commit and refreshes still run.
void EquipController::UndressEquip(EquipType type, int order, bool refreshUI) {
    if (auto item = GetDressEquipVo(type)) {
        Remove(DressEquips(), item);
        item->order = order;
        item->original = Original::Bag;
        _bagEquips.push_back(item);
    }
    SyncBagOrder(true);
    PlayerManager::Instance().RefreshPlayerEquipAttr(DressEquips());
    RefreshWhenAsked(refreshUI);
}

// Credits gems only; removing the item and saving are left to the caller.
void EquipController::DecomposeEquip(const EquipVo& item) {
    PlayerManager::Instance().PlayerVo->AddGem(EquipUtils::DocomposeEquipGemWorth(*item.configData));
    Event("DecomposeEquip");
}

// The equipment screen ------------------------------------------------------------------------

platform::Task<std::shared_ptr<EquipScreen>> EquipController::ShowEquipUI(bool refreshUI) {
    // Noted before the await, because _equipUI is set by then and the first showing could no
    // longer be told apart. A first showing is always drawn, even when no refresh was asked for.
    const bool firstShow = _equipUI == nullptr;
    if (auto* screens = Port<ProgressionScreens>::Installed()) _equipUI = co_await screens->ShowEquipUI();
    GAME_LOG("ShowEquipUI firstShow: " + platform::ToText(firstShow) + " refreshUI: " +
             platform::ToText(refreshUI) + " _bagEquips: " + std::to_string(_bagEquips.size()));
    if (refreshUI || firstShow) RefreshEquipUI();
    co_return _equipUI;
}

// The screen pointer is kept after closing, so the next ShowEquipUI does not count as a first
// showing and redraws only when asked.
void EquipController::HideEquipUI() {
    if (_equipUI) _equipUI->Close();
}

void EquipController::RefreshEquipUI() {
    if (_equipUI)
        _equipUI->RefreshUI(_bagEquips, DressEquips(), _storeEquips, _bagProps, _storeProps, _unlockStoreRow);
}

void EquipController::RefreshWhenAsked(bool refreshUI) {
    if (refreshUI) RefreshEquipUI();
}

void EquipController::DecomposeSatisfyColorCheckList(const std::vector<bool>& colorChecks) {
    // Items looted since the grid was last drawn (shop purchases do not redraw it) are in the
    // lists only: the grid is drawn from them first, so they are decomposed too.
    RefreshEquipUI();
    if (_equipUI) _equipUI->DecomposeSatisfyColorCheckList(colorChecks);
}

// Like the other forwarding calls below, this does nothing while no screen is held.
void EquipController::PutInProcess(platform::SceneObject* cell, const EquipVoPtr& item) {
    if (_equipUI) _equipUI->PutInProcess(cell, item);
}

void EquipController::PutInProcess(platform::SceneObject* cell, const PropVoPtr& stack) {
    if (_equipUI) _equipUI->PutInProcess(cell, stack);
}

void EquipController::TakeOutProcess(platform::SceneObject* cell, const EquipVoPtr& item) {
    if (_equipUI) _equipUI->TakeOutProcess(cell, item);
}

void EquipController::TakeOutProcess(platform::SceneObject* cell, const PropVoPtr& stack) {
    if (_equipUI) _equipUI->TakeOutProcess(cell, stack);
}

void EquipController::DressProcess(platform::SceneObject* cell, const EquipVoPtr& item) {
    if (_equipUI) _equipUI->DressProcess(cell, item);
}

void EquipController::UndressProcess(platform::SceneObject* cell, const EquipVoPtr& item) {
    if (_equipUI) _equipUI->UndressProcess(cell, item);
}

void EquipController::MoveToPos(platform::SceneObject* object, float x, float y, float z, float time,
                                bool save, std::function<void()> callback) {
    platform::TweenEngine::Kill(object);
    // Holds the controller weakly, so a running tween does not keep it alive. If it is gone when
    // the move ends, the save is skipped but the callback still runs.
    auto done = [controller = weak_from_this(), save, callback = std::move(callback)] {
        auto alive = controller.lock();
        if (alive && save) alive->Save();
        if (callback) callback();
    };
    if (time > 0) {
        platform::Tweens::Move(object, {x, y, z}, time)->OnComplete(std::move(done));
        return;
    }
    // The immediate path runs the same completion step before returning, so a caller's callback
    // can fire inside this call.
    platform::WorldTransform::SetPosition(*object, {x, y, z});
    done();
}

void EquipController::ShowRoleAttrsUI() {
    if (auto* screens = Port<ProgressionScreens>::Installed())
        screens->ShowRoleAttrsUI(PlayerManager::Instance().PlayerVo->RoleVo);
}

}  // namespace game
