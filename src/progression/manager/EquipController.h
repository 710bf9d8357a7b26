#pragma once
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "framework/core/Injector.h"
#include "platform/async/Task.h"
#include "progression/equip/EquipGenerator.h"
#include "progression/equip/EquipVo.h"
#include "progression/equip/PropVo.h"

namespace platform {
class SceneObject;
}

namespace game {

class EquipScreen;

// The player's items: worn equipment, equipment and prop stacks in the bag, and in the warehouse.
// Every item sits in a numbered slot of its place. The bag holds 24 equipment slots and, apart,
// 24 prop slots; the warehouse one slot space for both, six slots per unlocked row.
class EquipController : public IInjectable,
                        public EquipGenerator,
                        public std::enable_shared_from_this<EquipController> {
public:
    static constexpr int BagCapacity = 24;  // ROW 4 x COL 6 of the equipment screen
    static constexpr int StoreRowSlots = 6;

    // The worn list is the very list of the record's role.
    EquipList& DressEquips();
    EquipList& BagEquips() { return _bagEquips; }
    EquipList _storeEquips;
    PropList _bagProps;
    PropList _storeProps;
    std::shared_ptr<EquipScreen> _equipUI;
    bool hasLoaded = false;
    std::vector<int> _bagUsedOrders;
    std::vector<int> _bagPropUsedOrders;
    std::vector<int> _storeUsedOrders;
    int _unlockStoreRow = 2;

    // Loading and saving.
    void Init() { Load(); }
    void Load();
    // When loaded: every list written, in one commit of the store file.
    void Save();
    // When loaded: the bag slots synchronised and the store file committed.
    void SaveBag();
    void SyncBagOrder(bool save);
    void SyncStoreOrder(bool save);
    void SyncAllOrder(bool save);
    void SyncUnlockStoreRow(int rows);
    // Puts every loaded list under its key of the store file, without a flush (the store commit).
    void WriteStoreLists();
    // The raw worn records that could not be rebuilt at load, written back inside the record.
    const std::vector<nlohmann::json>& HeldBackDressEquips() const { return heldBackDress_; }

    // Rebuilds loaded items; an item that cannot be rebuilt leaves the list and is held back.
    EquipList& ConfigEquips(EquipList& items);
    void ConfigProp(PropVo& stack);
    PropVoPtr ConfigProp(int id, Original original, int order, int count);
    PropVoPtr ConfigProp(const RowPtr<Prop>& row, Original original, int order, int count);

    // Slots: -1 when full.
    int AssignBagOrder();
    int AssignPropBagOrder();
    int AssignStoreOrder();
    bool HasBagUnuseOrder() const { return static_cast<int>(_bagEquips.size()) < BagCapacity; }
    bool HasPropBagUnuseOrder() const { return static_cast<int>(_bagProps.size()) < BagCapacity; }
    bool HasStoreUnuseOrder() const { return static_cast<int>(_storeUsedOrders.size()) < StoreCapacity(); }
    int StoreCapacity() const { return _unlockStoreRow * StoreRowSlots; }
    void UseBagOrder(int order);
    void UsePropBagOrder(int order);
    bool HasBagSpaceEnough(int count);
    bool HasPropBagSpaceEnough(int count);

    // Lookups.
    EquipVoPtr GetDressEquipVo(EquipType type);
    PropVoPtr GetPropVoInBag(int id);
    bool IsStoreShowing() const;

    // Moving and swapping between bag and warehouse.
    void Store2Bag(EquipVoPtr item, int order);
    void Bag2Store(EquipVoPtr item, int order);
    void Store2Bag(PropVoPtr stack, int order);
    void Bag2Store(PropVoPtr stack, int order);
    static void SwapEquip(EquipVo& a, EquipVo& b);
    static void SwapProp(PropVo& a, PropVo& b);
    static void UpdateOrder(EquipVo& item, int order) { item.order = order; }
    static void UpdateOrder(PropVo& stack, int order) { stack.order = order; }
    static void UpdateOriginal(EquipVo& item, Original original) { item.original = original; }
    static void UpdateOriginal(PropVo& stack, Original original) { stack.original = original; }
    static void UpdateEquip(EquipVo& item, Original original, int order);
    static void UpdateProp(PropVo& stack, Original original, int order);
    void MergePropVo(PropVoPtr into, PropVoPtr from);
    void MinsPropVoCount(PropVoPtr stack, int count);
    static void AddPropVoCount(PropVo& stack, int count) { stack.count += count; }

    // Tidying: the items with slots in [orderStart, orderEnd) in comparer order, renumbered.
    static int Sort(EquipList& items, int orderStart, int orderEnd);
    static int Sort(PropList& stacks, int orderStart, int orderEnd);

    // Loot-in.
    void LootProcess(EquipVoPtr item, bool refreshUI, int order);
    bool LootEquip(int id, bool refreshUI);
    bool LootProp(int id, int count, bool refreshUI);
    void LootProcess(PropVoPtr stack, bool refreshUI, int order);
    PropVoPtr WillLootProp(const RowPtr<Prop>& row, int order, Original original, int count);

    // Automatic decomposition by colour.
    void SaveAutoDecomposeSetting(std::vector<bool> colorCheckList, bool autoDecompose);
    bool CheckEquipAutoDecompose(const EquipVo& item) const;
    const std::vector<bool>& ColorCheckList() const { return _colorCheckList; }
    bool AutoDecompose() const { return _autoDecompose; }

    // Wearing and taking off.
    void DressEquip(EquipVoPtr item, int order, bool refreshUI);
    void UndressEquip(EquipType type, int order, bool refreshUI);
    // Adds the item's decomposition worth to the gems; the item stays where it is.
    void DecomposeEquip(const EquipVo& item);

    // The equipment screen.
    platform::Task<std::shared_ptr<EquipScreen>> ShowEquipUI(bool refreshUI);
    void HideEquipUI();
    void RefreshEquipUI();
    void ShowRoleAttrsUI();
    // The screen's own operation of that name: the unlocked bag items of the ticked colours are
    // decomposed into gems and the bag saved.
    void DecomposeSatisfyColorCheckList(const std::vector<bool>& colorChecks);
    // The tip panels' moves, forwarded to the equipment screen with the tapped cell's object.
    void PutInProcess(platform::SceneObject* cell, const EquipVoPtr& item);
    void PutInProcess(platform::SceneObject* cell, const PropVoPtr& stack);
    void TakeOutProcess(platform::SceneObject* cell, const EquipVoPtr& item);
    void TakeOutProcess(platform::SceneObject* cell, const PropVoPtr& stack);
    void DressProcess(platform::SceneObject* cell, const EquipVoPtr& item);
    void UndressProcess(platform::SceneObject* cell, const EquipVoPtr& item);
    // Stops the object's tweens; moves it to the world position in `time` seconds (at once when
    // `time` is 0 or less), then saves every list when asked and runs the callback.
    void MoveToPos(platform::SceneObject* object, float x, float y, float z, float time, bool save,
                   std::function<void()> callback);
    static void FallBack(EquipVo& item) { item.forgeType = ForgeType::None; }

private:
    void RepairBagOrders();
    void RepairStoreOrders();
    void LoadSettings();
    void RefreshWhenAsked(bool refreshUI);
    std::vector<nlohmann::json>& HeldBackOf(const EquipList& items);
    void LogMove(const char* what, size_t storeCount, size_t bagCount) const;
    EquipList _bagEquips;
    std::vector<bool> _colorCheckList;
    bool _autoDecompose = false;
    std::vector<nlohmann::json> heldBackDress_;
    std::vector<nlohmann::json> heldBackBag_;
    std::vector<nlohmann::json> heldBackStore_;
    std::vector<nlohmann::json> heldBackBagProps_;
    std::vector<nlohmann::json> heldBackStoreProps_;
    std::vector<nlohmann::json> heldBackOther_;
};

}  // namespace game
