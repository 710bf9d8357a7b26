/*
 * Declares the forge screen, its bound UI elements and the state that the intensify and refine
 * panels share. One item at a time is worked on: its data and its cell are kept apart, and both
 * panels draw from them. A panel refresh clears the shared labels and requirement cells, looks up
 * the design row for the next step, stores it and fills the panel from it. The forge and refine
 * buttons then hand that stored row to the controller, so a refresh has to follow a change of item
 * before a button acts on it.
 */
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "config/tables/EquipRows.h"
#include "config/tables/RowBase.h"
#include "platform/assets/Template.h"
#include "platform/ui/Color.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/equip/EquipVo.h"
#include "progression/forge/ForgeController.h"
#include "progression/ports/EconomyScreens.h"
#include "shell/ui/BaseUI.h"
#include "shell/ui/ComponentUIAttribute.h"
#include "shell/ui/ElementBindings.h"

namespace game {

// Forward declarations are enough here because the header only holds or passes these types by
// pointer, reference or shared pointer.
class EquipController;
class SlotCell;
class SwapableTag;

class ForgeUIComps : public Comps<ForgeUIComps> {
public:
    platform::Text* Tips = nullptr;
    platform::RectTransform* Group_Top = nullptr;
    platform::Image* Empty4Raycast = nullptr;
    platform::Text* EquipName = nullptr;
    platform::Image* ForgeAddSlot = nullptr;
    platform::Text* PhaseTips = nullptr;
    platform::RectTransform* NeedProps = nullptr;
    platform::Text* Text_GemOwn = nullptr;
    platform::Text* Text_GemCost = nullptr;
    platform::RectTransform* IntensifyUI = nullptr;
    platform::RectTransform* Stats0 = nullptr;
    platform::Text* Text_MainAttrName = nullptr;
    platform::Text* Text_MainAttrValue = nullptr;
    platform::RectTransform* Stats1 = nullptr;
    platform::Text* PreForgeLv = nullptr;
    platform::Text* ForgeLv = nullptr;
    platform::Text* PreSuccessRate = nullptr;
    platform::Text* SuccessRate = nullptr;
    platform::Button* btnForge = nullptr;
    platform::RectTransform* RefineUI = nullptr;
    platform::Text* CurrentPhaseDesc = nullptr;
    platform::Text* NextPhaseDesc = nullptr;
    platform::Text* PreRefineLv = nullptr;
    platform::RectTransform* Stars = nullptr;
    platform::RectTransform* Star_Activie0 = nullptr;
    platform::RectTransform* Star_Activie1 = nullptr;
    platform::RectTransform* Star_Activie2 = nullptr;
    platform::RectTransform* Star_Activie3 = nullptr;
    platform::RectTransform* Star_Activie4 = nullptr;
    platform::Text* PreSuccessRate2 = nullptr;
    // The refine panel has its own rate labels, while EquipName, PhaseTips, the gem labels and
    // NeedProps are written by both panels.
    platform::Text* SuccessRate2 = nullptr;
    platform::Button* btnRefine = nullptr;
    platform::Button* Tab0 = nullptr;
    platform::Text* tabEquip = nullptr;
    platform::RectTransform* Tab_Focus0 = nullptr;
    platform::Button* Tab1 = nullptr;
    platform::Text* tabProp = nullptr;
    platform::RectTransform* Tab_Focus1 = nullptr;
    platform::RectTransform* ScrollArea = nullptr;
    platform::RectTransform* Content = nullptr;
    platform::RectTransform* DragLayer = nullptr;

    static const BindingTable<ForgeUIComps>& Table();
};

// One attribute line of the intensify preview.
class AttrCellComps : public Comps<AttrCellComps> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Components/AttrCell.prefab";
    platform::Text* Text_Attr = nullptr;

    static const BindingTable<AttrCellComps>& Table();
};

// Home screen 4: a grid of the worn and bag equipment, a forge slot an item is dragged into (or
// put into from its tip), and the intensify and refine tabs with their requirements, odds, gem
// cost and preview. Moving cells inside the grid is visual only; the steps and their checks belong
// to the forge controller: the screen asks it and shows the refusal.
class ForgeUI : public BaseUI, public ForgeScreen {
public:
    static inline const ComponentUIAttribute componentUI{"ForgeUI", "Forge", false};
    static constexpr int TabIntensify = 0;
    static constexpr int TabRefine = 1;
    static constexpr int GridCells = 24;
    // Aliases of the controller's constants, so the wording is kept in one place.
    static constexpr const char* LvMaxTips = ForgeController::LvMaxTips;
    static constexpr const char* PhaseUpgradeTips = ForgeController::PhaseUpgradeTips;
    static constexpr const char* NoIntensifyConfigTips = ForgeController::NoIntensifyConfigTips;

    platform::Task<void> LoadResources() override;
    void Init() override;
    // [worn items followed by bag items]
    struct Args {
        EquipList bagEquips;
    };
    void SetData(const Args& args);
    void OnHide() override;

    // ForgeScreen: `cell` is the item cell's object.
    void ForgeAddProcess(platform::SceneObject* cell, const EquipVoPtr& item) override;
    void ForgeRemoveProcess(platform::SceneObject* cell, const EquipVoPtr& item, float duration) override;
    void Close() override { CloseSelf(); }

    void ForgeAddProcess(SlotCell* cell, const EquipVoPtr& item);
    void ForgeRemoveProcess(SlotCell* cell, const EquipVoPtr& item);
    void SetTab(int tab);

    // The panels of the two tabs.
    void RefreshIntensifyInfo();
    void RefreshRefineInfo();
    // Each refresh starts with its own cleanup. Both cleanups empty the shared requirement cells
    // and labels, so refreshing one panel also wipes those parts of the other, and the last one
    // refreshed owns them.
    void CleanupIntensifyInfo();
    void CleanupRefineInfo();

    std::unique_ptr<ForgeUIComps> comps;
    // Requirement cells are spawned from slotTemplate and secondary attribute lines from
    // attrCellTemplate, both through the object pool.
    std::shared_ptr<platform::Template> slotTemplate, emptySlotTemplate, attrCellTemplate;
    std::vector<SwapableTag*> emptyCells;
    std::vector<SlotCell*> bagSlotCells;
    EquipList _bagEquips;
    // Weak: the controller holds this screen.
    std::weak_ptr<ForgeController> forgeCtrl;
    std::shared_ptr<EquipController> equipController;
    platform::GridLayoutGroup* layout = nullptr;
    // Null while the forge slot is empty. The two refresh methods check it; ConfigStars,
    // SetIntensifySampleVo and RefreshRefineAttrs dereference it unchecked and rely on that
    // earlier check.
    EquipVoPtr addEquipVo;
    // Checked separately from addEquipVo, because the panels also write the level and stars onto
    // this cell when there is one.
    SlotCell* addSlotCell = nullptr;
    // Cells spawned for the current requirements. ClearPropSlotCells returns them to the pool, so
    // a spawned cell must be recorded here.
    std::vector<SlotCell*> propSlotCells;
    // Row of the next intensify step, looked up by the last refresh that had an item with design
    // data; null if there is no such step. OnForge passes it to the controller.
    RowPtr<Forge> forge;
    // Counterpart of forge for the refine step, used by OnRefine.
    RowPtr<Refine> refine;
    // Preview copy of the item at its next level. It is read to format the value after the arrow,
    // and the real item stays untouched.
    EquipVo sampleVo;
    // Starts at -1, which equals neither tab constant.
    int currentTab = -1;
    std::array<platform::Text*, 2> tabTexts{};
    std::array<platform::RectTransform*, 2> tabFocusList{};
    std::array<platform::RectTransform*, 2> tabContents{};
    platform::Color unactiveColor{0.29f, 0.675f, 0.97f, 1};
    // Same order as the tab constants: index 0 is the intensify hint, index 1 the refine hint.
    std::array<std::string, 2> tipsList{"放入一件装备，提升装备强化等级", "放入一件装备，精炼装备星阶"};
    // Line i shows secondary attribute i. The list grows to the largest number needed so far;
    // surplus lines are hidden and reused rather than despawned.
    std::vector<std::unique_ptr<AttrCellComps>> attrCellCompsList;
    SwapableTag* forgeAddSlotSwapableTag = nullptr;
    SlotCell* dragAgentCell = nullptr;
    SwapableTag* currentSwapableTag = nullptr;
    SlotCell* currentSlotCell = nullptr;

private:
    // The grid.
    void ConfigBagEquips();
    static void CleanSlotCell(SlotCell& cell);
    void FillSlotCell(SlotCell& cell, const EquipVo& item);
    void AddSlotListener(SlotCell& cell, const EquipVoPtr& item);
    void AdjustLayout();
    SwapableTag* FirstEmptyCell() const;
    void Drag2Empty(SlotCell& cell, SwapableTag& tag);
    static void SwapSlotCell(SlotCell& a, SlotCell& b);

    // Drag and drop of a grid or forge-slot cell, through the drag agent.
    void OnBeginDrag(SlotCell& cell, const EquipVoPtr& item);
    void OnDragging();
    void OnEndDrag(SlotCell& cell, const EquipVoPtr& item);
    std::vector<platform::SceneObject*> RaycastAtAgent() const;
    bool HitsForgeSlot(const std::vector<platform::SceneObject*>& hits) const;
    void FocusSlotCell(SwapableTag* tag);
    void Hover(SlotCell* cell);

    // The panels.
    void ClearPropSlotCells();
    void ShowStats();
    void WriteGemTexts(int gemCost, bool colored);
    void ConfigPropSlotCells(const RowList<Pair>& propPairs);
    void SetIntensifySampleVo(int lv, float factor);
    void RefreshIntensifyAttrs(bool growing);
    void ConfigStars();
    void RefreshRefineAttrs();
    void OnForge();
    void OnRefine();
};

// A full specialization of a variable template is not implicitly inline, so the keyword is needed
// to include this header in several source files without duplicate definitions.
template <>
inline const ComponentUIAttribute* kComponentUI<ForgeUI> = &ForgeUI::componentUI;

}  // namespace game
