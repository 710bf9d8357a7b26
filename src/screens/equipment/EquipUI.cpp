/*
 * Builds the equipment page and keeps its hero panel, worn slots and bag grids in step with the
 * controller's lists. LoadResources fetches the templates that Init needs; Init binds the scene
 * nodes, makes the drop cells, spawns the hero model and wires the buttons. OnShow starts the idle
 * animation and the wallet subscription that OnHide ends. The item lists stay with the controller
 * and are reached through pointers; drop cells are fixed places, and slot cells are pooled objects
 * put on them. A redraw returns the old slot cells to the pool, then looks items up by order or
 * equipment type and spawns cells again.
 */
#include "screens/equipment/EquipUI.h"

#include <cmath>

#include "battle/actor/ActorController.h"
#include "combat/attr/CombatUnitVo.h"
#include "framework/assets/AssetManager.h"
#include "framework/utils/ShaderUtils.h"
#include "framework/utils/UIUtils.h"
#include "platform/core/Log.h"
#include "platform/input/Screen.h"
#include "platform/pool/ObjectPool.h"
#include "platform/tween/Tweens.h"
#include "progression/Controllers.h"
#include "progression/manager/EquipController.h"
#include "progression/equip/EquipUtils.h"
#include "progression/manager/PlayerManager.h"
#include "progression/skill/SkillController.h"
#include "progression/manager/TaskController.h"
#include "screens/common/ScreenText.h"
#include "screens/equipment/EquipFloatUI.h"
#include "screens/equipment/EquipRawTips.h"
#include "screens/equipment/PropTips.h"
#include "screens/equipment/SlotCell.h"
#include "screens/equipment/SwapableTag.h"
#include "shell/audio/AudioManager.h"
#include "shell/ui/BindingCatalog.h"
#include "shell/ui/UIManager.h"

namespace game {
namespace {
using EquipUITable = BindingTable<EquipUIComps>;

// Worn slots: one drop cell per equipment type under the worn-slot panel.
std::vector<ElementBinding> EquipUIMissing(const platform::SceneObject& root) {
    // The table check comes first and the slot count is appended to its result, because a binding
    // by path says nothing about how many tags sit below a node.
    auto missing = EquipUIComps::Missing(root);
    const platform::SceneObject* role = root.Find("Popup/Group_Top/Group_Role");
    // Uses the same lookup as Init, so the number checked here is the number of entries
    // dressEmptyCells will get. Without a Group_Role node the count is skipped rather than
    // reported as zero.
    if (role && role->GetComponentsInChildren<SwapableTag>(true).size() != 8)
        missing.push_back({"worn slots", "Popup/Group_Top/Group_Role", "8 SwapableTag"});
    return missing;
}
GAME_CATALOG_TEMPLATE(EquipUI::componentUI.path(), &EquipUIMissing);

// Distance between neighbouring cell centres, across and down. A full grid therefore spans 5 * 150
// = 750 across and 3 * 150 = 450 down, measured from centre to centre.
constexpr float kCellPitch = 150;
// 4 * 6 = 24. The same number sizes a bag grid, stands after the slash in the bag total and bounds
// the sort in BagTidy, so these stay equal when ROW or COL changes.
constexpr int kCellsPerPage = EquipUI::ROW * EquipUI::COL;



// A null button is skipped, so a node that was not bound costs its click and does not crash the
// set-up.
void OnClick(platform::Button* button, std::function<void()> action) {
    if (button) button->onClick.AddListener(std::move(action));
}

// Guards the button for 0.2 s and plays the tap sound before the action.
void OnGuardedClick(platform::Button* button, std::function<void()> action, bool sound = true) {
    // The listener owns the action, so whatever the action captures has to stay valid as long as
    // the button can be clicked. The guard is set before the action runs, so the button is already
    // held off while it works.
    OnClick(button, [button, sound, action = std::move(action)] {
        UIUtils::ButtonDelayTakeEffect(button);
        if (sound) AudioManager::Instance().PlayAudio("Click");
        action();
    });
}

// Rounds to the nearest whole percent, with halves going away from zero: 0.256 gives 25.6 and then
// "26%", and 0.125 gives 12.5 and then "13%".
std::string Percent(float fraction) { return std::to_string(std::lround(fraction * 100)) + "%"; }
}  // namespace

// Maps each node path to the field that receives it. A new field stays null until it has a row
// here, and a node renamed or moved in the scene needs its path changed here too. Node names need
// not match the meaning of the field: txtHealth sits under "AttackDamage (1)".
const EquipUITable& EquipUIComps::Table() {
    constexpr const char* top = "Popup/Group_Top";
    constexpr const char* stats = "Popup/Group_Top/Stats";
    constexpr const char* store = "Popup/Group_Top/StorePopup/StoreBottom";
    constexpr const char* bottom = "Popup/Group_Bottom";
    // Joins parent and child with one slash, so at(stats, "Text_Lv") gives
    // "Popup/Group_Top/Stats/Text_Lv". Neither part may bring its own slash at the joint.
    auto at = [](const char* parent, const char* child) { return std::string(parent) + "/" + child; };
    // Built on the first call and kept for the life of the program, which is why a reference to it
    // can be returned.
    static const EquipUITable table{
        EquipUITable::Bind("BackGlow", "Popup/BackGlow", &EquipUIComps::BackGlow),
        EquipUITable::Bind("DragLayer", "Popup/DragLayer", &EquipUIComps::DragLayer),
        EquipUITable::Bind("Tab0", "Popup/Tabs/Tab0", &EquipUIComps::Tab0),
        EquipUITable::Bind("tabEquip", "Popup/Tabs/Tab0/tabEquip", &EquipUIComps::tabEquip),
        EquipUITable::Bind("Tab_Focus0", "Popup/Tabs/Tab0/tabEquip/Tab_Focus0", &EquipUIComps::Tab_Focus0),
        EquipUITable::Bind("Tab1", "Popup/Tabs/Tab1", &EquipUIComps::Tab1),
        EquipUITable::Bind("tabProp", "Popup/Tabs/Tab1/tabProp", &EquipUIComps::tabProp),
        EquipUITable::Bind("Tab_Focus1", "Popup/Tabs/Tab1/tabProp/Tab_Focus1", &EquipUIComps::Tab_Focus1),
        EquipUITable::Bind("Text_Name", at(stats, "Text_Name"), &EquipUIComps::Text_Name),
        EquipUITable::Bind("Text_Lv", at(stats, "Text_Lv"), &EquipUIComps::Text_Lv),
        EquipUITable::Bind("Exp_Bar", at(stats, "Exp_Bar"), &EquipUIComps::Exp_Bar),
        EquipUITable::Bind("Text_Exp", at(stats, "Exp_Bar/Text_Exp"), &EquipUIComps::Text_Exp),
        EquipUITable::Bind("btnDetail", at(stats, "btnDetail"), &EquipUIComps::btnDetail),
        EquipUITable::Bind("btnSkill", at(stats, "btnSkill"), &EquipUIComps::btnSkill),
        EquipUITable::Bind("txtHealth", at(stats, "AttrStats0/AttackDamage (1)/txtHealth"), &EquipUIComps::txtHealth),
        EquipUITable::Bind("txtAttack", at(stats, "AttrStats0/AttackDamage/txtAttack"), &EquipUIComps::txtAttack),
        EquipUITable::Bind("txtDefense", at(stats, "AttrStats0/Defense/txtDefense"), &EquipUIComps::txtDefense),
        EquipUITable::Bind("txtCriticalRate", at(stats, "AttrStats1/AttackDamage (2)/txtCriticalRate"),
                           &EquipUIComps::txtCriticalRate),
        EquipUITable::Bind("txtCriticalDamageRate", at(stats, "AttrStats1/AttackDamage (3)/txtCriticalDamageRate"),
                           &EquipUIComps::txtCriticalDamageRate),
        EquipUITable::Bind("txtDodge", at(stats, "AttrStats1/AttackDamage (4)/txtDodge"), &EquipUIComps::txtDodge),
        EquipUITable::Bind("txtCounter", at(stats, "AttrStats1/AttackDamage (5)/txtCounter"), &EquipUIComps::txtCounter),
        EquipUITable::Bind("Group_Role", at(top, "Group_Role"), &EquipUIComps::Group_Role),
        EquipUITable::Bind("Character", at(top, "Group_Role/Character"), &EquipUIComps::Character),
        EquipUITable::Bind("StorePopup", at(top, "StorePopup"), &EquipUIComps::StorePopup),
        EquipUITable::Bind("Line", at(top, "StorePopup/Line"), &EquipUIComps::Line),
        EquipUITable::Bind("StoreContent", at(top, "StorePopup/StoreContent"), &EquipUIComps::StoreContent),
        EquipUITable::Bind("DecomposeMask", at(top, "DecomposeMask"), &EquipUIComps::DecomposeMask),
        EquipUITable::Bind("StoreTotal", at(store, "StoreTotal"), &EquipUIComps::StoreTotal),
        EquipUITable::Bind("btnAdd", at(store, "btnAdd"), &EquipUIComps::btnAdd),
        EquipUITable::Bind("btnPrev", at(store, "btnPrev"), &EquipUIComps::btnPrev),
        EquipUITable::Bind("btnNext", at(store, "btnNext"), &EquipUIComps::btnNext),
        EquipUITable::Bind("btnStoreTidy", at(store, "btnStoreTidy"), &EquipUIComps::btnStoreTidy),
        EquipUITable::Bind("Pages", at(store, "Pages"), &EquipUIComps::Pages),
        EquipUITable::Bind("page0", at(store, "Pages/page0"), &EquipUIComps::page0),
        EquipUITable::Bind("page1", at(store, "Pages/page1"), &EquipUIComps::page1),
        EquipUITable::Bind("page2", at(store, "Pages/page2"), &EquipUIComps::page2),
        EquipUITable::Bind("page3", at(store, "Pages/page3"), &EquipUIComps::page3),
        EquipUITable::Bind("page4", at(store, "Pages/page4"), &EquipUIComps::page4),
        EquipUITable::Bind("ScrollArea", at(bottom, "ScrollArea"), &EquipUIComps::ScrollArea),
        EquipUITable::Bind("Content", at(bottom, "ScrollArea/Content"), &EquipUIComps::Content),
        EquipUITable::Bind("Content1", at(bottom, "ScrollArea/Content1"), &EquipUIComps::Content1),
        EquipUITable::Bind("Bottom_Menu", at(bottom, "Bottom_Menu"), &EquipUIComps::Bottom_Menu),
        EquipUITable::Bind("btnStore", at(bottom, "Bottom_Menu/btnStore"), &EquipUIComps::btnStore),
        EquipUITable::Bind("Text_Store", at(bottom, "Bottom_Menu/btnStore/Text_Store"), &EquipUIComps::Text_Store),
        EquipUITable::Bind("BagTotal", at(bottom, "Bottom_Menu/BagTotal"), &EquipUIComps::BagTotal),
        EquipUITable::Bind("btnDecompose", at(bottom, "Bottom_Menu/btnDecompose"), &EquipUIComps::btnDecompose),
        EquipUITable::Bind("btnTidy", at(bottom, "Bottom_Menu/btnTidy"), &EquipUIComps::btnTidy),
        EquipUITable::Bind("Bottom_Menu2", at(bottom, "Bottom_Menu2"), &EquipUIComps::Bottom_Menu2),
        EquipUITable::Bind("CheckAll", at(bottom, "Bottom_Menu2/CheckAll"), &EquipUIComps::CheckAll),
        EquipUITable::Bind("Worth", at(bottom, "Bottom_Menu2/Worth"), &EquipUIComps::Worth),
        EquipUITable::Bind("btnDecomposeCancel", at(bottom, "Bottom_Menu2/btnDecomposeCancel"),
                           &EquipUIComps::btnDecomposeCancel),
        EquipUITable::Bind("btnDecomposeOk", at(bottom, "Bottom_Menu2/btnDecomposeOk"), &EquipUIComps::btnDecomposeOk),
    };
    return table;
}

// Loading and set-up --------------------------------------------------------------------------

platform::Task<void> EquipUI::LoadResources() {
    // Each load is awaited before the next begins, and Init must not run until the whole task is
    // done, since it spawns from the three templates stored here.
    auto& assets = AssetManager::Instance();
    slotTemplate = co_await assets.GetTemplate(SlotCellComps::kTemplatePath);
    emptySlotTemplate = co_await assets.GetTemplate(SwapableTag::kTemplatePath);
    auto& screens = UIManager::Instance();
    co_await screens.WarmUp<EquipFloatUI>(false);
    co_await screens.WarmUp<EquipRawTips>(false);
    co_await screens.WarmUp<PropTips>(false);
    // The player data must be loaded by now, because the hero's path comes from its id: id 3 gives
    // "Prefabs/Character/Hero/3/3".
    const std::string id = std::to_string(PlayerManager::Instance().PlayerVo->Id);
    unitCtrlTemplate = co_await assets.GetTemplate("Prefabs/Character/Hero/" + id + "/" + id);
}

// Runs in a fixed order: the bindings come first because every later step reads comps, the list
// pointers come before anything can draw, and InitStore comes before UpdateStorePrevNextStatus.
// The controller must already exist, as it is used without a check.
void EquipUI::Init() {
    comps = std::make_unique<EquipUIComps>();
    comps->Init(transform());
    isPlayPopAudio = false;
    isPlayCloseAudio = false;
    fadeEnabled = false;
    useAnchorPresetsStretchAll = true;
    auto controller = GetController<EquipController>();
    equipController = controller;
    // These are addresses of the controller's own lists, not copies. A change made by the
    // controller is visible here at once, but the cells on screen follow only when they are moved
    // or redrawn.
    _dressEquips = &controller->DressEquips();
    _bagEquips = &controller->BagEquips();
    _storeEquips = &controller->_storeEquips;
    _bagProps = &controller->_bagProps;
    _storeProps = &controller->_storeProps;
    ScreenText::SetShown(comps->StorePopup, false);

    tabContents = {comps->Content, comps->Content1};
    tabTexts = {comps->tabEquip, comps->tabProp};
    tabFocusList = {comps->Tab_Focus0, comps->Tab_Focus1};
    // Worn slots are taken from the scene as they stand, each with its own slotWhere, while the
    // bag's drop cells are created from a template in the next step.
    if (comps->Group_Role) dressEmptyCells = comps->Group_Role->gameObject()->GetComponentsInChildren<SwapableTag>(true);
    emptyCells = MakeDropCells(comps->Content, "empty", false);
    InitStore();
    SpawnAvatar();
    WireButtons();
    UpdateStorePrevNextStatus();
    AdjustLayoutPos();

    // One spare cell is kept in the drag layer for the whole life of the screen. It has no home
    // drop cell and stays inactive until it is needed.
    if (slotTemplate && comps->DragLayer) {
        auto* copy = platform::ObjectPool::Spawn(slotTemplate, comps->DragLayer->gameObject(), false);
        dragAgentCell = copy->GetComponent<SlotCell>();
        dragAgentCell->Config(nullptr);
        // With raycasts on, this cell would lie under the pointer and hide the drop cells below it
        // from hit tests.
        dragAgentCell->SetRaycastTarget(false);
        copy->SetActive(false);
    }
    // The prop tip's moves are this screen's, through the controller.
    PropTips::routes().PutIn = [weak = equipController](SlotCell* cell, PropVoPtr stack) {
        // The route captures a weak pointer to the controller and nothing of this screen, so it
        // neither keeps the controller alive nor depends on the screen. Once the controller is
        // gone the call does nothing, and a null cell is passed on as a null object.
        if (auto alive = weak.lock()) alive->PutInProcess(cell ? cell->gameObject() : nullptr, stack);
    };
    PropTips::routes().TakeOut = [weak = equipController](SlotCell* cell, PropVoPtr stack) {
        if (auto alive = weak.lock()) alive->TakeOutProcess(cell ? cell->gameObject() : nullptr, stack);
    };
}

// Creates one page of empty drop cells under content, row by row from the top left. Without
// content or template the result is empty, and the redraw loops that walk it then place nothing.
std::vector<SwapableTag*> EquipUI::MakeDropCells(platform::RectTransform* content, const std::string& prefix,
                                                 bool isStoreSlot) {
    std::vector<SwapableTag*> cells;
    if (!content || !emptySlotTemplate) return cells;
    for (int i = 0; i < kCellsPerPage; ++i) {
        auto* object = emptySlotTemplate->Instantiate(content->gameObject());
        object->SetName(prefix + std::to_string(i));
        // Centres the grid on the parent's anchor. i / COL is an integer division that gives the
        // row, while the 2.f keeps the half cells. For i = 8 the column is 2 and the row 1, so x =
        // (2 - 2.5) * 150 = -75 and y = (1.5 - 1) * 150 = 75.
        if (auto* rect = object->GetComponent<platform::RectTransform>())
            rect->anchoredPosition = {(i % COL - (COL - 1) / 2.f) * kCellPitch, ((ROW - 1) / 2.f - i / COL) * kCellPitch};
        auto* tag = object->GetComponent<SwapableTag>();
        // The order equals the index in the returned vector. ConfigBagEquips and ConfigBagProps
        // count on this when they use an item's order to pick its drop cell.
        tag->order = i;
        tag->isStoreSlot = isStoreSlot;
        tag->Focus(false);
        cells.push_back(tag);
    }
    return cells;
}

// Puts the hero model into the panel but leaves it inactive; the delayed call in OnShow switches
// it on. Without the template or the Character node, avatarObject stays null and the page works
// without a model.
void EquipUI::SpawnAvatar() {
    if (!unitCtrlTemplate || !comps->Character) return;
    avatarObject = platform::ObjectPool::Spawn(unitCtrlTemplate, comps->Character->gameObject(), false);
    const int uiLayer = platform::Layers::NameToLayer("UI");
    // Held in a std::function captured by reference so that it can call itself. The whole tree has
    // to be walked, because setting the layer on the root alone would leave the child meshes on
    // their old layers.
    std::function<void(platform::SceneObject*)> setLayer = [&](platform::SceneObject* object) {
        object->SetLayer(uiLayer);
        for (const auto& child : object->Children()) setLayer(child.get());
    };
    setLayer(avatarObject);
    avatarObject->localPosition = {0, -350, -400};
    avatarObject->localEulerAngles = {0, 180, 0};
    avatarObject->localScale = {400, 400, 400};
    ShaderUtils::FixShaders<platform::Component>(avatarObject);
    // May be null when the prefab has no ActorController, so OnShow and OnHide test it before they
    // use it.
    _avatar = avatarObject->GetComponent<ActorController>();
    avatarObject->SetActive(false);
}

// Connects each button to its action. The listeners capture this as a plain pointer and are added
// without removing earlier ones, so a second call on the same buttons would run every action
// twice.
void EquipUI::WireButtons() {
    OnGuardedClick(comps->btnTidy, [this] { BagTidy(); });
    for (int tab : {TabEquip, TabProp}) {
        platform::Button* button = tab == TabEquip ? comps->Tab0 : comps->Tab1;
        // button and tab are captured by value because both are loop variables that are gone by
        // the time of the click.
        OnClick(button, [this, button, tab] {
            AudioManager::Instance().PlayAudio("Click");
            UIUtils::ButtonDelayTakeEffect(button);
            SetTab(tab);
        });
    }
    OnGuardedClick(comps->btnDetail, [this] { Controller()->ShowRoleAttrsUI(); });
    OnGuardedClick(comps->btnSkill, [] { GetController<SkillController>()->ShowSkillUI(); });
    OnGuardedClick(comps->btnStore, [this] { IsStoreShowing() ? HideStore() : ShowStore(); });
    OnGuardedClick(comps->btnStoreTidy, [this] { StoreTidy(); });
    // Reads currentStorePage when it is called, not when it is wired, so it redraws the page that
    // is open at that moment.
    auto redraw = [this] { ConfigStoreEquipsAndProps(currentStorePage); };
    OnGuardedClick(comps->btnAdd, [this, redraw] { AlertUnlockStoreRow(redraw); }, false);
    // Pages run from 0 to StorePageCount - 1 = 4. At either end the click is still guarded, but
    // the page does not change.
    OnGuardedClick(comps->btnPrev, [this] { if (currentStorePage > 0) OnPageChange(currentStorePage - 1); }, false);
    OnGuardedClick(comps->btnNext, [this] {
        if (currentStorePage < StorePageCount - 1) OnPageChange(currentStorePage + 1);
    }, false);
    OnGuardedClick(comps->btnDecompose, [this] { RefreshDecomposeUI(true); });
    OnGuardedClick(comps->btnDecomposeCancel, [this] { RefreshDecomposeUI(false); });
    OnGuardedClick(comps->btnDecomposeOk, [this] { Decompose(); });
    if (comps->CheckAll) comps->CheckAll->onValueChanged.AddListener([this](bool on) { CheckAll(on); });
}

void EquipUI::AdjustLayoutPos() {
    // Both sides are cast to float, since an integer division would give 0 for every portrait
    // screen.
    const float aspect = static_cast<float>(platform::Screen::Current().width) / static_cast<float>(platform::Screen::Current().height);
    // A 1080 x 2400 screen has 0.45 and counts as tall, 1080 x 1920 has 0.5625 and does not;
    // exactly 0.5, such as 1080 x 2160, is tall as well.
    const bool tall = aspect <= 0.5f;
    UIUtils::SetAnchoredPositionY(comps->Bottom_Menu, tall ? -1000.f : -860.f);
    UIUtils::SetAnchoredPositionY(comps->Bottom_Menu2, tall ? -1000.f : -860.f);
    UIUtils::SetAnchoredPositionY(comps->ScrollArea, tall ? -100.f : -5.f);
    UIUtils::SetAnchoredPositionY(comps->Group_Role, 450.f);
    UIUtils::SetAnchoredPositionY(comps->StoreContent, tall ? 310.f : 250.f);
    // On other screens the line keeps the position it has in the scene, so there is no second
    // value here.
    if (tall) UIUtils::SetAnchoredPositionY(comps->Line, 180.f);
}

// Showing and hiding --------------------------------------------------------------------------

void EquipUI::OnShow() {
    // Props may have changed while the page was closed. The flag makes the next switch to the prop
    // tab redraw them, so showing the page costs no prop redraw by itself.
    propsDirty = true;
    // The screen can be destroyed within the 0.2 s, so the weak pointer is tested before any
    // member is read through this. The position is set again here because the model is reused from
    // one showing to the next.
    platform::Tweens::DelayedCall(0.2f, [self = std::weak_ptr<BaseUI>(shared_from_this()), this] {
        if (self.expired() || !avatarObject) return;
        avatarObject->localPosition = {0, -350, -400};
        avatarObject->SetActive(true);
        if (_avatar) _avatar->StartupAutoSwitchIdle(20);
    }, true);
    RefreshDecomposeUI(false);
    SetTab(TabEquip);
    SetRoleInfo();
    // Showing the page twice without hiding it in between must not subscribe twice, or each wallet
    // change would be handled twice.
    if (!walletSubscription_.IsHeld()) {
        const auto& player = PlayerManager::Instance().PlayerVo;
        walletSubscription_ =
            Subscribe(player->OnWalletUpdated, [this](WalletType type) { OnWalletUpdated(type); }, player);
    }
}

// Undoes what OnShow started, and saves the player. The subscription is dropped, so wallet changes
// while the page is hidden are not drawn; the next OnShow reads name, level and experience afresh.
void EquipUI::OnHide() {
    PlayerManager::Instance().SavePlayerVo(true);
    if (_avatar) _avatar->StopAutoSwitchIdle();
    walletSubscription_.Reset();
}

// Takes the controller's lists by reference and keeps their addresses, so they must outlive their
// use here. Each pointer is set before the redraw that reads it. Bag equipment and worn slots are
// redrawn at once; for the warehouse and the props only the pointers and the row count are stored.
void EquipUI::RefreshUI(EquipList& bagEquips, EquipList& dressEquips, EquipList& storeEquips, PropList& bagProps,
                        PropList& storeProps, int unlockStoreRow) {
    _bagEquips = &bagEquips;
    ConfigBagEquips();
    RefreshBagTotal();
    _dressEquips = &dressEquips;
    ConfigDressEquips();
    RefreshAttrs();
    _storeEquips = &storeEquips;
    _bagProps = &bagProps;
    _storeProps = &storeProps;
    _unlockStoreRow = unlockStoreRow;
}

// Hero panel ----------------------------------------------------------------------------------

void EquipUI::OnWalletUpdated(WalletType type) {
    // Experience touches only its own text and bar, whereas a new level also changes the hero's
    // stats and so needs RefreshAttrs. Other wallet types are ignored.
    if (type == WalletType::Exp) SetExp();
    if (type == WalletType::Lv) {
        SetLv();
        RefreshAttrs();
    }
}

void EquipUI::SetRoleInfo() {
    ScreenText::SetText(comps->Text_Name, PlayerManager::Instance().PlayerVo->RoleVo->Name);
    SetLv();
    SetExp();
}

void EquipUI::SetLv() {
    const auto& player = *PlayerManager::Instance().PlayerVo;
    // The label reads "Level:", and at the level cap a red note is added that says the level is at
    // its maximum for now.
    ScreenText::SetText(comps->Text_Lv, "等级：" + std::to_string(player.Lv()) +
                                (player.CheckLvMax() ? " <color=red>(暂时满级)</color>" : ""));
}

// Shows current and required experience, such as "30/120". At the level cap the required part
// becomes "--".
void EquipUI::SetExp() {
    auto& player = *PlayerManager::Instance().PlayerVo;
    const int max = player.CurrentExpMax();
    ScreenText::SetText(comps->Text_Exp,
            std::to_string(player.CurrentExp()) + "/" + (player.CheckLvMax() ? "--" : std::to_string(max)));
    // The cast makes this a fraction: 30 of 120 gives 0.25. A maximum of 0 would divide by zero,
    // so the bar is then left as it was.
    if (comps->Exp_Bar && max > 0) comps->Exp_Bar->SetValue(static_cast<float>(player.CurrentExp()) / max);
}

void EquipUI::RefreshAttrs() {
    auto& players = PlayerManager::Instance();
    // The combat values must be recalculated before GetPlayer is read, otherwise the panel would
    // show the stats from before the last change of equipment or level.
    players.UpdateCombatUnitVo(*players.PlayerVo->RoleVo);
    auto hero = players.GetPlayer();
    if (!hero) return;
    ScreenText::SetText(comps->txtHealth, std::to_string(hero->MaxHealth()));
    ScreenText::SetText(comps->txtAttack, std::to_string(hero->Attack()));
    ScreenText::SetText(comps->txtDefense, std::to_string(hero->Defense()));
    // The last four stats are stored as fractions and go through Percent; the three above are
    // printed as they are.
    ScreenText::SetText(comps->txtCriticalRate, Percent(hero->CriticalRate()));
    ScreenText::SetText(comps->txtCriticalDamageRate, Percent(hero->CriticalDamageRate()));
    ScreenText::SetText(comps->txtDodge, Percent(hero->Dodge()));
    ScreenText::SetText(comps->txtCounter, Percent(hero->Counter()));
}

// Tabs and bag grids --------------------------------------------------------------------------

void EquipUI::SetTab(int tab) {
    // Choosing the open tab again does nothing, so it does not redraw the props even when
    // propsDirty is set.
    if (tab == currentTab) return;
    currentTab = tab;
    for (int i = 0; i < 2; ++i) {
        ScreenText::SetShown(tabContents[i], i == tab);
        ScreenText::SetShown(tabFocusList[i], i == tab);
        if (tabTexts[i]) tabTexts[i]->color = i == tab ? platform::Color{1, 1, 1, 1} : unactiveColor;
    }
    // currentTab is already updated at this point, which matters because IsPropTab and
    // RefreshBagTotal both read it.
    if (IsPropTab()) SwitchPropTab();
    // Decomposition works on bag equipment, so its button is disabled while the props are shown.
    if (comps->btnDecompose) comps->btnDecompose->interactable = !IsPropTab();
    RefreshBagTotal();
}

void EquipUI::SwitchPropTab() {
    // The prop grid's 24 drop cells are made on the first visit to the tab and then kept. This has
    // to happen before ConfigBagProps, which walks emptyPropCells.
    if (!hasInitPropSlot) {
        emptyPropCells = MakeDropCells(comps->Content1, "empty", false);
        hasInitPropSlot = true;
    }
    if (propsDirty) {
        // Cleared before the redraw, so switching back and forth while the page stays open redraws
        // the props once at most per showing.
        propsDirty = false;
        ConfigBagProps();
        RefreshBagTotal();
    }
}

void EquipUI::RefreshBagTotal() {
    // Counts list entries, not drawn cells, for the tab that is open: five props give "5/24".
    const size_t count = IsPropTab() ? _bagProps->size() : _bagEquips->size();
    ScreenText::SetText(comps->BagTotal, std::to_string(count) + "/" + std::to_string(kCellsPerPage));
}

// Takes a slot cell from the pool and places it at the centre of its home drop cell. Callers check
// slotTemplate first. Adding the cell to a list is left to them, and a cell in no list would be
// missed by CleanupCells.
SlotCell* EquipUI::SpawnCell(SwapableTag* home, const std::string& name) {
    auto* object = platform::ObjectPool::Spawn(slotTemplate, home->gameObject(), false);
    object->SetName(name);
    object->localPosition = {};
    auto* cell = object->GetComponent<SlotCell>();
    cell->Config(home->gameObject());
    return cell;
}

// Redraws the whole equipment bag. Cells are given back before new ones are taken, so the pool can
// reuse them, and a missing template leaves the grid empty.
void EquipUI::ConfigBagEquips() {
    CleanupCells(bagSlotCells);
    if (!slotTemplate) return;
    for (int order = 0; order < static_cast<int>(emptyCells.size()); ++order) {
        // Walks the places and asks for the item of each, rather than walking the items. Gaps stay
        // empty, and an item whose order lies outside the grid is not drawn.
        auto item = EquipUtils::GetEquipVo(*_bagEquips, order);
        if (!item) continue;
        SlotCell* cell = SpawnCell(emptyCells[order], "SlotCell" + std::to_string(order));
        AddSlotListener(cell, item);
        FillSlotCell(cell, *item);
        bagSlotCells.push_back(cell);
        // Greys out equipment that CheckDress says cannot be worn; the item still gets its cell
        // and its listeners.
        cell->Disabled(!EquipUtils::CheckDress(*item->configData));
    }
    // A difference means that some item got no cell. Two items with order 3, for example, make a
    // list of 2 but only one cell. The mismatch is logged and the lists are left unchanged.
    if (_bagEquips->size() != bagSlotCells.size())
        GAME_LOG_ERROR("背包装备order数据可能有重复，_bagEquips.Count：" + std::to_string(_bagEquips->size()) +
                       " bagSlotCells.Count: " + std::to_string(bagSlotCells.size()));
}

// Works like ConfigBagEquips but for prop stacks, without the wearable test and the count check.
// Before the prop tab is first opened emptyPropCells is empty, so nothing is drawn.
void EquipUI::ConfigBagProps() {
    CleanupCells(bagPropSlotCells);
    if (!slotTemplate) return;
    for (int order = 0; order < static_cast<int>(emptyPropCells.size()); ++order) {
        auto stack = EquipUtils::GetPropVo(*_bagProps, order);
        if (!stack) continue;
        SlotCell* cell = SpawnCell(emptyPropCells[order], "SlotCell" + std::to_string(order));
        AddPropSlotListener(cell, stack);
        FillPropSlotCell(cell, *stack);
        bagPropSlotCells.push_back(cell);
    }
}

// Worn items are placed by equipment type instead of order. A slot without a matching item stays
// empty, and the number in the cell's name is the slot's index.
void EquipUI::ConfigDressEquips() {
    CleanupCells(dressSlotCells);
    if (!slotTemplate) return;
    for (size_t i = 0; i < dressEmptyCells.size(); ++i) {
        SwapableTag* slot = dressEmptyCells[i];
        // Takes the first item of the slot's type, so a second one of the same type in the list
        // would not be drawn.
        auto worn = std::find_if(_dressEquips->begin(), _dressEquips->end(), [slot](const EquipVoPtr& item) {
            return item->configData->Type == slot->slotWhere;
        });
        if (worn == _dressEquips->end()) continue;
        SlotCell* cell = SpawnCell(slot, "SlotCell" + std::to_string(i));
        AddSlotListener(cell, *worn);
        FillSlotCell(cell, **worn);
        dressSlotCells.push_back(cell);
    }
}

// Resets everything a use of the cell may have changed before it goes back to the pool, because
// SpawnCell does not reset these things itself. A new visual state added to SlotCell needs its
// reset here.
void EquipUI::CleanupSlotCell(SlotCell* cell) {
    cell->Selected(false);
    // Frame and icon are emptied so that a reused cell does not show the former item until its new
    // sprites are set.
    if (cell->colorFrame()) cell->colorFrame()->sprite = nullptr;
    if (cell->comps() && cell->comps()->Item) cell->comps()->Item->sprite = nullptr;
    // Listeners left on the handle would pile up with each reuse and act on the former item when
    // the cell is dragged.
    if (auto* handle = cell->dragHandle()) {
        handle->onBeginDrag.RemoveAllListeners();
        handle->onDragging.RemoveAllListeners();
        handle->onEndDrag.RemoveAllListeners();
    }
    cell->Locked(false);
    cell->Disabled(false);
    cell->SetAlpha(1);
    cell->SetRaycastTarget(true);
    platform::ObjectPool::Despawn(cell->gameObject());
}

// The list must be emptied as well: its pointers now lead to pooled cells that may soon show
// something else.
void EquipUI::CleanupCells(std::vector<SlotCell*>& cells) {
    for (SlotCell* cell : cells) CleanupSlotCell(cell);
    cells.clear();
}

// Draws an equipment item. The count text is blanked because the same pooled cells also serve prop
// stacks.
void EquipUI::FillSlotCell(SlotCell* cell, const EquipVo& item) {
    const Equip& row = *item.configData;
    ScreenText::SetText(cell->comps()->Item_Lv, "Lv." + std::to_string(item.intensifyLv));
    ScreenText::SetText(cell->comps()->Item_Count, "");
    ScreenText::FillFrame(cell->colorFrame(), row.Color);
    UIUtils::FillSpriteAsync(cell->comps()->Item, EquipUtils::BuildEquipIconUrl(row));
    cell->UpdateStars(item.PassiveSkillLv);
    // Stars appear only for colours above 1, whatever level UpdateStars was given.
    ScreenText::SetShown(cell->comps()->Stars, row.Color > 1);
    cell->Locked(item.locked);
}

// Draws a prop stack, with the level blanked and the stars hidden. The lock is not set here; the
// cell relies on CleanupSlotCell having cleared it.
void EquipUI::FillPropSlotCell(SlotCell* cell, const PropVo& stack) {
    ScreenText::SetText(cell->comps()->Item_Lv, "");
    ScreenText::SetText(cell->comps()->Item_Count, std::to_string(stack.count));
    ScreenText::FillFrame(cell->colorFrame(), stack.configData->Color);
    UIUtils::FillSpriteAsync(cell->comps()->Item, stack.configData->Icon);
    ScreenText::SetShown(cell->comps()->Stars, false);
}

// Sorts and redraws only the list of the open tab, then saves the bag and reports the tidy to the
// task controller. The other tab keeps its order.
void EquipUI::BagTidy() {
    if (IsPropTab()) {
        // The sort has to come before the redraw, since a cell's place is taken from the item's
        // order.
        EquipController::Sort(*_bagProps, 0, kCellsPerPage);
        ConfigBagProps();
    } else {
        EquipController::Sort(*_bagEquips, 0, kCellsPerPage);
        ConfigBagEquips();
    }
    RefreshBagTotal();
    // Saved after the sort, so that the new arrangement is the one stored.
    Controller()->SaveBag();
    GetController<TaskController>()->PerformTask(9);
}

}  // namespace game
