/*
 * Runs the unit list of one stage: it shows the units as a scrolling column of cells, lets the
 * player claim loot and starts a fight. LoadResources has to finish before Init, which measures
 * the cell template; SetData then stores the mode, stage and units and rebuilds the cells through
 * Config. The mode flag decides which records and loot ids are read, so it is set before anything
 * is drawn. Taps and the fight button both end in OnFight, which works on the focused unit.
 * Progress lives in the player manager, and claims are written back there.
 */
#include "screens/stage/StageUnitUI.h"

#include <algorithm>
#include <string>

#include "config/ConfigManager.h"
#include "config/Consts.h"
#include "config/ResConsts.h"
#include "framework/assets/AssetManager.h"
#include "framework/core/Injector.h"
#include "framework/core/Port.h"
#include "framework/utils/UIUtils.h"
#include "platform/core/Log.h"
#include "platform/input/Screen.h"
#include "platform/pool/ObjectPool.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "progression/manager/PlayerManager.h"
#include "progression/stage/StageController.h"
#include "screens/rewards/LootAlert.h"
#include "screens/stage/Shown.h"
#include "shell/analytics/AnalyticsAgent.h"
#include "shell/audio/AudioManager.h"
#include "shell/home/MainController.h"
#include "shell/home/MainUI.h"
#include "shell/ui/BindingCatalog.h"
#include "shell/widgets/Toast.h"

namespace game {
namespace {
using StageUnitUITable = BindingTable<StageUnitUIComps>;
using StageUnitCellTable = BindingTable<StageUnitCellComps>;

// Anchored heights of the two bottom buttons. A screen whose width divided by height falls below
// kTallAspect gets the higher position.
constexpr float kTallButtonsY = 600;
constexpr float kButtonsY = 500;
constexpr float kTallAspect = 0.5f;
constexpr float kScrollSeconds = 0.5f;
// Indexes 0 to 3 leave the list at its top; scrolling starts with index 4.
constexpr size_t kUnscrolledCells = 3;

GAME_CATALOG_TEMPLATE(StageUnitUI::componentUI.path(), &StageUnitUIComps::Missing);
GAME_CATALOG_TEMPLATE(StageUnitCellComps::kTemplatePath, &StageUnitCellComps::Missing);
// Nothing else here assigns stageCtrl, and OnFight uses it without a null test, so the injection
// must have happened before a fight can start.
GAME_INJECT_FIELDS(StageUnitUI, {Inject(&StageUnitUI::stageCtrl)});

// Dereferences the current player record directly, so it may be called only while the manager
// holds one.
PlayerVo& Record() { return *PlayerManager::Instance().PlayerVo; }

void Click() { AudioManager::Instance().PlayAudio("Click", false, 1); }

// May return null, so callers test the hall before they touch its stats bar.
std::shared_ptr<MainController> Hall() {
    return Port<Injector>::Get().GetInstance<MainController>();
}
}  // namespace

// Built once on first use and shared by every instance. Each row ties a name and a child path to
// the member that receives the component, so the paths must follow the hierarchy of the screen's
// template.
const StageUnitUITable& StageUnitUIComps::Table() {
    using C = StageUnitUIComps;
    static const StageUnitUITable table{
        StageUnitUITable::Bind("ScrollView", "Stage_Select_Type2/ScrollView", &C::ScrollView),
        StageUnitUITable::Bind("Content", "Stage_Select_Type2/ScrollView/Viewport/Content", &C::Content),
        StageUnitUITable::Bind("Button_Fight", "Button_Fight", &C::Button_Fight),
        StageUnitUITable::Bind("Button_Back", "Button_Back", &C::Button_Back),
        StageUnitUITable::Bind("HardMode", "HardMode", &C::HardMode),
    };
    return table;
}

// Same scheme for one cell. The paths start at the cell's own root, which lets every spawned copy
// bind through this one table.
const StageUnitCellTable& StageUnitCellComps::Table() {
    using C = StageUnitCellComps;
    static const StageUnitCellTable table{
        StageUnitCellTable::Bind("Path_Left", "Path/Path_Left", &C::Path_Left),
        StageUnitCellTable::Bind("Path_Right", "Path/Path_Right", &C::Path_Right),
        StageUnitCellTable::Bind("Path_Top", "Path/Path_Top", &C::Path_Top),
        StageUnitCellTable::Bind("Path_Bottom", "Path/Path_Bottom", &C::Path_Bottom),
        StageUnitCellTable::Bind("UnitLeft", "Stage/UnitLeft", &C::UnitLeft),
        StageUnitCellTable::Bind("IconLeft", "Stage/UnitLeft/IconLeft", &C::IconLeft),
        StageUnitCellTable::Bind("txtLeftBonus", "Stage/UnitLeft/txtLeftBonus", &C::txtLeftBonus),
        StageUnitCellTable::Bind("UnitActive", "Stage/UnitActive", &C::UnitActive),
        StageUnitCellTable::Bind("Focus", "Stage/UnitActive/Focus", &C::Focus),
        StageUnitCellTable::Bind("Boss", "Stage/UnitActive/Boss", &C::Boss),
        StageUnitCellTable::Bind("TextUnit", "Stage/UnitActive/TextUnit", &C::TextUnit),
        StageUnitCellTable::Bind("Star", "Stage/UnitActive/Star", &C::Star),
        StageUnitCellTable::Bind("UnitRight", "Stage/UnitRight", &C::UnitRight),
        StageUnitCellTable::Bind("IconRight", "Stage/UnitRight/IconRight", &C::IconRight),
        StageUnitCellTable::Bind("txtRightBonus", "Stage/UnitRight/txtRightBonus", &C::txtRightBonus),
    };
    return table;
}

// Lifecycle -------------------------------------------------------------------------------------

platform::Task<void> StageUnitUI::LoadResources() {
    cellTemplate_ = co_await AssetManager::Instance().GetTemplate(ResConsts::StageUnitCellUrl);
    co_await guide.LoadResources();
}

void StageUnitUI::Init() {
    comps = std::make_unique<StageUnitUIComps>();
    comps->Init(transform());
    fadeEnabled = false;
    useAnchorPresetsStretchAll = true;
    // The listeners capture this and read comps at the time of the click, so both must outlive the
    // buttons' callbacks.
    comps->Button_Back->onClick.AddListener([this] {
        UIUtils::ButtonDelayTakeEffect(comps->Button_Back);
        CloseSelf();
    });
    comps->Button_Fight->onClick.AddListener([this] {
        Click();
        UIUtils::ButtonDelayTakeEffect(comps->Button_Fight);
        // No unit is focused until Config has run on a non-empty list. This test keeps OnFight
        // from dereferencing a null unit.
        if (currentStageUnit)
            OnFight();
        else
            Toast::Show("请选择可挑战的关卡~");
    });
    // The height comes from the template, before any cell exists. Without a template or layout
    // element it is 0, and scroll targets then ignore the index.
    const auto layout = cellTemplate_ ? cellTemplate_->GetComponent<platform::LayoutElement>() : nullptr;
    unitCellHeight = layout ? layout->preferredHeight : 0;
    if (auto* list = comps->Content->gameObject()->GetComponent<platform::VerticalLayoutGroup>())
        contentTopPadding = list->padding.top;
    if (auto* view = comps->ScrollView->gameObject()->GetComponent<platform::RectTransform>())
        viewportHeight = view->sizeDelta.y;
    platform::Log("contentTopPadding: " + std::to_string(contentTopPadding) + " viewportHeight: " +
                  std::to_string(viewportHeight) + " UnitCellHeight: " + std::to_string(unitCellHeight));
    AdjustLayoutPos();
}

void StageUnitUI::SetData(const Args& args) {
    // Returning here leaves the fields and cells as they were.
    if (!args.stage) return;  // opened by name alone: no stage to list
    isHardMode = args.hardMode;
    stage = args.stage;
    stageUnits = args.units;
    SwitchHardMode();
    Config();
    SetStatsUI();
    CheckBattleBeGuide();
}

void StageUnitUI::AdjustLayoutPos() {
    // Both sides are cast first, since integer division would give 0 for every portrait screen.
    // For example, 1080 by 1920 gives 0.5625 and places the buttons at 500, while 1080 by 2400
    // gives 0.45 and places them at 600.
    const float aspect = static_cast<float>(platform::Screen::Current().width) / static_cast<float>(platform::Screen::Current().height);
    platform::Log("Screen.width: " + std::to_string(platform::Screen::Current().width) + " Screen.height: " +
                  std::to_string(platform::Screen::Current().height) + " aspect: " + std::to_string(aspect));
    const float y = aspect >= kTallAspect ? kButtonsY : kTallButtonsY;
    for (platform::Button* button : {comps->Button_Fight, comps->Button_Back})
        UIUtils::SetAnchoredPositionY(button->gameObject()->GetComponent<platform::RectTransform>(), y);
}

void StageUnitUI::SwitchHardMode() { SetShown(comps->HardMode, isHardMode); }

// The mode's records and loot ids ---------------------------------------------------------------

std::shared_ptr<StageUnitVo> StageUnitUI::UnitVoOf(const StageUnit& unit) const {
    return PlayerManager::Instance().GetStageUnitVo(isHardMode, unit.StageId, unit.Id);
}

// Callers treat an id below 1 as no loot for this unit.
int StageUnitUI::LootIdOf(const StageUnit& unit) const { return isHardMode ? unit.HardLootId : unit.LootId; }

int StageUnitUI::BonusLootIdOf(const StageUnit& unit) const {
    return isHardMode ? unit.HardBonusLootId : unit.BonusLootId;
}

// The first unit is always reachable; unit i once i units of the stage are won in this mode.
bool StageUnitUI::Reachable(size_t index) const {
    if (index == 0) return true;
    const auto stageVo = stage ? PlayerManager::Instance().GetStageVo(stage->Id) : nullptr;
    // Without a stage record only the first unit is open.
    if (!stageVo) return false;
    return (isHardMode ? stageVo->HardStageUnitVos : stageVo->StageUnitVos).size() >= index;
}

// Building the cells ----------------------------------------------------------------------------

void StageUnitUI::CleanupStageUnitCells() {
    for (auto& cell : stageUnitCellCompsList) {
        for (auto* path : {cell->Path_Left, cell->Path_Right, cell->Path_Top, cell->Path_Bottom}) SetShown(path, true);
        SetShown(cell->UnitLeft, false);
        SetShown(cell->UnitRight, false);
        cell->transform->SetActive(false);
        // Config adds listeners again on each rebuild. Without this, a reused cell would also run
        // the callbacks of the unit it showed before.
        for (auto* button : {cell->UnitActive, cell->UnitLeft, cell->UnitRight}) button->onClick.RemoveAllListeners();
    }
}

// Reuses the cell at this index or spawns one at the end. The index may be at most the current
// list size, which holds because Config asks in rising order.
StageUnitCellComps& StageUnitUI::CellAt(size_t index) {
    if (index < stageUnitCellCompsList.size()) {
        StageUnitCellComps& cell = *stageUnitCellCompsList[index];
        cell.transform->SetActive(true);
        for (auto* path : {cell.Path_Left, cell.Path_Right, cell.Path_Top, cell.Path_Bottom}) SetShown(path, true);
        return cell;
    }
    auto cell = std::make_unique<StageUnitCellComps>();
    cell->Init(platform::ObjectPool::Spawn(cellTemplate_, comps->Content->gameObject(), false));
    stageUnitCellCompsList.push_back(std::move(cell));
    // The list owns cells through unique pointers, so this reference stays valid when the vector
    // grows; Config's listeners rely on that.
    return *stageUnitCellCompsList.back();
}

void StageUnitUI::Config() {
    CleanupStageUnitCells();
    int focus = -1;
    for (size_t i = 0; i < stageUnits.size(); ++i) {
        const RowPtr<StageUnit>& unit = stageUnits[i];
        StageUnitCellComps& cell = CellAt(i);
        SetShown(cell.Star, false);
        SetShown(cell.Focus, false);
        cell.TextUnit->text = unit->Name;
        if (i == 0)
            SetShown(cell.Path_Top, false);
        else if (i + 1 == stageUnits.size())
            SetShown(cell.Path_Bottom, false);
        const auto unitVo = UnitVoOf(*unit);
        // A picked bonus counts as 0, so a rebuild drops its side cell altogether.
        const int bonus = unitVo && unitVo->BonusLootPicked ? 0 : BonusLootIdOf(*unit);
        // Path 0 or 1 puts the bonus on the left, 2 on the right. Any other value shows no bonus,
        // even with a valid id.
        if (bonus >= 1 && (unit->Path == 0 || unit->Path == 1)) {
            SetShown(cell.Path_Right, false);
            SetShown(cell.UnitLeft, true);
            SetShown(cell.UnitRight, false);
            ConfigBonusLoot(*unit, cell.UnitLeft, cell.IconLeft, cell.txtLeftBonus);
            // The unit pointer is copied because the loop variable is a reference into stageUnits,
            // which the next SetData replaces.
            cell.UnitLeft->onClick.AddListener([this, unit, &cell] { OnBonusTap(unit, cell.UnitLeft, cell.txtLeftBonus); });
        } else {
            SetShown(cell.Path_Left, false);
            const bool right = bonus >= 1 && unit->Path == 2;
            SetShown(cell.Path_Right, right);
            SetShown(cell.UnitLeft, false);
            SetShown(cell.UnitRight, right);
            if (right) {
                ConfigBonusLoot(*unit, cell.UnitRight, cell.IconRight, cell.txtRightBonus);
                cell.UnitRight->onClick.AddListener(
                    [this, unit, &cell] { OnBonusTap(unit, cell.UnitRight, cell.txtRightBonus); });
            }
        }
        SetShown(cell.Boss, unit->IsBoss > 0);
        const bool reachable = Reachable(i);
        // The first cell is always reachable, so it skips the sprite swap and keeps the look it
        // has.
        if (i > 0)
            UIUtils::FillSpriteAsync(cell.UnitActive->gameObject()->GetComponent<platform::Image>(),
                                     reachable ? ResConsts::StageUnitCellActiveUrl : ResConsts::StageUnitCellUnactiveUrl,
                                     true);
        // Overwritten on each pass, so the last reachable unit wins. With two of five units won,
        // indexes 0, 1 and 2 are reachable and 2 gets the focus.
        if (reachable) focus = static_cast<int>(i);
        // An unclaimed reward replaces the unit's name until the claim callback in OnUnitTap puts
        // the name back.
        if (unitVo && LootIdOf(*unit) > 0 && !unitVo->LootPicked) cell.TextUnit->text = "领取奖励";
        cell.UnitActive->onClick.AddListener([this, i] { OnUnitTap(i); });
    }
    // Focus stays at -1 only for an empty list. It is applied after the loop, when all the cells
    // exist.
    if (focus != -1) FocusStageUnitCell(static_cast<size_t>(focus));
}

void StageUnitUI::ConfigBonusLoot(const StageUnit& unit, platform::Button*, platform::Image* icon,
                                  platform::Text* text) {
    const auto unitVo = UnitVoOf(unit);
    const bool picked = unitVo && unitVo->BonusLootPicked;
    const auto loot = ConfigManager::Instance().tables->TbLoot().GetOrDefault(BonusLootIdOf(unit));
    text->text = picked ? "已领取" : (loot ? loot->Name : std::string());
    if (loot) UIUtils::FillSpriteAsync(icon, loot->Icon, true);
}

// Focus and scrolling ---------------------------------------------------------------------------

void StageUnitUI::FocusStageUnitCell(size_t index) {
    if (currentStageUnitCellComps) SetShown(currentStageUnitCellComps->Focus, false);
    currentStageUnitCellComps = stageUnitCellCompsList[index].get();
    currentStageUnit = stageUnits[index];
    SetShown(currentStageUnitCellComps->Focus, true);
    Scroll2UnitCell(index, false);
}

void StageUnitUI::Scroll2UnitCell(size_t index, bool snapping) {
    float y = 0;
    if (index > kUnscrolledCells) {
        const float n = static_cast<float>(stageUnits.size());
        // The second term stops the scroll at the end of the list. With padding 20, cell height
        // 200, viewport 900 and ten units, index 5 gives min(1020, 1120) = 1020, while index 7
        // gives min(1420, 1120) = 1120.
        y = std::min(contentTopPadding + unitCellHeight * static_cast<float>(index),
                     contentTopPadding + unitCellHeight * n - viewportHeight);
    }
    platform::Tweens::LocalMoveY(comps->Content->gameObject(), y, kScrollSeconds)->SetSnapping(snapping);
}

// Taps ------------------------------------------------------------------------------------------

void StageUnitUI::OnUnitTap(size_t index) {
    Click();
    if (!Reachable(index)) {
        Toast::Show("请先通关前置关卡~");
        return;
    }
    const RowPtr<StageUnit> unit = stageUnits[index];
    StageUnitCellComps* cell = stageUnitCellCompsList[index].get();
    const auto unitVo = UnitVoOf(*unit);
    // A waiting reward comes before a fight: the tap opens the loot alert and moves the focus, but
    // starts no battle. The unit is marked as picked only inside the callback.
    if (unitVo && LootIdOf(*unit) > 0 && !unitVo->LootPicked) {
        ShowLoot(LootIdOf(*unit), [this, unit, cell] {
            PlayerManager::Instance().RecordStageUnit(isHardMode, unit->StageId, unit->Id, true);
            cell->TextUnit->text = unit->Name;
            SetStatsUI();
        });
        FocusStageUnitCell(index);
        return;
    }
    // The first tap on a cell selects it and a second one fights. The comparison must come before
    // the focus moves, or every tap would start a battle.
    if (cell == currentStageUnitCellComps) OnFight();
    FocusStageUnitCell(index);
}

void StageUnitUI::OnBonusTap(const RowPtr<StageUnit>& unit, platform::Button* button, platform::Text* text) {
    UIUtils::ButtonDelayTakeEffect(button);
    Click();
    const auto unitVo = UnitVoOf(*unit);
    // No record in the current mode means the unit has not been cleared in it, so the bonus is
    // still locked.
    if (!unitVo) {
        Toast::Show("请先通关该关卡~");
        return;
    }
    if (unitVo->BonusLootPicked) {
        Toast::Show("已经领取奖励啦~");
        return;
    }
    ShowLoot(BonusLootIdOf(*unit), [this, unit, text] {
        PlayerManager::Instance().RecordStageUnitBonusLoot(isHardMode, unit->StageId, unit->Id, true);
        // Changes only the label; the side cell itself stays until the next Config.
        text->text = "已领取";
        SetStatsUI();
    });
}

void StageUnitUI::ShowLoot(int lootId, std::function<void()> claimed) {
    // Hands the alert a weak reference to the hall's stats bar, so the alert does not keep that
    // object alive. Without a hall, the earlier value remains.
    if (auto hall = Hall(); hall && hall->StatsUI())
        LootAlert::StatsUI() = platform::Weak<platform::SceneObject>(hall->StatsUI()->transform);
    LootAlert::Show(lootId, std::move(claimed), nullptr, "", LootAlertStyle::Normal);
}

// The controller tests the power, and takes it as the battle request goes out. Without it, both
// screens stay open on the unit list.
void StageUnitUI::OnFight() {
    // Sent before the controller's check, so refused attempts are counted too. Stage 3, unit 12 in
    // hard mode is reported as "3_12_hard".
    AnalyticsAgent::Event("EnterStageUnit", std::to_string(stage->Id) + "_" + std::to_string(currentStageUnit->Id) +
                                                "_" + (isHardMode ? "hard" : "normal"));
    // Also runs ahead of the check, so even a refused attempt ends the guide.
    ProcessBattleBeGuide();
    if (const StageRefusal refusal = stageCtrl->CanRequestStageUnitBattle(); refusal != StageRefusal::None) {
        Toast::Show(stageCtrl->RefusalText(refusal));
    } else {
        CloseSelf();
        stageCtrl->HideStageUI();
        stageCtrl->RequestStageUnitBattle(isHardMode, currentStageUnit);
    }
    GAME_LOG("fight, currentStageUnit: " + std::to_string(currentStageUnit->HardCombatId));
}

void StageUnitUI::SetStatsUI() {
    if (auto hall = Hall()) hall->UpdateStatsUI();
}

// Guide circle ----------------------------------------------------------------------------------

void StageUnitUI::CheckBattleBeGuide() { guide.Show(comps->Button_Fight->gameObject()); }

void StageUnitUI::ProcessBattleBeGuide() {
    PlayerVo& player = Record();
    // The flag sits in the player record, not in this screen, so reopening the screen does not
    // repeat the step.
    if (player.wasBattleGuided) return;
    player.wasBattleGuided = true;
    guide.Remove();
}

}  // namespace game
