/*
 * Shows the bag's equipment in a grid of drop places and lets one item at a time be dragged into
 * the forge slot, where it is intensified or refined depending on the tab. LoadResources, Init and
 * SetData run in that order: templates, fixed places, then items. A drag moves a single shared
 * copy, the drag agent, while the real cell stays home until OnEndDrag decides between swapping,
 * moving, ForgeAddProcess and ForgeRemoveProcess. addSlotCell and addEquipVo describe the slot
 * together and have to be set and cleared together.
 */
#include "screens/forge/ForgeUI.h"

#include <algorithm>

#include "framework/assets/AssetManager.h"
#include "framework/utils/ActiveUtils.h"
#include "framework/utils/PointerEventListener.h"
#include "framework/utils/UIUtils.h"
#include "platform/input/Screen.h"
#include "platform/pool/ObjectPool.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/DragHandle.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiPoints.h"
#include "progression/Controllers.h"
#include "progression/manager/EquipController.h"
#include "progression/equip/EquipUtils.h"
#include "progression/forge/ForgeController.h"
#include "progression/manager/PlayerManager.h"
#include "screens/common/ScreenText.h"
#include "screens/equipment/EquipFloatUI.h"
#include "screens/equipment/SlotCell.h"
#include "screens/equipment/SwapableTag.h"
#include "shell/audio/AudioManager.h"
#include "shell/ui/BindingCatalog.h"
#include "shell/ui/UIManager.h"

namespace game {
namespace {
using ForgeUITable = BindingTable<ForgeUIComps>;
using AttrCellTable = BindingTable<AttrCellComps>;

// The forge slot carries its drop tag, with the order -1 of a place outside the grid.
std::vector<ElementBinding> ForgeUIMissing(const platform::SceneObject& root) {
    auto missing = ForgeUIComps::Missing(root);
    const std::string slot = ForgeUIComps::Table().Path("ForgeAddSlot");
    const platform::SceneObject* found = root.Find(slot);
    if (!found || !found->GetComponent<SwapableTag>()) missing.push_back({"ForgeAddSlot", slot, "SwapableTag"});
    // Init takes the grid's positions from this layout group, so the content is checked for the
    // component too.
    if (!root.Find(ForgeUIComps::Table().Path("Content")) ||
        !root.Find(ForgeUIComps::Table().Path("Content"))->GetComponent<platform::GridLayoutGroup>())
        missing.push_back({"Content", ForgeUIComps::Table().Path("Content"), "GridLayoutGroup"});
    return missing;
}
GAME_CATALOG_TEMPLATE(ForgeUI::componentUI.path(), &ForgeUIMissing);
GAME_CATALOG_TEMPLATE("Prefabs/UI/Components/AttrCell", &AttrCellComps::Missing);

constexpr float kDragDepth = -1500;
// Used both for the cell being dragged and for the one hovered over.
constexpr float kDraggedAlpha = 0.6f;

void SetShown(const platform::Component* element, bool shown) {
    if (element) element->gameObject()->SetActive(shown);
}

// The item on a list position, or none past its end.
EquipVoPtr At(const EquipList& items, size_t index) { return index < items.size() ? items[index] : nullptr; }

// Centres a cell on its parent; a pooled cell may come from a layout group that anchored it to a
// corner.
void Centre(platform::SceneObject* cell) {
    // Anchors are set before the anchored position, which is measured from them; zero then means
    // the parent's middle.
    cell->localPosition = {};
    if (auto* rect = cell->GetComponent<platform::RectTransform>()) {
        rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
        rect->anchoredPosition = {};
    }
}

// Puts the cell under a new parent at the parent's centre.
void Reparent(SlotCell& cell, platform::SceneObject* parent) {
    cell.gameObject()->SetParent(parent);
    Centre(cell.gameObject());
}
}  // namespace

const ForgeUITable& ForgeUIComps::Table() {
    using C = ForgeUIComps;
    static const ForgeUITable table{
        ForgeUITable::Bind("Tips", "Popup/Tips", &C::Tips),
        ForgeUITable::Bind("Group_Top", "Popup/Group_Top", &C::Group_Top),
        ForgeUITable::Bind("Empty4Raycast", "Popup/Group_Top/Empty4Raycast", &C::Empty4Raycast),
        ForgeUITable::Bind("EquipName", "Popup/Group_Top/EquipName", &C::EquipName),
        ForgeUITable::Bind("ForgeAddSlot", "Popup/Group_Top/ForgeAddSlot", &C::ForgeAddSlot),
        ForgeUITable::Bind("PhaseTips", "Popup/Group_Top/PhaseTips", &C::PhaseTips),
        ForgeUITable::Bind("NeedProps", "Popup/Group_Top/NeedProps", &C::NeedProps),
        ForgeUITable::Bind("Text_GemOwn", "Popup/Group_Top/Text_GemOwn", &C::Text_GemOwn),
        ForgeUITable::Bind("Text_GemCost", "Popup/Group_Top/Text_GemCost", &C::Text_GemCost),
        ForgeUITable::Bind("IntensifyUI", "Popup/Group_Top/IntensifyUI", &C::IntensifyUI),
        ForgeUITable::Bind("Stats0", "Popup/Group_Top/IntensifyUI/Stats0", &C::Stats0),
        ForgeUITable::Bind("Text_MainAttrName", "Popup/Group_Top/IntensifyUI/Stats0/MainAttr/Text_MainAttrName",
                           &C::Text_MainAttrName),
        ForgeUITable::Bind("Text_MainAttrValue", "Popup/Group_Top/IntensifyUI/Stats0/MainAttr/Text_MainAttrValue",
                           &C::Text_MainAttrValue),
        ForgeUITable::Bind("Stats1", "Popup/Group_Top/IntensifyUI/Stats1", &C::Stats1),
        ForgeUITable::Bind("PreForgeLv", "Popup/Group_Top/IntensifyUI/PreForgeLv", &C::PreForgeLv),
        ForgeUITable::Bind("ForgeLv", "Popup/Group_Top/IntensifyUI/ForgeLv", &C::ForgeLv),
        ForgeUITable::Bind("PreSuccessRate", "Popup/Group_Top/IntensifyUI/PreSuccessRate", &C::PreSuccessRate),
        ForgeUITable::Bind("SuccessRate", "Popup/Group_Top/IntensifyUI/SuccessRate", &C::SuccessRate),
        ForgeUITable::Bind("btnForge", "Popup/Group_Top/IntensifyUI/btnForge", &C::btnForge),
        ForgeUITable::Bind("RefineUI", "Popup/Group_Top/RefineUI", &C::RefineUI),
        ForgeUITable::Bind("CurrentPhaseDesc", "Popup/Group_Top/RefineUI/CurrentPhaseDesc", &C::CurrentPhaseDesc),
        ForgeUITable::Bind("NextPhaseDesc", "Popup/Group_Top/RefineUI/NextPhaseDesc", &C::NextPhaseDesc),
        ForgeUITable::Bind("PreRefineLv", "Popup/Group_Top/RefineUI/PreRefineLv", &C::PreRefineLv),
        ForgeUITable::Bind("Stars", "Popup/Group_Top/RefineUI/Stars", &C::Stars),
        ForgeUITable::Bind("Star_Activie0", "Popup/Group_Top/RefineUI/Stars/Star/Star_Activie0", &C::Star_Activie0),
        ForgeUITable::Bind("Star_Activie1", "Popup/Group_Top/RefineUI/Stars/Star/Star_Activie1", &C::Star_Activie1),
        ForgeUITable::Bind("Star_Activie2", "Popup/Group_Top/RefineUI/Stars/Star/Star_Activie2", &C::Star_Activie2),
        ForgeUITable::Bind("Star_Activie3", "Popup/Group_Top/RefineUI/Stars/Star/Star_Activie3", &C::Star_Activie3),
        ForgeUITable::Bind("Star_Activie4", "Popup/Group_Top/RefineUI/Stars/Star/Star_Activie4", &C::Star_Activie4),
        ForgeUITable::Bind("PreSuccessRate2", "Popup/Group_Top/RefineUI/PreSuccessRate2", &C::PreSuccessRate2),
        ForgeUITable::Bind("SuccessRate2", "Popup/Group_Top/RefineUI/SuccessRate2", &C::SuccessRate2),
        ForgeUITable::Bind("btnRefine", "Popup/Group_Top/RefineUI/btnRefine", &C::btnRefine),
        ForgeUITable::Bind("Tab0", "Popup/Tabs/Tab0", &C::Tab0),
        ForgeUITable::Bind("tabEquip", "Popup/Tabs/Tab0/tabEquip", &C::tabEquip),
        ForgeUITable::Bind("Tab_Focus0", "Popup/Tabs/Tab0/tabEquip/Tab_Focus0", &C::Tab_Focus0),
        ForgeUITable::Bind("Tab1", "Popup/Tabs/Tab1", &C::Tab1),
        ForgeUITable::Bind("tabProp", "Popup/Tabs/Tab1/tabProp", &C::tabProp),
        ForgeUITable::Bind("Tab_Focus1", "Popup/Tabs/Tab1/tabProp/Tab_Focus1", &C::Tab_Focus1),
        ForgeUITable::Bind("ScrollArea", "Popup/Group_Bag/ScrollArea", &C::ScrollArea),
        ForgeUITable::Bind("Content", "Popup/Group_Bag/ScrollArea/Content", &C::Content),
        ForgeUITable::Bind("DragLayer", "Popup/DragLayer", &C::DragLayer),
    };
    return table;
}

const AttrCellTable& AttrCellComps::Table() {
    static const AttrCellTable table{AttrCellTable::Bind("Text_Attr", "Text_Attr", &AttrCellComps::Text_Attr)};
    return table;
}

platform::Task<void> ForgeUI::LoadResources() {
    // Init spawns grid places from emptySlotTemplate and the drag agent from slotTemplate, so
    // these have to be loaded by then.
    auto& assets = AssetManager::Instance();
    slotTemplate = co_await assets.GetTemplate(SlotCellComps::kTemplatePath);
    emptySlotTemplate = co_await assets.GetTemplate(SwapableTag::kTemplatePath);
    attrCellTemplate = co_await assets.GetTemplate(AttrCellComps::kTemplatePath);
}

void ForgeUI::Init() {
    comps = std::make_unique<ForgeUIComps>();
    comps->Init(transform());
    isPlayPopAudio = false;
    isPlayCloseAudio = false;
    fadeEnabled = false;
    useAnchorPresetsStretchAll = true;
    forgeCtrl = GetController<ForgeController>();
    equipController = GetController<EquipController>();
    if (comps->Content) {
        layout = comps->Content->gameObject()->GetComponent<platform::GridLayoutGroup>();
        for (int i = 0; i < GridCells; ++i) {
            platform::SceneObject* cell = platform::ObjectPool::Spawn(emptySlotTemplate, comps->Content->gameObject());
            auto* tag = cell ? cell->GetComponent<SwapableTag>() : nullptr;
            // A failed spawn is passed over, so emptyCells can hold fewer than GridCells places
            // and code should go by its size.
            if (!tag) continue;
            cell->SetName("empty" + std::to_string(i));
            // An order of 0 or more is how OnEndDrag tells a grid place from the forge slot, whose
            // tag has -1.
            tag->order = i;
            emptyCells.push_back(tag);
        }
        if (layout && layout->enabled()) {
            // The layout group runs once to place the cells and is then switched off, so later
            // changes can't shift them. In the other order the cells would keep the positions they
            // were spawned with.
            platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*comps->Content);
            layout->SetEnabled(false);
        }
    }
    if (comps->btnForge) comps->btnForge->onClick.AddListener([this] { OnForge(); });
    if (comps->btnRefine) comps->btnRefine->onClick.AddListener([this] { OnRefine(); });
    for (int tab : {TabIntensify, TabRefine}) {
        platform::Button* button = tab == TabIntensify ? comps->Tab0 : comps->Tab1;
        // The tab is captured by value, so each button keeps its own number. The click sounds even
        // on the current tab, where SetTab itself does nothing.
        if (button)
            button->onClick.AddListener([this, tab] {
                AudioManager::Instance().PlayAudio("Click");
                SetTab(tab);
            });
    }
    // These three arrays are indexed by tab number in SetTab, so their entries have to stay in the
    // same order.
    tabTexts = {comps->tabEquip, comps->tabProp};
    tabFocusList = {comps->Tab_Focus0, comps->Tab_Focus1};
    tabContents = {comps->IntensifyUI, comps->RefineUI};
    if (comps->ForgeAddSlot) forgeAddSlotSwapableTag = comps->ForgeAddSlot->gameObject()->GetComponent<SwapableTag>();
    // One agent serves all drags. It has no home cell, and it ignores rays so that RaycastAtAgent
    // finds what lies beneath it and not the agent itself.
    if (comps->DragLayer)
        if (platform::SceneObject* agent = platform::ObjectPool::Spawn(slotTemplate, comps->DragLayer->gameObject()))
            dragAgentCell = agent->GetComponent<SlotCell>();
    if (dragAgentCell) {
        dragAgentCell->Config(nullptr);
        dragAgentCell->SetRaycastTarget(false);
        dragAgentCell->gameObject()->SetActive(false);
    }
    AdjustLayout();
}

void ForgeUI::AdjustLayout() {
    // The casts keep the division from being done in integers. A 1080 by 2400 screen gives 0.45
    // and moves the scroll area to -100; 1080 by 1920 gives 0.5625 and leaves it.
    const float aspect = static_cast<float>(platform::Screen::Current().width) / static_cast<float>(platform::Screen::Current().height);
    if (aspect <= 0.5f && comps->ScrollArea) UIUtils::SetAnchoredPositionY(comps->ScrollArea, -100);
}

void ForgeUI::SetData(const Args& args) {
    _bagEquips = args.bagEquips;
    // SetTab returns early when the tab doesn't change, so the new list has to be laid out here;
    // otherwise reopening on the intensify tab would keep the old cells.
    ConfigBagEquips();
    CleanupIntensifyInfo();
    SetTab(TabIntensify);
}

void ForgeUI::OnHide() {
    // Emptying the slot resets the item's forgeType, and this happens before the save.
    if (addSlotCell) ForgeRemoveProcess(addSlotCell, addEquipVo);
    PlayerManager::Instance().SavePlayerVo(true);
}

// The grid -------------------------------------------------------------------------------------

void ForgeUI::CleanSlotCell(SlotCell& cell) {
    // Runs just before the cell goes back to the pool, so that its next user doesn't start with
    // this item's sprites, marks and count.
    cell.Selected(false);
    if (cell.colorFrame()) cell.colorFrame()->sprite = nullptr;
    if (cell.comps() && cell.comps()->Item) cell.comps()->Item->sprite = nullptr;
    if (auto* drag = cell.dragHandle()) {
        drag->onBeginDrag.RemoveAllListeners();
        drag->onEndDrag.RemoveAllListeners();
    }
    cell.Locked(false);
    if (cell.comps()) {
        SetShown(cell.comps()->Item_Dressed, false);
        cell.comps()->Item_Count->text = "";
    }
}

void ForgeUI::ConfigBagEquips() {
    // bagSlotCells also lists the cell lying in the forge slot, since moving a cell doesn't take
    // it off the list. That is why SetTab empties the slot before it comes here.
    for (SlotCell* cell : bagSlotCells) {
        CleanSlotCell(*cell);
        platform::ObjectPool::Despawn(cell->gameObject());
    }
    bagSlotCells.clear();
    EquipList shown;
    // The refine tab lists items with Color() above 1 and closes the gaps: colours 0, 2, 1, 3
    // leave two items, on places 0 and 1. On the other tab a null entry is kept and leaves its
    // place empty.
    for (const auto& item : _bagEquips)
        if (currentTab != TabRefine || (item && item->Color() > 1)) shown.push_back(item);
    // Items beyond the number of places aren't shown.
    for (size_t i = 0; i < emptyCells.size(); ++i) {
        EquipVoPtr item = At(shown, i);
        if (!item) continue;
        platform::SceneObject* home = emptyCells[i]->gameObject();
        platform::SceneObject* object = platform::ObjectPool::Spawn(slotTemplate, home, false);
        auto* cell = object ? object->GetComponent<SlotCell>() : nullptr;
        if (!cell) continue;
        object->SetName("SlotCell" + std::to_string(i));
        Centre(object);
        // Config has to precede the next two calls, which need the drag handle and the elements it
        // binds.
        cell->Config(home);
        AddSlotListener(*cell, item);
        FillSlotCell(*cell, *item);
        SetShown(cell->comps()->Item_Dressed, item->original == Original::Dress);
        bagSlotCells.push_back(cell);
    }
}

void ForgeUI::FillSlotCell(SlotCell& cell, const EquipVo& item) {
    // Without a design row the cell keeps the blank state that Config gave it.
    if (!cell.comps() || !item.configData) return;
    cell.comps()->Item_Lv->text = "Lv." + std::to_string(item.intensifyLv);
    ScreenText::FillFrame(cell.colorFrame(), item.Color());
    UIUtils::FillSpriteAsync(cell.comps()->Item, EquipUtils::BuildEquipIconUrl(*item.configData));
    cell.UpdateStars(item.PassiveSkillLv);
    // The same limit as the refine tab's filter: items that can't be listed there show no stars.
    SetShown(cell.comps()->Stars, item.Color() > 1);
    cell.Locked(item.locked);
}

void ForgeUI::AddSlotListener(SlotCell& cell, const EquipVoPtr& item) {
    SlotCell* target = &cell;
    // The click handler is assigned and so replaces an earlier one, while the drag events below
    // are lists that have to be emptied first.
    PointerEventListener::Add(cell.gameObject())->onClick = [target, item] {
        UIManager::Instance().Show<EquipFloatUI>({item, target, nullptr, ForgeType::Forge}).Forget();
    };
    platform::DragHandle* drag = cell.dragHandle();
    if (!drag) return;
    // The handle is aimed at the agent, so the cell itself stays in its place during the drag.
    if (dragAgentCell)
        drag->target = platform::Weak<platform::RectTransform>(
            dragAgentCell->gameObject()->GetComponent<platform::RectTransform>());
    drag->depth = kDragDepth;
    drag->interactable = true;  // a pooled cell may have served as a required-prop cell
    if (auto* top = cell.moveToTop()) top->bringOnPress = true;
    // A reused cell could otherwise answer a drag for the item it held before as well as for the
    // new one.
    drag->onBeginDrag.RemoveAllListeners();
    drag->onDragging.RemoveAllListeners();
    drag->onEndDrag.RemoveAllListeners();
    drag->onBeginDrag.AddListener([this, target, item](const platform::PointerEventData&) { OnBeginDrag(*target, item); });
    drag->onDragging.AddListener([this](const platform::PointerEventData&) { OnDragging(); });
    drag->onEndDrag.AddListener([this, target, item](const platform::PointerEventData&) { OnEndDrag(*target, item); });
}

// Looks for a SlotCell among the direct children, because a place has other children of its own
// and a plain child count would prove nothing. With places 0 and 1 taken and 2 free it returns
// place 2; a full grid gives null.
SwapableTag* ForgeUI::FirstEmptyCell() const {
    for (SwapableTag* tag : emptyCells) {
        const auto& children = tag->gameObject()->Children();
        const bool holdsCell = std::any_of(children.begin(), children.end(), [](const auto& child) {
            return child->template GetComponent<SlotCell>() != nullptr;
        });
        if (!holdsCell) return tag;
    }
    return nullptr;
}

// Parent and home are changed together, since SwapSlotCell and the hit test go by the recorded
// home and not by the parent.
void ForgeUI::Drag2Empty(SlotCell& cell, SwapableTag& tag) {
    Reparent(cell, tag.gameObject());
    cell.ResetEmptyCell(tag.gameObject());
}

// Both homes are read before either cell moves, because each is needed after the other has
// changed. A cell from place 2 dropped on one in place 5 trades with it; a cell dropped on itself
// stays put. _bagEquips isn't reordered, so the next ConfigBagEquips brings back the list's order.
void ForgeUI::SwapSlotCell(SlotCell& a, SlotCell& b) {
    platform::SceneObject* homeA = a.emptyCell();
    platform::SceneObject* homeB = b.emptyCell();
    Reparent(a, homeB);
    Reparent(b, homeA);
    a.ResetEmptyCell(homeB);
    b.ResetEmptyCell(homeA);
}

// The forge slot -------------------------------------------------------------------------------

void ForgeUI::ForgeAddProcess(platform::SceneObject* cell, const EquipVoPtr& item) {
    ForgeAddProcess(cell ? cell->GetComponent<SlotCell>() : nullptr, item);
}

void ForgeUI::ForgeRemoveProcess(platform::SceneObject* cell, const EquipVoPtr& item, float) {
    // A null object still clears the slot's state, whereas the adding counterpart does nothing
    // without a cell. The last parameter is ignored.
    ForgeRemoveProcess(cell ? cell->GetComponent<SlotCell>() : nullptr, item);
}

void ForgeUI::ForgeAddProcess(SlotCell* cell, const EquipVoPtr& item) {
    if (!cell || !item || !forgeAddSlotSwapableTag) return;
    // The slot holds one item, so the present one goes back to the grid first. This nulls
    // addEquipVo, so the item passed in must not be a reference to that very field.
    if (addSlotCell) ForgeRemoveProcess(addSlotCell, addEquipVo);
    addSlotCell = cell;
    addEquipVo = item;
    // The slot becomes the cell's home, and its order of -1 keeps the cell from counting as a grid
    // target while it lies there.
    Drag2Empty(*cell, *forgeAddSlotSwapableTag);
    item->forgeType = ForgeType::Forge;
    if (currentTab == TabRefine)
        RefreshRefineInfo();
    else
        RefreshIntensifyInfo();
}

void ForgeUI::ForgeRemoveProcess(SlotCell* cell, const EquipVoPtr& item) {
    // The cell goes to the first free place, which need not be the one it came from.
    if (cell)
        if (SwapableTag* empty = FirstEmptyCell()) Drag2Empty(*cell, *empty);
    // Callers pass addEquipVo itself by reference, so the item has to be updated before that field
    // is nulled below.
    if (item) item->forgeType = ForgeType::None;
    addSlotCell = nullptr;
    addEquipVo = nullptr;
    if (dragAgentCell) dragAgentCell->gameObject()->SetActive(false);
    if (currentSwapableTag) currentSwapableTag->Focus(false);
    if (forgeAddSlotSwapableTag) forgeAddSlotSwapableTag->Focus(false);
    // Both panels are cleared whichever tab is open, so neither keeps figures of the removed item.
    CleanupIntensifyInfo();
    CleanupRefineInfo();
}

void ForgeUI::SetTab(int tab) {
    if (tab == currentTab) return;
    // Set before the grid is rebuilt, because ConfigBagEquips filters by the current tab.
    currentTab = tab;
    for (int i = 0; i < 2; ++i) {
        const bool current = i == tab;
        SetShown(tabContents[i], current);
        SetShown(tabFocusList[i], current);
        if (tabTexts[i]) tabTexts[i]->color = current ? platform::Color{1, 1, 1, 1} : unactiveColor;
    }
    if (comps->Tips) comps->Tips->text = tipsList[tab];
    // Has to come before ConfigBagEquips, which returns the slot's cell to the pool with the
    // others; addSlotCell would then point at a pooled cell.
    if (addSlotCell) ForgeRemoveProcess(addSlotCell, addEquipVo);
    ConfigBagEquips();
    // The slot is empty by now, so the newly opened panel is refreshed without an item.
    if (tab == TabRefine)
        RefreshRefineInfo();
    else
        RefreshIntensifyInfo();
}

// Drag and drop --------------------------------------------------------------------------------

void ForgeUI::OnBeginDrag(SlotCell& cell, const EquipVoPtr& item) {
    // The source cell stops catching rays, so hovering over its own place finds the place and not
    // the cell. OnEndDrag turns this back on.
    cell.SetRaycastTarget(false);
    if (dragAgentCell) {
        // The agent is dressed like the dragged item; without an item it keeps its last look.
        if (item) FillSlotCell(*dragAgentCell, *item);
        platform::SceneObject* agent = dragAgentCell->gameObject();
        const platform::Vector3 at = cell.gameObject()->Position();
        const platform::Vector3 parent = agent->Parent() ? agent->Parent()->Position() : platform::Vector3{};
        // Turns the cell's world position into one relative to the agent's parent: a cell at (300,
        // 500) under a parent at (100, 200) gives (200, 300). This assumes that the parent is
        // neither scaled nor rotated.
        agent->localPosition = {at.x - parent.x, at.y - parent.y, kDragDepth};
        agent->SetActive(true);
    }
    // The cell stays visible but faint, marking where the item came from.
    cell.SetAlpha(kDraggedAlpha);
}

// The UI elements under the agent, top-most first.
std::vector<platform::SceneObject*> ForgeUI::RaycastAtAgent() const {
    std::vector<platform::SceneObject*> hits;
    auto* events = platform::EventSystem::Current();
    auto* rect = dragAgentCell ? dragAgentCell->gameObject()->GetComponent<platform::RectTransform>() : nullptr;
    // An empty list stands for no event system or no agent as well as for nothing hit, and callers
    // treat these alike.
    if (!events || !rect) return hits;
    // Where the agent's pivot is seen on the screen (its world point through the UI camera).
    const platform::Vector2 point = platform::UiPoints::PivotScreenPoint(*rect);
    for (platform::Graphic* graphic : events->RaycastAll(point)) hits.push_back(graphic->gameObject());
    return hits;
}

bool ForgeUI::HitsForgeSlot(const std::vector<platform::SceneObject*>& hits) const {
    const platform::SceneObject* area = comps->Empty4Raycast ? comps->Empty4Raycast->gameObject() : nullptr;
    // The area is sought among all hits, not just the front one, so an item or frame lying over it
    // doesn't hide it. Without the area the answer is false.
    return area && std::find(hits.begin(), hits.end(), area) != hits.end();
}

void ForgeUI::Hover(SlotCell* cell) {
    // The cell left behind regains full alpha before the new one fades. Hover(nullptr) thus ends
    // the hover.
    if (currentSlotCell && currentSlotCell != cell) currentSlotCell->SetAlpha(1);
    currentSlotCell = cell;
    if (cell) cell->SetAlpha(kDraggedAlpha);
}

void ForgeUI::OnDragging() {
    const auto hits = RaycastAtAgent();
    if (hits.empty()) {
        if (currentSwapableTag) currentSwapableTag->Focus(false);
        currentSwapableTag = nullptr;
        Hover(nullptr);
        return;
    }
    if (HitsForgeSlot(hits)) {
        if (forgeAddSlotSwapableTag) forgeAddSlotSwapableTag->Focus(true);
        return;
    }
    SwapableTag* tag = nullptr;
    // An item covers the place it lies on, so the place is reached through the cell's home tag; an
    // empty place is hit directly.
    if (auto* cell = hits.front()->GetComponent<SlotCell>()) {
        Hover(cell);
        tag = cell->swapableTag();
    } else {
        tag = hits.front()->GetComponent<SwapableTag>();
    }
    FocusSlotCell(tag);
}

void ForgeUI::FocusSlotCell(SwapableTag* tag) {
    // A locked place counts as no target: its mark isn't shown, and any mark from the previous
    // target goes out.
    if (!tag || tag->isLock()) {
        if (currentSwapableTag) currentSwapableTag->Focus(false);
        currentSwapableTag = nullptr;
        if (forgeAddSlotSwapableTag) forgeAddSlotSwapableTag->Focus(false);
        return;
    }
    // Dragging reports repeatedly over one place, so an unchanged target is left as it is.
    if (tag == currentSwapableTag) return;
    if (tag != forgeAddSlotSwapableTag && forgeAddSlotSwapableTag) forgeAddSlotSwapableTag->Focus(false);
    if (currentSwapableTag) currentSwapableTag->Focus(false);
    tag->Focus(true);
    currentSwapableTag = tag;
}

void ForgeUI::OnEndDrag(SlotCell& cell, const EquipVoPtr& item) {
    // Undoes what OnBeginDrag did to the cell before any of the returns below can end the drag.
    cell.SetRaycastTarget(true);
    cell.SetAlpha(1);
    if (dragAgentCell) dragAgentCell->gameObject()->SetActive(false);
    if (currentSwapableTag) currentSwapableTag->Focus(false);
    currentSwapableTag = nullptr;
    Hover(nullptr);

    // The agent is hidden by now but keeps its position, so the ray still tests the point of the
    // drop.
    const auto hits = RaycastAtAgent();
    // A drop on nothing needs no undoing, because the real cell never left its parent.
    if (hits.empty()) return;
    SlotCell* target = hits.front()->GetComponent<SlotCell>();
    // True for an item lying on a grid place, such as order 7; false for the item in the forge
    // slot, whose home has order -1.
    const bool targetInGrid = target && target->swapableTag() && target->swapableTag()->order >= 0;
    // Tested first, so a drop in this area reaches the slot whatever element is in front.
    if (HitsForgeSlot(hits)) {
        ForgeAddProcess(&cell, item);
        return;
    }
    // A cell from the grid trades places with another item, moves to an empty grid place, or
    // enters the forge when the tag in front has a negative order. A front element that is neither
    // leaves it at home.
    if (&cell != addSlotCell) {
        if (targetInGrid) {
            SwapSlotCell(cell, *target);
        } else if (auto* tag = hits.front()->GetComponent<SwapableTag>()) {
            if (tag->order >= 0)
                Drag2Empty(cell, *tag);
            else
                ForgeAddProcess(&cell, item);
        }
        return;
    }
    // An item taken out of the slot goes back through ForgeRemoveProcess, which puts it on the
    // first free place and not on the one under the agent.
    if (targetInGrid)
        ForgeAddProcess(&cell, item);
    else
        ForgeRemoveProcess(&cell, item);
}

}  // namespace game
