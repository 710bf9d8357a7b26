/*
 * Declares the state of the equipment page and the set of scene nodes it draws through. The
 * controller drives the page through the EquipScreen overrides, while the page reads the
 * controller's lists by pointer and holds the controller itself only weakly. Two kinds of cells
 * work together: SwapableTag drop cells mark the places, and pooled SlotCell objects show the
 * items on them. Methods that touch comps or the lists depend on Init having run, and Init in turn
 * depends on the templates from LoadResources.
 */
#pragma once
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "platform/assets/Template.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "config/enums/GameEnums.h"
#include "framework/events/EventSubscription.h"
#include "progression/ports/ProgressionScreens.h"
#include "shell/ui/BaseUI.h"
#include "shell/ui/ComponentUIAttribute.h"
#include "shell/ui/ElementBindings.h"

namespace game {

// Forward declarations are enough because the header uses these types only through pointers,
// references and smart pointers, which keeps their headers out of every file that includes this
// one.
class ActorController;
class EquipController;
class SlotCell;
class SwapableTag;

// Plain pointers to components in the scene, null until they are bound through Table(). They do
// not own anything, and a node that was not found leaves null, so most uses test the pointer or go
// through a helper. A field added here needs a row in Table().
class EquipUIComps : public Comps<EquipUIComps> {
public:
    platform::Image* BackGlow = nullptr;
    platform::RectTransform* DragLayer = nullptr;
    platform::Button* Tab0 = nullptr;
    platform::Text* tabEquip = nullptr;
    platform::RectTransform* Tab_Focus0 = nullptr;
    platform::Button* Tab1 = nullptr;
    platform::Text* tabProp = nullptr;
    platform::RectTransform* Tab_Focus1 = nullptr;
    platform::Text* Text_Name = nullptr;
    platform::Text* Text_Lv = nullptr;
    platform::Slider* Exp_Bar = nullptr;
    platform::Text* Text_Exp = nullptr;
    platform::Button* btnDetail = nullptr;
    platform::Button* btnSkill = nullptr;
    platform::Text* txtHealth = nullptr;
    platform::Text* txtAttack = nullptr;
    platform::Text* txtDefense = nullptr;
    platform::Text* txtCriticalRate = nullptr;
    platform::Text* txtCriticalDamageRate = nullptr;
    platform::Text* txtDodge = nullptr;
    platform::Text* txtCounter = nullptr;
    platform::RectTransform* Group_Role = nullptr;
    platform::RectTransform* Character = nullptr;
    platform::RectTransform* StorePopup = nullptr;
    platform::RectTransform* Line = nullptr;
    platform::RectTransform* StoreContent = nullptr;
    platform::Image* DecomposeMask = nullptr;
    platform::Text* StoreTotal = nullptr;
    platform::Button* btnAdd = nullptr;
    platform::Button* btnPrev = nullptr;
    platform::Button* btnNext = nullptr;
    platform::Button* btnStoreTidy = nullptr;
    platform::RectTransform* Pages = nullptr;
    platform::Button* page0 = nullptr;
    platform::Button* page1 = nullptr;
    platform::Button* page2 = nullptr;
    platform::Button* page3 = nullptr;
    platform::Button* page4 = nullptr;
    platform::RectTransform* ScrollArea = nullptr;
    platform::RectTransform* Content = nullptr;
    platform::RectTransform* Content1 = nullptr;
    platform::RectTransform* Bottom_Menu = nullptr;
    platform::Button* btnStore = nullptr;
    platform::Text* Text_Store = nullptr;
    platform::Text* BagTotal = nullptr;
    platform::Button* btnDecompose = nullptr;
    platform::Button* btnTidy = nullptr;
    platform::RectTransform* Bottom_Menu2 = nullptr;
    platform::Toggle* CheckAll = nullptr;
    platform::Text* Worth = nullptr;
    platform::Button* btnDecomposeCancel = nullptr;
    platform::Button* btnDecomposeOk = nullptr;

    static const BindingTable<EquipUIComps>& Table();
};

// The equipment page of the home hall: the hero's name, level, experience and stats, the hero
// model with its worn slots, the bag in an equipment and a prop tab (24 cells each), the paged
// warehouse, item moves by tap and by drag and drop, bag and page tidy, and decomposition of bag
// equipment into gems. Items sit in the cell of their order; every move changes the controller's
// lists first and then moves the cells, without redrawing the grids.
class EquipUI : public BaseUI, public EquipScreen {
public:
    // Shape of one grid page, used for the bag tabs and for each warehouse page: 4 rows of 6 make
    // 24 cells.
    static constexpr int ROW = 4;
    static constexpr int COL = 6;
    // The tab numbers are also indexes into tabContents, tabTexts and tabFocusList, so they must
    // stay 0 and 1.
    static constexpr int TabEquip = 0;
    static constexpr int TabProp = 1;
    static constexpr int StorePageCount = 5;
    // 5 pages of 4 rows give 20 rows, or 120 cells.
    static constexpr int MaxStoreRows = StorePageCount * ROW;
    static inline const ComponentUIAttribute componentUI{"EquipUI", "Equip", false};

    // Screen lifecycle.
    platform::Task<void> LoadResources() override;
    // Needs the finished LoadResources, because it spawns cells and the hero model from the loaded
    // templates.
    void Init() override;
    void OnShow() override;
    void OnHide() override;

    // What the controller calls.
    void RefreshUI(EquipList& bagEquips, EquipList& dressEquips, EquipList& storeEquips, PropList& bagProps,
                   PropList& storeProps, int unlockStoreRow) override;
    // These three forward the controller's interface to what the screen already has, so no second
    // copy of the shown or open state can drift away from it.
    bool IsShowing() const override { return isShowing(); }
    bool IsStoreOpen() const override { return IsStoreShowing(); }
    void Close() override { CloseSelf(); }
    void DecomposeSatisfyColorCheckList(const std::vector<bool>& colorCheckList) override;
    // Each move exists once for equipment and once for props, and the type of the second argument
    // picks the overload.
    void PutInProcess(platform::SceneObject* cell, const EquipVoPtr& item) override;
    void PutInProcess(platform::SceneObject* cell, const PropVoPtr& stack) override;
    void TakeOutProcess(platform::SceneObject* cell, const EquipVoPtr& item) override;
    void TakeOutProcess(platform::SceneObject* cell, const PropVoPtr& stack) override;
    void DressProcess(platform::SceneObject* cell, const EquipVoPtr& item) override;
    void UndressProcess(platform::SceneObject* cell, const EquipVoPtr& item) override;

    // The hero panel, tabs and bag grids.
    void SetTab(int tab);
    void RefreshBagTotal();
    void RefreshAttrs();
    // The Config methods are full redraws: they return the old cells to the pool, so a SlotCell
    // pointer taken from the matching list before the call must not be used after it.
    void ConfigBagEquips();
    void ConfigBagProps();
    void ConfigDressEquips();
    void BagTidy();

    // The warehouse.
    bool IsStoreShowing() const;
    void ShowStore();
    void HideStore();
    // Page numbers start at 0 here and in the page methods that follow, so valid values are 0 to
    // 4.
    void ConfigStoreEquipsAndProps(int page);
    void OnPageChange(int page);
    void SwitchPage(int fromPage, int toPage);
    void RefreshStorePages();
    void UpdateStorePrevNextStatus();
    // The add button passes a callback that redraws the warehouse page open at the time it is
    // called.
    void AlertUnlockStoreRow(std::function<void()> callback);
    void SetCellLock(SwapableTag* swapableTag, bool isLock);
    void RefreshStoreTotal();
    void StoreTidy();

    // Decomposition.
    void RefreshDecomposeUI(bool decompose);
    // Shares its name with the toggle in comps, whose change listener passes the new on or off
    // value here.
    void CheckAll(bool checkAll);
    void Decompose();
    void RefreshDecomposeGemWorth();
    // Removes the bag items of the chosen cells, last cell first, and returns their summed worth.
    int RemoveBagCells(const std::function<bool(const SlotCell&, const EquipVo&)>& chosen);

    // Created in Init and null before that, so drawing methods cannot be called earlier.
    std::unique_ptr<EquipUIComps> comps;
    // Shared ownership keeps the templates loaded as long as the screen may spawn from them.
    // Spawning code tests for null first.
    std::shared_ptr<platform::Template> slotTemplate, emptySlotTemplate, unitCtrlTemplate;
    // The component on avatarObject that plays the idle animations. Both pointers are set in
    // SpawnAvatar and do not own the model; either can stay null.
    ActorController* _avatar = nullptr;
    platform::SceneObject* avatarObject = nullptr;
    // Drop cells, which stay in place between redraws. In emptyCells and emptyPropCells the index
    // equals the cell's order; dressEmptyCells comes from the scene and is matched by equipment
    // type.
    std::vector<SwapableTag*> emptyCells, emptyPropCells, dressEmptyCells, storeEmptyCells;
    // Slot cells now on display, one per drawn item and without gaps, so an index here is not an
    // order. Bag items with orders 0 and 5 give two entries, at indexes 0 and 1.
    std::vector<SlotCell*> bagSlotCells, bagPropSlotCells, dressSlotCells, storeSlotCells;
    // The equipment or the prop stack a cell of the grids shows (by its home drop cell), or null.
    EquipVoPtr ItemOf(const SlotCell* cell) const;
    PropVoPtr StackOf(const SlotCell* cell) const;
    // Lists owned by the controller. Init sets the pointers and RefreshUI sets them again, so they
    // must not be read before Init or after the controller is gone.
    EquipList* _dressEquips = nullptr;
    EquipList* _bagEquips = nullptr;
    EquipList* _storeEquips = nullptr;
    PropList* _bagProps = nullptr;
    PropList* _storeProps = nullptr;
    // Held weakly: the controller keeps this screen, and the screen must not keep it alive.
    std::weak_ptr<EquipController> equipController;
    // Returns null once the controller is gone. The returned pointer keeps the controller alive
    // for the length of the call made through it.
    std::shared_ptr<EquipController> Controller() const { return equipController.lock(); }
    // Starting value until RefreshUI brings the real one; 2 rows are 12 cells.
    int _unlockStoreRow = 2;
    int currentStorePage = 0;
    // The four page arrays run in parallel: the same index means the same warehouse page in each
    // of them. All entries start as null.
    std::array<platform::Button*, StorePageCount> storePages{};
    std::array<platform::Image*, StorePageCount> pageBgs{};
    std::array<platform::Image*, StorePageCount> pageLocks{};
    std::array<platform::Text*, StorePageCount> pageNums{};
    bool isDecomposeState = false;
    int decomposeGemWorth = 0;
    // Starts on the equipment tab, so the SetTab(TabEquip) of the first OnShow returns early and
    // the tab looks set in the scene stand until the first switch.
    int currentTab = TabEquip;
    std::array<platform::RectTransform*, 2> tabContents{};
    std::array<platform::Text*, 2> tabTexts{};
    std::array<platform::RectTransform*, 2> tabFocusList{};
    // Tells whether the prop drop cells have been made. It goes from false to true once, because
    // making them again would stack a second grid on the first.
    bool hasInitPropSlot = false;
    // Set on each showing and cleared by the first visit to the prop tab after it.
    bool propsDirty = false;
    // Text colour of the tab that is not chosen; the chosen one is white.
    platform::Color unactiveColor{0.29f, 0.675f, 0.97f, 1};
    // The spare cell made in Init, in the drag layer and in none of the cell lists, so grid
    // redraws do not touch it. It stays null when the slot template or the drag layer is missing.
    SlotCell* dragAgentCell = nullptr;
    SwapableTag* currentSwapableTag = nullptr;
    SlotCell* currentSlotCell = nullptr;

private:
    // Set-up pieces.
    void InitStore();
    void SpawnAvatar();
    void WireButtons();
    void AdjustLayoutPos();
    std::vector<SwapableTag*> MakeDropCells(platform::RectTransform* content, const std::string& prefix,
                                            bool isStoreSlot);

    // Hero texts.
    void SetRoleInfo();
    void SetLv();
    void SetExp();
    void OnWalletUpdated(WalletType type);

    // Drawing cells.
    SlotCell* SpawnCell(SwapableTag* home, const std::string& name);
    // Gives the cell back to the pool but does not take it out of the list that holds it.
    // CleanupCells empties the list itself; a caller that cleans up one cell has to remove its
    // pointer.
    void CleanupSlotCell(SlotCell* cell);
    void CleanupCells(std::vector<SlotCell*>& cells);
    void FillSlotCell(SlotCell* cell, const EquipVo& item);
    void FillPropSlotCell(SlotCell* cell, const PropVo& stack);
    void SwitchPropTab();
    // Decides which list the total and the tidy work on, so currentTab must be changed before they
    // are called.
    bool IsPropTab() const { return currentTab == TabProp; }

    // Taps and drags.
    void AddSlotListener(SlotCell* cell, const EquipVoPtr& item);
    void AddPropSlotListener(SlotCell* cell, const PropVoPtr& stack);
    void OnEquipTap(SlotCell* cell, const EquipVoPtr& item);
    void BeginDrag(SlotCell* cell, bool inBag, int tab);
    void DragMove(const EquipVoPtr& item);
    void EndDragLook(SlotCell* cell);
    void ClearHover();
    void FocusDropCell(SwapableTag* tag);
    void DropEquip(SlotCell* cell, const EquipVoPtr& item);
    void DropProp(SlotCell* cell, const PropVoPtr& stack);

    // Moves.
    template <typename Item>
    void MoveToEmpty(SlotCell* cell, SwapableTag* drop, const std::shared_ptr<Item>& item);
    template <typename Item>
    void SwapBetweenGrids(SlotCell* cell, SlotCell* target, const std::shared_ptr<Item>& item,
                          const std::shared_ptr<Item>& targetItem);
    void SwapSlotCell(SlotCell* cell, SlotCell* target, const EquipVoPtr& item, const EquipVoPtr& targetItem);
    void SwapSlotCell(SlotCell* cell, SlotCell* target);
    void MergeProp(SlotCell* cell, SlotCell* target, const PropVoPtr& stack, const PropVoPtr& into);
    void Drag2Empty(SlotCell* cell, SwapableTag* drop);
    void Undress_Empty(SlotCell* cell, SwapableTag* drop);
    bool Dress_Empty(SlotCell* cell, SwapableTag* slot, const EquipVoPtr& item);
    template <typename Item>
    void PutIn(SlotCell* cell, const std::shared_ptr<Item>& item);
    template <typename Item>
    void TakeOut(SlotCell* cell, const std::shared_ptr<Item>& item, int order, std::vector<SwapableTag*>& drops);
    SwapableTag* DressSlotOf(EquipType type) const;
    SwapableTag* DropCellOf(const std::vector<SwapableTag*>& drops, int order) const;
    SlotCell* CellIn(const std::vector<SlotCell*>& cells, const SwapableTag* home) const;

    // The player's wallet, heard while the screen is shown.
    EventSubscription<WalletType> walletSubscription_;
};

// Lets template code find the screen's description from its type alone. Being inline, it is one
// object across all sources that include this header.
template <>
inline const ComponentUIAttribute* kComponentUI<EquipUI> = &EquipUI::componentUI;

}  // namespace game
