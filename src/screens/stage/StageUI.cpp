/*
 * Runs the stage selection screen: a strip of pages with stage cells, a focused stage to enter or
 * sweep, a hard mode switch and a second tab for the abyss. Init builds the pages from the
 * controller's stage list, and SetData redraws the page in view from the player record at a
 * showing. currentStage and currentStageCellComps are set together in FocusStageCell, and
 * entering, sweeping and hard mode work on that pair. Sweep state lives in the player record and
 * the controller; one shared timer merely displays it. Templates and the injected controller must
 * be ready before Init.
 */
#include "screens/stage/StageUI.h"

#include <algorithm>
#include <string>

#include "config/Consts.h"
#include "config/ResConsts.h"
#include "framework/assets/AssetManager.h"
#include "framework/core/Injector.h"
#include "framework/events/Messenger.h"
#include "framework/utils/ActiveUtils.h"
#include "framework/utils/UIUtils.h"
#include "platform/core/Log.h"
#include "platform/pool/ObjectPool.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/DragHandle.h"
#include "platform/ui/ScrollRect.h"
#include "progression/manager/PlayerManager.h"
#include "progression/stage/StageController.h"
#include "progression/unlock/StartupManager.h"
#include "screens/common/NestedBindings.h"
#include "screens/stage/Shown.h"
#include "screens/stage/StagePage.h"
#include "shell/analytics/AnalyticsAgent.h"
#include "shell/audio/AudioManager.h"
#include "shell/ui/BindingCatalog.h"
#include "shell/widgets/Alert.h"
#include "shell/widgets/Switch.h"
#include "shell/widgets/TextTimer.h"
#include "shell/widgets/Toast.h"

namespace game {
namespace {
using StageUITable = BindingTable<StageUIComps>;

constexpr float kPageSeconds = 0.5f;
const platform::Color kActiveColor{1, 1, 1, 1};

// The screen's own elements and those of the abyss panel nested at its AbyssUI element.
std::vector<ElementBinding> StageUIMissing(const platform::SceneObject& root) {
    auto missing = StageUIComps::Missing(root);
    AddNestedMissing<StageUIComps, AbyssUIComps>(missing, root, "AbyssUI");
    return missing;
}
GAME_CATALOG_TEMPLATE(StageUI::componentUI.path(), &StageUIMissing);
// Init already calls the controller through ProcessPages, so the injection has to come first.
GAME_INJECT_FIELDS(StageUI, {Inject(&StageUI::stageCtrl)});

// Needs a loaded player record, which is dereferenced here.
PlayerVo& Record() { return *PlayerManager::Instance().PlayerVo; }

void Click() { AudioManager::Instance().PlayAudio("Click", false, 1); }
}  // namespace

const StageUITable& StageUIComps::Table() {
    using C = StageUIComps;
    // The AbyssUI entry binds just the node of the nested panel; abyssTab binds the panel's own
    // elements from that node.
    static const StageUITable table{
        StageUITable::Bind("Dimed", "Dimed", &C::Dimed),
        StageUITable::Bind("Text_Title", "Popup/Text_Title", &C::Text_Title),
        StageUITable::Bind("Stage", "Popup/Stage", &C::Stage),
        StageUITable::Bind("Pages", "Popup/Stage/PageMask/Pages", &C::Pages),
        StageUITable::Bind("PageNext", "Popup/Stage/OtherUI/PageNext", &C::PageNext),
        StageUITable::Bind("PagePrev", "Popup/Stage/OtherUI/PagePrev", &C::PagePrev),
        StageUITable::Bind("Switch", "Popup/Stage/OtherUI/HardMode/Switch", &C::Switch),
        StageUITable::Bind("btnEnter", "Popup/Stage/OtherUI/ButtonContent/btnEnter", &C::btnEnter),
        StageUITable::Bind("btnSweep", "Popup/Stage/OtherUI/ButtonContent/btnSweep", &C::btnSweep),
        StageUITable::Bind("Text_Sweep", "Popup/Stage/OtherUI/ButtonContent/btnSweep/Text_Sweep", &C::Text_Sweep),
        StageUITable::Bind("AbyssUI", "Popup/AbyssUI", &C::AbyssUINode),
        StageUITable::Bind("Tab0", "Popup/Tabs/Tab0", &C::Tab0),
        StageUITable::Bind("tabStage", "Popup/Tabs/Tab0/tabStage", &C::tabStage),
        StageUITable::Bind("Tab_Focus0", "Popup/Tabs/Tab0/tabStage/Tab_Focus0", &C::Tab_Focus0),
        StageUITable::Bind("Tab1", "Popup/Tabs/Tab1", &C::Tab1),
        StageUITable::Bind("tabAbyss", "Popup/Tabs/Tab1/tabAbyss", &C::tabAbyss),
        StageUITable::Bind("Tab_Focus1", "Popup/Tabs/Tab1/tabAbyss/Tab_Focus1", &C::Tab_Focus1),
    };
    return table;
}

StageUI::StageUI() = default;
// Defined here, where TextTimer is a complete type, which destroying a unique_ptr to it requires.
StageUI::~StageUI() = default;

// Reads as normal mode until Init has set the switch.
bool StageUI::IsHardMode() const { return hardModeSwitch && hardModeSwitch->IsOn(); }

// Lifecycle -------------------------------------------------------------------------------------

platform::Task<void> StageUI::LoadResources() {
    pageTemplate_ = co_await AssetManager::Instance().GetTemplate(ResConsts::StagePagelUrl);
    cellTemplate_ = co_await AssetManager::Instance().GetTemplate(ResConsts::StageCellUrl);
    co_await guide.LoadResources();
    platform::Log("LoadResources completed");
}

void StageUI::Init() {
    comps = std::make_unique<StageUIComps>();
    comps->Init(transform());
    abyssTab.Init(comps->AbyssUINode ? comps->AbyssUINode->gameObject() : nullptr);
    isPlayPopAudio = false;
    isPlayCloseAudio = false;
    fadeEnabled = false;
    useAnchorPresetsStretchAll = true;
    platform::SceneObject* strip = comps->Pages->gameObject();
    // The ScrollRect sits on the strip's parent. Its snap event is how the page number follows a
    // drag.
    if (auto* drag = strip->Parent() ? strip->Parent()->GetComponent<platform::ScrollRect>() : nullptr)
        drag->onSnapped.AddListener([this](platform::Vector2Int position) { OnSnapped(position); });
    for (auto& child : strip->Children())
        if (auto* page = child->GetComponent<StagePage>()) pages.push_back(page);
    comps->btnEnter->onClick.AddListener([this] {
        Click();
        UIUtils::ButtonDelayTakeEffect(comps->btnEnter);
        // With no stage focused, a tap just clicks.
        if (currentStage) OnEnter();
    });
    comps->btnSweep->onClick.AddListener([this] {
        Click();
        UIUtils::ButtonDelayTakeEffect(comps->btnSweep);
        Sweep();
    });
    hardModeSwitch = comps->Switch;
    // Set off before the listener is added: no stage is focused yet, and OnHardModeChanged would
    // answer with a toast. The pointer itself must be set before ProcessPages, whose focusing step
    // uses the switch.
    hardModeSwitch->SwitchOn(false, false);
    hardModeSwitch->OnValueChanged.Add([this](bool hardMode) { OnHardModeChanged(hardMode); });
    ProcessPages();
    comps->Tab0->onClick.AddListener([this] {
        Click();
        SetTab(TabStage);
    });
    comps->Tab1->onClick.AddListener([this] {
        Click();
        SetTab(TabAbyss);
    });
    SetTab(TabStage);
}

// The page is drawn before CheckSweepResult, so a sweep that ended while the screen was away is
// still on record and its cell can show it as complete; only then is it closed. Focusing follows
// the redraw because the redraw clears the focus frames.
void StageUI::SetData() {
    RefreshPage(_currentPage);
    RefreshPrevNext();
    FocusNearestStage();
    CheckSweepResult();
    CheckBattleBeGuide();
    abyssTab.ConfigAbyss();
}

// The countdown only displays the sweep, which lives in the player record: it stops while the
// screen is away and starts again from the record at the next showing.
void StageUI::OnHide() {
    // The timer exists only after a swept cell has been drawn.
    if (sweepTimer) sweepTimer->StopTimer();
    Messenger::Broadcast(Consts::OnShowModelNotify);
}

// Paging ----------------------------------------------------------------------------------------

void StageUI::ProcessPages() {
    stages = stageCtrl->GetStages();
    // Rounds up, so a part-filled last page counts: with 6 cells to a page, 13 stages give (13 +
    // 5) / 6 = 3 pages, and no stages give 0.
    const int count = static_cast<int>((stages.size() + StageCellCountPerPage - 1) / StageCellCountPerPage);
    // Starts at the pages already counted, so a repeated call adds just the new ones.
    for (int page = _totalPage; page < count; ++page) AddPage(page);
    UpdateTotalPage(count);
    // Opens on the last page; an empty list gives 0 and not -1.
    _currentPage = std::max(count - 1, 0);
    RefreshPrevNext();
    FocusNearestStage();
    Move2Page(_currentPage, true);
}

void StageUI::AddPage(int page) {
    platform::SceneObject* instance = platform::ObjectPool::Spawn(pageTemplate_, comps->Pages->gameObject(), false);
    auto* stagePage = instance ? instance->GetComponent<StagePage>() : nullptr;
    if (!stagePage) return;
    pages.push_back(stagePage);
    // Anchors are fractions of the strip's size, so page 2 spans 2 to 3 and lies two strip widths
    // to the right. Zero position and size delta make it fill that span exactly, whatever the
    // resolution.
    if (auto* rect = instance->GetComponent<platform::RectTransform>()) {
        rect->anchorMin = {static_cast<float>(page), 0};
        rect->anchorMax = {static_cast<float>(page + 1), 1};
        rect->anchoredPosition = {0, 0};
        rect->sizeDelta = {0, 0};
    }
    // Comes after the page has joined `pages`, where RefreshPage looks it up by number.
    RefreshPage(page);
}

void StageUI::UpdateTotalPage(int totalPage) {
    _totalPage = totalPage;
    // The strip moves left as pages advance, so its lower limit is negative: three pages give 1 -
    // 3 = -2 widths.
    if (auto* limit = comps->Pages->gameObject()->GetComponent<platform::PositionConstraint>())
        limit->minMultiple.x = static_cast<float>(1 - totalPage);
}

void StageUI::Move2Page(int page, bool snap) {
    // With a strip 600 wide, page 2 lies at -1200. A snap sets this at once; otherwise the strip
    // glides there.
    const float x = -comps->Pages->Rect().Width() * static_cast<float>(page);
    if (snap)
        comps->Pages->anchoredPosition.x = x;
    else
        platform::Tweens::AnchorPosX(comps->Pages, x, kPageSeconds);
}

// The strip counts the pages it has moved to the left. Its constraint pulls a drag past either end
// back in after the frame, so a page outside the strip counts as its nearest end.
void StageUI::OnSnapped(platform::Vector2Int position) {
    // With three pages, position 3 counts as page 2 and -1 as page 0. The inner max keeps the
    // upper bound at 0 when there are no pages, as std::clamp is undefined for bounds in the wrong
    // order.
    _currentPage = std::clamp(position.x, 0, std::max(_totalPage - 1, 0));
    RefreshPrevNext();
    FocusNearestStage();
}

// Hides the arrow that would lead past an end: on page 2 of three, 2 + 1 < 3 fails and the next
// arrow goes.
void StageUI::RefreshPrevNext() {
    SetShown(comps->PagePrev, _currentPage > 0);
    SetShown(comps->PageNext, _currentPage + 1 < _totalPage);
    GAME_LOG("RefreshPrevNext _currentPage: " + std::to_string(_currentPage) +
             " _totalPage: " + std::to_string(_totalPage));
}

// Drawing a page --------------------------------------------------------------------------------

void StageUI::CleanupStageCell(StageCellComps& cell) {
    cell.Frame->onClick.RemoveAllListeners();
    cell.Icon->sprite = nullptr;
    cell.Text_Name->text.clear();
    SetShown(cell.Icon_Lock, false);
    SetShown(cell.Text_RequireLv, false);
    SetShown(cell.Focus, false);
    cell.transform->SetActive(false);
}

// Call with indices rising by one: a new cell is appended, so it lands at `index` only when that
// is the next free place. The unique_ptrs keep cell addresses stable while the list grows, which
// the focus pointer and the tap listeners rely on.
StageCellComps& StageUI::CellOf(StagePage& page, size_t index) {
    auto& cells = page.stageCellCompsList;
    if (index < cells.size()) {
        cells[index]->transform->SetActive(true);
        return *cells[index];
    }
    auto cell = std::make_unique<StageCellComps>();
    cell->Init(platform::ObjectPool::Spawn(cellTemplate_, page.gameObject(), false));
    cells.push_back(std::move(cell));
    return *cells.back();
}

// A stage that is open (it has units) is locked while the stage before it in the list is not
// cleared or the player's level is below the stage's.
bool StageUI::IsStageLocked(size_t index) const {
    const Stage& stage = *stages[index];
    const PlayerVo& player = Record();
    // Relies on stage ids rising along the list. If the stage before has id 12, progress 11 locks
    // this one and 12 opens it, provided the level suffices. The first stage depends on the level
    // alone.
    return (index > 0 && player.Stage() < stages[index - 1]->Id) || player.Lv() < stage.RequireLv;
}

// Redraws one page from the stage list and the player record; a number outside the built pages is
// ignored.
void StageUI::RefreshPage(int page) {
    if (page < 0 || page >= static_cast<int>(pages.size())) return;
    StagePage& stagePage = *pages[page];
    // Every cell is cleaned first, so those past the end of the stage list stay hidden.
    for (auto& cell : stagePage.stageCellCompsList) CleanupStageCell(*cell);
    const PlayerVo& player = Record();
    for (size_t i = 0; i < StageCellCountPerPage; ++i) {
        // With 6 cells to a page, position 1 on page 2 is stage 2 * 6 + 1 = 13.
        const size_t index = static_cast<size_t>(page) * StageCellCountPerPage + i;
        if (index >= stages.size()) break;
        const RowPtr<Stage>& stage = stages[index];
        StageCellComps& cell = CellOf(stagePage, i);
        SetShown(cell.Focus, false);
        SetShown(cell.Icon_New, false);
        cell.Text_Name->text = stage->Name;
        UIUtils::FillSpriteAsync(cell.Icon, stage->Icon);
        // Done before the lock tests, whose branches leave the loop body early, so a sweep's bar
        // is set for locked cells too.
        ProcessSweep(cell, *stage);
        // A stage without units is not open yet. It gets the lock and no listener, so tapping it
        // does nothing.
        if (stage->UnitCount < 1) {
            SetShown(cell.Icon_Lock, true);
            SetShown(cell.Text_RequireLv, true);
            cell.Text_RequireLv->text = "暂未开放";
            continue;
        }
        const bool stageLock = IsStageLocked(index);
        // The first stage has none before it to log.
        if (index > 0)
            GAME_LOG("RefreshPage playerVo.Stage: " + std::to_string(player.Stage()) +
                     " lastStage.Id: " + std::to_string(stages[index - 1]->Id) +
                     " stageLock: " + (stageLock ? "True" : "False"));
        SetShown(cell.Icon_Lock, stageLock);
        SetShown(cell.Text_RequireLv, stageLock);
        if (stageLock) {
            cell.Text_RequireLv->text = "需要等级：" + std::to_string(stage->RequireLv);
            continue;
        }
        // New means unlocked but not cleared: with progress 3, stage 4 carries the mark and stage
        // 3 does not.
        SetShown(cell.Icon_New, player.Stage() < stage->Id);
        StageCellComps* tapped = &cell;
        // The first tap focuses the cell and a tap on the focused cell enters. The listener holds
        // the cell's address, which stays valid while the page keeps the cell, and its own copy of
        // the stage row.
        cell.Frame->onClick.AddListener([this, tapped, stage] {
            Click();
            if (currentStageCellComps == tapped)
                OnEnter();
            else
                FocusStageCell(tapped, stage);
        });
    }
}

// Focus -----------------------------------------------------------------------------------------

// The cleared or open stages of the page in view, unlocked ones only: a new player gets the first,
// anyone else the last.
void StageUI::FocusNearestStage() {
    if (_currentPage < 0 || _currentPage >= static_cast<int>(pages.size())) return;
    const PlayerVo& player = Record();
    StagePage& page = *pages[_currentPage];
    StageCellComps* cell = nullptr;
    RowPtr<Stage> nearest;
    for (size_t i = 0; i < StageCellCountPerPage; ++i) {
        const size_t index = static_cast<size_t>(_currentPage) * StageCellCountPerPage + i;
        // Stops at the end of the list or at the last cell built on this page, so the index below
        // is valid.
        if (index >= stages.size() || i >= page.stageCellCompsList.size()) break;
        const RowPtr<Stage>& stage = stages[index];
        if (stage->UnitCount < 1) continue;
        // Progress 0 counts every stage as reached here, and the lock test then leaves just those
        // open to a new player.
        const bool reached = player.Stage() >= stage->Id || player.Stage() <= 0;
        if (!reached || player.Lv() < stage->RequireLv || IsStageLocked(index)) continue;
        // Later matches replace earlier ones, so the last one wins: with progress 3 and ids 1 to
        // 6, stage 3 is focused if the level allows. A new player stops at the first match.
        nearest = stage;
        cell = page.stageCellCompsList[i].get();
        if (player.Stage() <= 0) break;
    }
    // If nothing on the page qualifies, the earlier focus stays, even when it is on another page.
    if (nearest) FocusStageCell(cell, nearest);
}

// The one place that changes the focused pair, so cell and stage stay in step. The cell must not
// be null. The sweep button depends on the focused stage and is therefore checked last.
void StageUI::FocusStageCell(StageCellComps* cell, RowPtr<Stage> stage) {
    if (currentStageCellComps && currentStageCellComps != cell) SetShown(currentStageCellComps->Focus, false);
    currentStageCellComps = cell;
    currentStage = std::move(stage);
    SetShown(cell->Focus, true);
    CheckHardModeAndSweep();
}

bool StageUI::CheckStagePass(bool hardMode) const {
    if (!currentStage) return false;
    const auto stageVo = PlayerManager::Instance().GetStageVo(currentStage->Id);
    if (!stageVo) return false;
    const auto& won = hardMode ? stageVo->HardStageUnitVos : stageVo->StageUnitVos;
    // Cleared means one won record per unit: a stage with 5 units needs 5 records in the list of
    // the chosen mode. A stage with no record at all counts as not cleared.
    return static_cast<int>(won.size()) == currentStage->UnitCount;
}

void StageUI::CheckHardModeAndSweep() {
    // Sweeping is offered for a stage cleared in the mode now switched on.
    if (CheckStagePass(IsHardMode())) {
        SetShown(comps->btnSweep, true);
        SetSweepText();
        GAME_LOG(std::string("CheckHardModeAndSweep isSweeping: ") +
                 (stageCtrl->CheckStageSweeping() ? "True" : "False"));
        return;
    }
    hardModeSwitch->SwitchOn(false, false);
    SetShown(comps->btnSweep, false);
}

void StageUI::OnHardModeChanged(bool hardMode) {
    if (!currentStage) {
        hardModeSwitch->SwitchOn(false, false);
        Toast::Show("关卡暂未开放~");
        return;
    }
    // Going back to normal mode needs no condition; the test below is for switching on.
    if (!hardMode) return;
    // Hard mode opens once the normal mode of the focused stage is cleared. Otherwise the switch
    // is put back before the toast explains why.
    if (CheckStagePass(false)) {
        Toast::Show("困难模式切换成功~");
        return;
    }
    hardModeSwitch->SwitchOn(false, false);
    Toast::Show("请先通关该关卡~");
}

// Entering --------------------------------------------------------------------------------------

// Only an unlocked stage is entered, whatever put the focus on it.
void StageUI::OnEnter() {
    // The position in the list is needed too, as the lock test looks at the stage before.
    const auto found = std::find(stages.begin(), stages.end(), currentStage);
    if (found == stages.end() || (*found)->UnitCount < 1 || IsStageLocked(found - stages.begin())) return;
    ProcessBattleBeGuide();
    AnalyticsAgent::Event("EnterStage", std::to_string(currentStage->Id));
    // Set before the unit screen is opened, so the player manager already names the stage being
    // entered.
    PlayerManager::Instance().CurrentStage = currentStage;
    stageCtrl->ShowStageUnitUI(IsHardMode(), currentStage);
}

// Sweeping --------------------------------------------------------------------------------------

void StageUI::Sweep() {
    // Tests for a sweep of any stage, so while one runs this button stops it, whichever stage has
    // the focus.
    if (stageCtrl->CheckStageSweeping()) {
        Alert::Show("提示", "扫荡中，确定停止当前扫荡吗？", [this] { StopSweep(true); }, nullptr);
        return;
    }
    if (!currentStage) return;
    // A refusal is told before the cost is quoted, so the player is not asked to confirm a sweep
    // that cannot start.
    if (const StageRefusal refusal = stageCtrl->CanStartSweepStage(currentStage->Id); refusal != StageRefusal::None)
        return Toast::Show(stageCtrl->RefusalText(refusal, currentStage->Id));
    const std::string cost = std::to_string(stageCtrl->CalcStageSweepPowerCost(currentStage->Id));
    Alert::Show("提示", "需要消耗体力" + cost + "，确定扫荡吗", [this] { StartSweep(); }, nullptr);
}

void StageUI::StartSweep() {
    if (!currentStage) return;
    // Asked again after the confirmation, since the state may have changed while the alert was
    // open. Nothing is redrawn on a refusal.
    if (const StageRefusal refusal = stageCtrl->StartSweepStage(IsHardMode(), currentStage->Id); refusal != StageRefusal::None)
        return Toast::Show(stageCtrl->RefusalText(refusal, currentStage->Id));
    ProcessSweep(*currentStageCellComps, *currentStage);
    comps->Text_Sweep->text = "停止扫荡";
}

// An unfinished sweep gives back what it took, capped at the power maximum; the toast names the
// whole cost.
void StageUI::StopSweep(bool refund) {
    // Read before StopSweepStage ends the sweep, because both the refund and the redraw of the
    // swept cell need the id.
    const int sweptId = Record().CurrentSweepStageId;
    int remain = 0;
    if (refund && !stageCtrl->CheckStageSweepComplete(remain)) {
        const int amount = stageCtrl->CalcStageSweepPowerCost(sweptId);
        stageCtrl->RefundSweepPower(amount);
        Toast::Show("返回体力" + std::to_string(amount));
    }
    stageCtrl->StopSweepStage();
    // The focus may have moved since the sweep began. With stage 2 swept and stage 4 focused, this
    // redraws stage 4 and the next line finds and redraws stage 2.
    if (currentStageCellComps && currentStage) ProcessSweep(*currentStageCellComps, *currentStage);
    if (auto [swept, stage] = CellOfStage(sweptId); swept && swept != currentStageCellComps) ProcessSweep(*swept, *stage);
    comps->Text_Sweep->text = "扫荡";
}

// Turns a stage id into its drawn cell: with 6 cells to a page, list position 13 is page 13 / 6 =
// 2, cell 13 % 6 = 1. An unknown id or a cell not built gives a null pair, so callers test the
// cell first.
std::pair<StageCellComps*, RowPtr<Stage>> StageUI::CellOfStage(int stageId) {
    const auto found = std::find_if(stages.begin(), stages.end(), [&](const auto& s) { return s->Id == stageId; });
    if (found == stages.end()) return {};
    const size_t index = found - stages.begin();
    const size_t page = index / StageCellCountPerPage, position = index % StageCellCountPerPage;
    if (page >= pages.size() || position >= pages[page]->stageCellCompsList.size()) return {};
    return {pages[page]->stageCellCompsList[position].get(), *found};
}

// Brings one cell's sweep bar in line with the controller. The timer is shared by all cells, so
// the swept cell takes over its label and callbacks.
void StageUI::ProcessSweep(StageCellComps& cell, const Stage& stage) {
    const bool swept = stageCtrl->IsStageSweeping(stage.Id);
    SetShown(cell.SliderBar_Sweep, swept);
    if (!swept) {
        // A cell that is not swept may stop the timer only when no sweep runs at all; otherwise
        // drawing stage 3 would halt the countdown of stage 2.
        if (!stageCtrl->CheckStageSweeping() && sweepTimer) sweepTimer->StopTimer();
        return;
    }
    const int cost = stageCtrl->CalcStageSweepSecondCost(stage.Id);
    int remain = 0;
    if (!sweepTimer) sweepTimer = std::make_unique<TextTimer>(true);
    // A cost of 0 or less counts as complete, which also keeps the divisions below from dividing
    // by zero.
    if (stageCtrl->CheckStageSweepComplete(remain) || cost <= 0) {
        sweepTimer->StopTimer();
        cell.SliderBar_Sweep->SetValueWithoutNotify(1);
        cell.Text_Sweep->text = "扫荡完成";
        sweepTimer->text = platform::Weak<platform::Text>(cell.Text_SweepTime);
        sweepTimer->UpdateTimerText(0);
        return;
    }
    platform::Slider* bar = cell.SliderBar_Sweep;
    // The bar shows the part already done: a cost of 300 seconds with 120 remaining gives 180 /
    // 300 = 0.6.
    bar->SetValueWithoutNotify(static_cast<float>(cost - remain) / static_cast<float>(cost));
    cell.Text_Sweep->text = "扫荡中...";
    sweepTimer->StartTimer(cell.Text_SweepTime, remain);
    sweepTimer->UpdateTimerText();
    // The bar and the total are captured by value, as the locals end with this call; the remaining
    // time is read from the timer at each update.
    sweepTimer->updateCallback = [this, bar, cost] {
        bar->SetValueWithoutNotify(static_cast<float>(cost - sweepTimer->current) / static_cast<float>(cost));
    };
    sweepTimer->completedCallback = [this] { OnSweepCompleted(); };
}

// The countdown runs on the frame clock and the sweep on the game clock; when the two part (a
// changed time scale), the game clock decides and the countdown starts again from what remains.
void StageUI::OnSweepCompleted() {
    // Looked up before StopSweepStage, while the record still names the swept stage. The cell may
    // be null, and the sweep is closed all the same.
    auto [cell, stage] = CellOfStage(Record().CurrentSweepStageId);
    int remain = 0;
    if (!stageCtrl->CheckStageSweepComplete(remain)) {
        if (cell) ProcessSweep(*cell, *stage);
        return;
    }
    if (cell) {
        cell->SliderBar_Sweep->SetValueWithoutNotify(1);
        cell->Text_Sweep->text = "扫荡完成";
    }
    stageCtrl->StopSweepStage();
    comps->Text_Sweep->text = "扫荡";
}

void StageUI::CheckSweepResult() {
    int remain = 0;
    const bool complete = stageCtrl->CheckStageSweepComplete(remain);
    // Closing comes before the button text is set, so a finished sweep leaves the button offering
    // a new one.
    if (complete) stageCtrl->StopSweepStage();
    SetSweepText();
    const PlayerVo& player = Record();
    GAME_LOG(std::string("CheckSweepResult complete: ") + (complete ? "True" : "False") +
             " sweeping: " + (stageCtrl->CheckStageSweeping() ? "True" : "False") + " sweepDate: " +
             (player.SweepDate ? player.SweepDate->ToString("yyyy-MM-dd HH:mm:ss") : std::string("none")) +
             " sweepStageId: " + std::to_string(player.CurrentSweepStageId) +
             " running: " + (sweepTimer && sweepTimer->timer > 0 ? "True" : "False"));
}

void StageUI::SetSweepText() { comps->Text_Sweep->text = stageCtrl->CheckStageSweeping() ? "停止扫荡" : "扫荡"; }

// Tabs ------------------------------------------------------------------------------------------

void StageUI::SetTab(int tabIndex) {
    if (tabIndex == currentTab) return;
    const bool abyss = tabIndex == TabAbyss;
    // Returns before anything has changed, so a refused abyss tab leaves the current tab and its
    // colours in place.
    if (abyss && !StartupManager::Instance().CheckStartupAndTips("AbyssUI")) return;
    comps->Text_Title->text = abyss ? "天之渊" : "试炼之地";
    SetShown(comps->Stage, !abyss);
    SetShown(comps->Tab_Focus0, !abyss);
    SetShown(comps->AbyssUINode, abyss);
    SetShown(comps->Tab_Focus1, abyss);
    comps->tabStage->color = abyss ? unactiveColor : kActiveColor;
    comps->tabAbyss->color = abyss ? kActiveColor : unactiveColor;
    currentTab = tabIndex;
    // The abyss panel is set up at each switch to it, after its node has been shown.
    if (abyss) abyssTab.ConfigAbyss();
}

// Guide circle ----------------------------------------------------------------------------------

void StageUI::CheckBattleBeGuide() { guide.Show(comps->btnEnter->gameObject()); }

void StageUI::ProcessBattleBeGuide() {
    // Takes the ring away on entering but leaves the flag alone, so the next SetData shows it
    // again until the player record says the player was guided.
    if (!Record().wasBattleGuided) guide.Remove();
}

}  // namespace game
