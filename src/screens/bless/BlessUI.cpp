/*
 * Shows the mine fields as slots with a shared detail panel, and lets the player start, harvest,
 * bless, unlock and speed them up. Slot i, field i and timer i belong together, and currentSlot
 * names the field that the detail panel and the bless and VIP buttons act on. Init creates the
 * timers and SetData then binds the fields, so that order is required. A running field is advanced
 * by its timer, one second per tick, directly in the field's record. Actions change the record
 * through the controller first and redraw from it afterwards.
 */
#include "screens/bless/BlessUI.h"

#include <algorithm>

#include "config/ConfigManager.h"
#include "config/Consts.h"
#include "config/ResConsts.h"
#include "framework/utils/ActiveUtils.h"
#include "framework/utils/UIUtils.h"
#include "platform/tween/Tweens.h"
#include "progression/Controllers.h"
#include "progression/manager/PlayerManager.h"
#include "progression/mine/BlessController.h"
#include "progression/records/MineFieldVo.h"
#include "screens/common/HallWallet.h"
#include "screens/common/NestedBindings.h"
#include "screens/common/ScreenText.h"
#include "shell/analytics/AnalyticsAgent.h"
#include "shell/audio/AudioManager.h"
#include "shell/sdk/SdkAgent.h"
#include "shell/ui/BindingCatalog.h"
#include "shell/widgets/Alert.h"
#include "shell/widgets/Toast.h"

namespace game {
namespace {
using SlotTable = BindingTable<BlessSlotComps>;
using BlessTable = BindingTable<BlessUIComps>;

// The position in this array is the slot index, and the names double as keys into the page's
// binding table, so both must match the table.
constexpr std::array<const char*, BlessUI::SlotCount> kSlotNames{"BlessSlot_0", "BlessSlot_1", "BlessSlot_2",
                                                                 "BlessSlot_3"};

// The page's elements and each slot's, whose root is its focus button over its frame.
std::vector<ElementBinding> BlessMissing(const platform::SceneObject& root) {
    auto missing = BlessUIComps::Missing(root);
    for (const char* slot : kSlotNames) {
        AddNestedMissing<BlessUIComps, BlessSlotComps>(missing, root, slot);
        // The root checks need an object to look at, so they are skipped for a slot whose path
        // leads nowhere.
        if (const platform::SceneObject* found = root.Find(BlessUIComps::Table().Path(slot))) {
            AddRootMissing<platform::Button>(missing, *found, slot);
            AddRootMissing<platform::Image>(missing, *found, slot);
        }
    }
    return missing;
}

GAME_CATALOG_TEMPLATE(BlessUI::componentUI.path(), &BlessMissing);

BlessController& Mine() { return *GetController<BlessController>(); }

void SetShown(platform::Component* element, bool visible) {
    ActiveUtils::SetActive(element ? element->gameObject() : nullptr, visible);
}

void Write(platform::Text* label, const std::string& value) {
    if (label) label->text = value;
}

// Idle means there is nothing running and nothing to harvest. ConfigSlot shows the start button in
// that state and the pick button in the others, so a finished field with yield left must be picked
// before it can be started.
bool Idle(const MineFieldVo& field) { return !field.isWorking && field.pickableYield() == 0; }

std::string FullTimeText(const MineFieldVo& field) { return "满产" + std::to_string(field.yieldFullTimeHour()) + "小时"; }

void SaveNow() { PlayerManager::Instance().SavePlayerVo(true); }

// Moves a bar to `to` over `duration` seconds, then runs `then` (when given).
void Animate(platform::Slider* bar, float to, float duration, std::function<void()> then = nullptr) {
    // Without a bar nothing runs, and that includes `then`; it must not hold work that matters
    // beyond the animation.
    if (!bar) return;
    auto tween = platform::Tweens::Value(bar, to, duration);
    if (then) tween->OnComplete(std::move(then));
}
}  // namespace

const SlotTable& BlessSlotComps::Table() {
    static const SlotTable table{
        SlotTable::Bind("BackGlow", "Mask/BackGlow", &BlessSlotComps::BackGlow),
        SlotTable::Bind("Icon", "Mask/Icon", &BlessSlotComps::Icon),
        SlotTable::Bind("Glow", "Mask/Glow", &BlessSlotComps::Glow),
        SlotTable::Bind("Vip", "Vip", &BlessSlotComps::Vip),
        SlotTable::Bind("Text_Name", "Image/Text_Name", &BlessSlotComps::Text_Name),
        SlotTable::Bind("Focus", "Focus", &BlessSlotComps::Focus),
        SlotTable::Bind("Slider_Upgrade", "Slider_Upgrade", &BlessSlotComps::Slider_Upgrade),
        SlotTable::Bind("Level", "Slider_Upgrade/Level", &BlessSlotComps::Level),
        SlotTable::Bind("Level_Full", "Slider_Upgrade/Level/Level_Full", &BlessSlotComps::Level_Full),
        SlotTable::Bind("Text_Level", "Slider_Upgrade/Level/Text_Level", &BlessSlotComps::Text_Level),
        SlotTable::Bind("Text_UpgradeProgress", "Slider_Upgrade/Text_UpgradeProgress",
                        &BlessSlotComps::Text_UpgradeProgress),
        SlotTable::Bind("Content", "Content", &BlessSlotComps::Content),
        SlotTable::Bind("Slider_Time", "Content/Slider_Time", &BlessSlotComps::Slider_Time),
        SlotTable::Bind("Text_FullTime", "Content/Slider_Time/Text_FullTime", &BlessSlotComps::Text_FullTime),
        SlotTable::Bind("Text_CurrentTime", "Content/Slider_Time/Text_CurrentTime", &BlessSlotComps::Text_CurrentTime),
        SlotTable::Bind("WorkingTips", "Content/Slider_Time/WorkingTips", &BlessSlotComps::WorkingTips),
        SlotTable::Bind("Text_TotalYield", "Content/Text_TotalYield", &BlessSlotComps::Text_TotalYield),
        SlotTable::Bind("Text_CurrentYield", "Content/Text_CurrentYield", &BlessSlotComps::Text_CurrentYield),
        SlotTable::Bind("BtnStart", "Content/BtnStart", &BlessSlotComps::BtnStart),
        SlotTable::Bind("Text_Start", "Content/BtnStart/Text_Start", &BlessSlotComps::Text_Start),
        SlotTable::Bind("BtnPick", "Content/BtnPick", &BlessSlotComps::BtnPick),
        SlotTable::Bind("Text_Pick", "Content/BtnPick/Text_Pick", &BlessSlotComps::Text_Pick),
        SlotTable::Bind("LockContent", "LockContent", &BlessSlotComps::LockContent),
        SlotTable::Bind("LockIcon", "LockContent/LockIcon", &BlessSlotComps::LockIcon),
        SlotTable::Bind("Text_UnLockTips", "LockContent/Text_UnLockTips", &BlessSlotComps::Text_UnLockTips),
        SlotTable::Bind("BtnUnlock", "LockContent/BtnUnlock", &BlessSlotComps::BtnUnlock),
        SlotTable::Bind("Text_Pick1", "LockContent/BtnUnlock/Text_Pick1", &BlessSlotComps::Text_Pick1),
    };
    return table;
}

const BlessTable& BlessUIComps::Table() {
    static const BlessTable table{
        BlessTable::Bind("Dimed", "Dimed", &BlessUIComps::Dimed),
        BlessTable::Bind("Text_Title", "Popup/Text_Title", &BlessUIComps::Text_Title),
        BlessTable::Bind("MineField", "Popup/MineField", &BlessUIComps::MineField),
        BlessTable::Bind("BlessSlot_3", "Popup/MineField/BlessSlot_3", &BlessUIComps::BlessSlot_3),
        BlessTable::Bind("Content0", "Popup/MineField/Content0", &BlessUIComps::Content0),
        BlessTable::Bind("BlessSlot_0", "Popup/MineField/Content0/BlessSlot_0", &BlessUIComps::BlessSlot_0),
        BlessTable::Bind("BlessSlot_1", "Popup/MineField/Content0/BlessSlot_1", &BlessUIComps::BlessSlot_1),
        BlessTable::Bind("BlessSlot_2", "Popup/MineField/Content0/BlessSlot_2", &BlessUIComps::BlessSlot_2),
        BlessTable::Bind("Text_Name", "Popup/MineField/Text_Name", &BlessUIComps::Text_Name),
        BlessTable::Bind("Text_BaseYield", "Popup/MineField/Text_BaseYield", &BlessUIComps::Text_BaseYield),
        BlessTable::Bind("Text_YieldRateTips", "Popup/MineField/Text_YieldRateTips", &BlessUIComps::Text_YieldRateTips),
        BlessTable::Bind("Text_FullTime", "Popup/MineField/Text_FullTime", &BlessUIComps::Text_FullTime),
        BlessTable::Bind("VipTips", "Popup/MineField/Text_FullTime/VipTips", &BlessUIComps::VipTips),
        BlessTable::Bind("Text_BlessCount", "Popup/MineField/Text_BlessCount", &BlessUIComps::Text_BlessCount),
        BlessTable::Bind("Button_Vip", "Popup/MineField/Button_Vip", &BlessUIComps::Button_Vip),
        BlessTable::Bind("Button_Bless", "Popup/MineField/Button_Bless", &BlessUIComps::Button_Bless),
        BlessTable::Bind("Text_BlessCost", "Popup/MineField/Button_Bless/Text_BlessCost", &BlessUIComps::Text_BlessCost),
        BlessTable::Bind("Button_BlessAD", "Popup/MineField/Button_BlessAD", &BlessUIComps::Button_BlessAD),
    };
    return table;
}

void BlessUIComps::Init(platform::SceneObject* root) {
    // The base call binds the slot roots from the table, and the loop reads those pointers, so it
    // has to come first. The slots are ordered by their number even though BlessSlot_3 sits
    // outside Content0. A missing root leaves its slot unbound, with null elements.
    Comps<BlessUIComps>::Init(root);
    const std::array<platform::RectTransform*, 4> roots{BlessSlot_0, BlessSlot_1, BlessSlot_2, BlessSlot_3};
    for (size_t i = 0; i < roots.size(); ++i)
        if (roots[i]) slots[i].Init(roots[i]->gameObject());
}

// Set-up ---------------------------------------------------------------------------------------

void BlessUI::Init() {
    comps = std::make_unique<BlessUIComps>();
    comps->Init(transform());
    isPlayPopAudio = false;
    isPlayCloseAudio = false;
    fadeEnabled = false;
    useAnchorPresetsStretchAll = true;
    InitBlessSlots();
    if (auto* bless = comps->Button_Bless)
        bless->onClick.AddListener([this, bless] {
            UIUtils::ButtonDelayTakeEffect(bless, 0.3f);
            AudioManager::Instance().PlayAudio("Click");
            ProcessBless(1);
        });
    if (auto* video = comps->Button_BlessAD)
        video->onClick.AddListener([this, video] {
            UIUtils::ButtonDelayTakeEffect(video);
            AudioManager::Instance().PlayAudio("Click");
            // The page is kept alive until the video reports back. ProcessBless reads currentSlot
            // at that time, so the blessing goes to the slot in focus then.
            auto self = std::static_pointer_cast<BlessUI>(shared_from_this());
            SdkAgent::Instance().ShowExpressRewardAd("ADBless3", [self] { self->ProcessBless(3); });
        });
    if (comps->Button_Vip) comps->Button_Vip->onClick.AddListener([this] { OnVip(); });
}

void BlessUI::InitBlessSlots() {
    // Sets what depends on the slot's position and not on its field: frame, glow colours and the
    // starting look, which is locked with the first slot in focus. ConfigSlot later replaces the
    // locked look with the field's real state.
    for (int i = 0; i < SlotCount; ++i) {
        BlessSlotComps& slot = Slot(i);
        if (slot.transform) UIUtils::FillSpriteAsync(slot.transform->GetComponent<platform::Image>(), ResConsts::BlessSlotFrames[i]);
        if (slot.BackGlow) slot.BackGlow->color = backGlows[i];
        if (slot.Glow) slot.Glow->color = glows[i];
        SetShown(slot.Focus, i == 0);
        SetShown(slot.LockContent, true);
        SetShown(slot.Content, false);
        SetShown(slot.Level_Full, false);
        // StopTimer, StartTimer and UpdateYieldTimeProgress use these timers without a null check,
        // so they must exist before SetData is called.
        currentYieldTimers[i] = std::make_unique<TextTimer>(slot.Text_CurrentTime, false);
    }
}

void BlessUI::SetData(const Args& args) {
    mineFieldVos = args.fields;
    // Each slot index is used directly as a field index, so a list shorter than the slot count is
    // not drawn at all.
    if (mineFieldVos.size() < SlotCount) return;
    ConfigBlessSlots();
}

void BlessUI::ConfigBlessSlots() {
    // Timers and listeners left from an earlier SetData are removed before any slot is set up
    // again. Otherwise one tap would run its action several times, and an old timer would go on
    // counting into the new fields.
    for (int i = 0; i < SlotCount; ++i) {
        StopTimer(i);
        BlessSlotComps& slot = Slot(i);
        for (auto* button : {slot.RootButton(), slot.BtnUnlock, slot.BtnStart, slot.BtnPick})
            if (button) button->onClick.RemoveAllListeners();
    }
    for (int i = 0; i < SlotCount; ++i) ConfigSlot(i);
    // Keeps the player's slot across a new SetData and falls back to the first one when none has
    // been chosen yet.
    FocusBlessSlot(currentSlot >= 0 ? currentSlot : 0);
}

// Draws one slot from its field and attaches its buttons. It adds listeners without removing old
// ones, so it relies on ConfigBlessSlots having cleared them. The lambdas capture the index and
// look the field up on each tap.
void BlessUI::ConfigSlot(int i) {
    BlessSlotComps& slot = Slot(i);
    MineFieldVo& field = Field(i);
    const MineField& row = *field.configData;
    SetShown(slot.Level, field.lv < LvMax);
    SetShown(slot.Level_Full, field.lv == LvMax);
    SetShown(slot.LockContent, field.isLock);
    SetShown(slot.Content, !field.isLock);
    SetShown(slot.BtnStart, Idle(field));
    SetShown(slot.BtnPick, !Idle(field));
    SetShown(slot.WorkingTips, true);
    SetWorkingTips(i);
    // Snapping, because the slot is being drawn for the first time and a slow climb from the bar's
    // old value would mean nothing.
    UpdateUpgradeProgress(i, true);
    ScreenText::SetQuality(slot.Text_Name, row.Name, row.Color);
    SetShown(slot.Vip, field.isVipStartup);
    UIUtils::FillSpriteAsync(slot.Icon, row.Icon);
    // The timer resumes from the seconds stored in the field. It has to start before
    // UpdateYieldTimeProgress, which stops it again when those seconds already reach the full
    // time; the other way round it would keep running.
    if (field.isWorking) StartTimer(i, field.currentYieldSeconds);
    Write(slot.Text_FullTime, FullTimeText(field));
    UpdateYieldTimeProgress(i);
    UpdateYieldInfo(i);
    if (slot.BtnUnlock) slot.BtnUnlock->onClick.AddListener([this, i] { OnUnlock(i); });
    if (slot.BtnStart) slot.BtnStart->onClick.AddListener([this, i] { OnStart(i); });
    if (slot.BtnPick) slot.BtnPick->onClick.AddListener([this, i] { OnPick(i); });
    if (auto* focus = slot.RootButton()) focus->onClick.AddListener([this, i] { FocusBlessSlot(i); });
}

// Saves on leaving, because within this page only starting and unlocking save right away; what
// else changed is written here at the latest.
void BlessUI::OnHide() { SaveNow(); }

// Timers ---------------------------------------------------------------------------------------

void BlessUI::StartTimer(int i, int seconds) {
    TextTimer& timer = *currentYieldTimers[i];
    timer.StartTimer(Slot(i).Text_CurrentTime, seconds);
    timer.updateCallback = [this, i] { OnSlotTick(i); };
    // Draws the time at once instead of leaving the old text up until the first tick.
    timer.UpdateTimerText();
}

void BlessUI::StopTimer(int i) { currentYieldTimers[i]->StopTimer(); }

void BlessUI::OnSlotTick(int i) {
    MineFieldVo& field = Field(i);
    // The field's own counter is the measure of progress, and the bar and yield texts are computed
    // from it, so it is raised before they are drawn. With a full time of 10 seconds, the first
    // nine ticks end at the comparison below and the tenth completes the field.
    ++field.currentYieldSeconds;
    BlessSlotComps& slot = Slot(i);
    if (slot.Slider_Time) slot.Slider_Time->SetValue(field.yieldNormalizeTime());
    UpdateYieldInfo(i);
    if (field.currentYieldSeconds < field.yieldFullTimeSeconds()) return;
    if (slot.Slider_Time) slot.Slider_Time->SetValue(1);
    // The tick runs inside the timer's own handler: the timer ends, its handler stays until the
    // next start replaces it.
    currentYieldTimers[i]->timer.Remove();
    Mine().CompleteMining(field);
    // Comes after CompleteMining, since the label is chosen from the working flag and the yields
    // as they stand then.
    SetWorkingTips(i);
}

// Drawing --------------------------------------------------------------------------------------

void BlessUI::SetWorkingTips(int i) {
    const MineFieldVo& field = Field(i);
    // Working wins over the rest, so a running field with yield ready still reads as in progress.
    // Once stopped, yield that was picked or can be picked marks it as finished, and a field with
    // neither shows no label.
    Write(Slot(i).WorkingTips, field.isWorking ? "[开采中]"
                               : field.pickedYield > 0 || field.pickableYield() > 0 ? "[已完成]"
                                                                                     : "");
}

void BlessUI::UpdateYieldInfo(int i) {
    const MineFieldVo& field = Field(i);
    BlessSlotComps& slot = Slot(i);
    if (slot.Text_TotalYield) {
        // This runs on every tick of every working slot. The text is built in the member text_,
        // whose storage is reused from call to call, and then copied to the label.
        text_.assign("产量：").append(std::to_string(field.currentYield())).append("/").append(
            std::to_string(field.totalYield()));
        slot.Text_TotalYield->text = text_;
    }
    if (slot.Text_CurrentYield) {
        text_.assign("当前可收获：").append(std::to_string(field.pickableYield()));
        slot.Text_CurrentYield->text = text_;
    }
}

void BlessUI::UpdateYieldTimeProgress(int i) {
    MineFieldVo& field = Field(i);
    if (field.currentYieldSeconds >= field.yieldFullTimeSeconds()) {
        // Seconds beyond the full time are cut back to it and the timer ends, so neither the time
        // text nor the bar can run past the end. This also changes the field itself, not just its
        // display.
        field.currentYieldSeconds = field.yieldFullTimeSeconds();
        StopTimer(i);
    }
    currentYieldTimers[i]->UpdateTimerText(field.currentYieldSeconds);
    platform::Slider* bar = Slot(i).Slider_Time;
    if (!bar) return;
    const float to = field.yieldNormalizeTime();
    // A forward move is animated in proportion to its distance: from 0.2 to 0.7 takes half of
    // SliderAnimationDuration. A move back, such as the restart of a field, is set at once so the
    // bar never appears to lose progress slowly.
    if (to > bar->value())
        Animate(bar, to, (to - bar->value()) * SliderAnimationDuration);
    else
        bar->SetValue(to);
}

// A level-up shows as a bar running full that restarts from 0; so does an unchanged count.
void BlessUI::UpdateUpgradeProgress(int i, bool snapping) {
    const MineFieldVo& field = Field(i);
    BlessSlotComps& slot = Slot(i);
    Write(slot.Text_Level, std::to_string(field.lv));
    // The top level has no next target, so the text ends in "/-", the bar stays full, and the
    // row's required count is not used.
    if (field.lv >= LvMax) {
        Write(slot.Text_UpgradeProgress, std::to_string(field.currentUpgradeBlessCount) + "/-");
        if (slot.Slider_Upgrade) slot.Slider_Upgrade->SetValue(1);
        return;
    }
    const int required = field.configData->UpgradeBlessCount;
    Write(slot.Text_UpgradeProgress, std::to_string(field.currentUpgradeBlessCount) + "/" + std::to_string(required));
    // A row that requires nothing gives a share of 1, which also avoids the division by zero. It
    // then takes the path below that runs full and ends at 0.
    const float f = required > 0 ? static_cast<float>(field.currentUpgradeBlessCount) / static_cast<float>(required) : 1;
    platform::Slider* bar = slot.Slider_Upgrade;
    if (!bar) return;
    // The plain climb: a bar at 0.5 with 3 of 4 blessings moves to 0.75 in a quarter of
    // SliderAnimationDuration. When snapping, the duration is 0.
    if (bar->value() < f && f < 1) {
        Animate(bar, f, snapping ? 0 : (f - bar->value()) * SliderAnimationDuration);
        return;
    }
    // The restart: a bar at 0.8 that now stands for 1 of 5 runs full in 0.2 seconds, jumps to 0
    // and climbs to 0.2. The second climb waits for the first to complete, as two tweens on one
    // bar would fight over its value. Snapping shortens the second climb but not the first.
    Animate(bar, 1, 0.2f, [bar, f, snapping] {
        bar->SetValue(0);
        if (f < 1) Animate(bar, f, snapping ? 0 : f * SliderAnimationDuration);
    });
}

// Fills the panel that all slots share, so the field passed in should be the one in focus. Callers
// that act on a slot by index focus it first.
void BlessUI::RefreshBlessSlotInfo(const MineFieldVo& field) {
    const MineField& row = *field.configData;
    ScreenText::SetQuality(comps->Text_Name, row.Name, row.Color);
    Write(comps->Text_BaseYield, "基础产量：" + std::to_string(row.BaseYield));
    Write(comps->Text_YieldRateTips, "当前产量：矿场等级100% + 关卡" + UIUtils::PercentStr(field.stageBonusRate()) +
                                         " + 祈福" + UIUtils::PercentStr(field.blessBonusRate));
    Write(comps->Text_FullTime, "满产时间：" + std::to_string(field.yieldFullTimeHour()) + "小时");
    Write(comps->VipTips, field.isVipStartup ? "（<3倍祝福>已生效）" : "（<3倍祝福>：12小时->4小时）");
    Write(comps->Text_BlessCount,
          "祈福次数：" + std::to_string(field.currentBlessCount) + "/" + std::to_string(Consts::BlessCountMax));
    Write(comps->Text_BlessCost,
          "花费：" + std::to_string(row.CostPower) + "体力, " + std::to_string(row.CostGold) + "金币");
    // Switched both ways on each refresh, because the same button serves fields with and without
    // the boost.
    if (comps->Button_Vip) comps->Button_Vip->interactable = !field.isVipStartup;
}

void BlessUI::FocusBlessSlot(int i) {
    // Focusing the same slot again does nothing, not even a redraw. After a change to the focused
    // field, call RefreshBlessSlotInfo directly, as StartMining does.
    if (i == currentSlot) return;
    if (currentSlot >= 0) SetShown(Slot(currentSlot).Focus, false);
    currentSlot = i;
    SetShown(Slot(i).Focus, true);
    RefreshBlessSlotInfo(Field(i));
}

void BlessUI::RefreshUI() {
    if (currentSlot < 0) return;
    // Redraws just the focused slot, without snapping, because the player is looking at it and
    // should see the bar move. With no slot in focus, the function has already returned, leaving
    // the wallet display as it was.
    UpdateUpgradeProgress(currentSlot, false);
    UpdateYieldTimeProgress(currentSlot);
    RefreshBlessSlotInfo(Field(currentSlot));
    UpdateStatsUI();
}

void BlessUI::UpdateStatsUI() { HallWallet::UpdateStatsUI(); }

// Actions --------------------------------------------------------------------------------------

void BlessUI::OnStart(int i) {
    UIUtils::ButtonDelayTakeEffect(Slot(i).BtnStart);
    AudioManager::Instance().PlayAudio("Click");
    FocusBlessSlot(i);
    StartMining(i);
}

// Used by the start button and by the delayed automatic start, so it may be called for a field
// that is already running.
void BlessUI::StartMining(int i) {
    BlessSlotComps& slot = Slot(i);
    MineFieldVo& field = Field(i);
    // The buttons are switched before the working check, so a call for a running field still
    // leaves the pick button showing.
    SetShown(slot.BtnStart, false);
    SetShown(slot.BtnPick, true);
    if (field.isWorking) return;
    // The record must be changed first: the timer, the label, the bar and the panel that follow
    // are all meant to show the newly started field.
    Mine().StartMining(field);
    StartTimer(i, 0);
    SetWorkingTips(i);
    UpdateYieldTimeProgress(i);
    UpdateYieldInfo(i);
    RefreshBlessSlotInfo(field);
    AnalyticsAgent::Event("StartMining", field.configData->Name);
    Toast::Show("开矿成功~");
    // Saved at once and not left to OnHide, so a start is kept even if the page is never closed
    // properly.
    SaveNow();
}

void BlessUI::OnPick(int i) {
    BlessSlotComps& slot = Slot(i);
    UIUtils::ButtonDelayTakeEffect(slot.BtnPick);
    AudioManager::Instance().PlayAudio("Click");
    FocusBlessSlot(i);
    MineFieldVo& field = Field(i);
    // Read before PickMine, because picking changes what is left. With 12 ready, the toast says
    // x12 while the label below shows the remainder.
    const int amount = field.pickableYield();
    if (Mine().PickMine(field)) {
        // A yield without an item row still gets its toast, with an empty name between the
        // brackets.
        const auto prop = ConfigManager::Instance().tables->TbProp().GetOrDefault(field.configData->YieldPropId);
        Toast::Show("得到[" + (prop ? prop->Name : std::string()) + "]x" + std::to_string(amount));
        Write(slot.Text_CurrentYield, "当前可收获：" + std::to_string(field.pickableYield()));
        AudioManager::Instance().PlayAudio("Coins");
        AnalyticsAgent::Event("PickMine", field.configData->Name);
    }
    // Stands outside the success branch, so a field whose whole yield was taken earlier is
    // restarted even when this pick brought nothing. A field still running has yield to come and
    // is left alone.
    if (field.pickedYield >= field.totalYield()) DelayAutoStartMining(i);
}

void BlessUI::DelayAutoStartMining(int i) {
    UpdateYieldInfo(i);
    UpdateYieldTimeProgress(i);
    // The start button is offered during the wait, so the player can start by hand without waiting
    // for the automatic start. The toast names the wait as three seconds, so its text has to
    // follow AutoStartDelay.
    SetShown(Slot(i).BtnStart, true);
    SetShown(Slot(i).BtnPick, false);
    Toast::Show("3秒后自动开矿~");
    auto self = std::static_pointer_cast<BlessUI>(shared_from_this());
    platform::Tweens::DelayedCall(
        AutoStartDelay, [self, i] {
            // By the time this runs the player may have pressed start. The check keeps the field
            // from being started a second time; the captured shared pointer keeps the page alive
            // even if it was closed meanwhile.
            if (!self->Field(i).isWorking) self->StartMining(i);
        },
        true);
}

void BlessUI::OnUnlock(int i) {
    UIUtils::ButtonDelayTakeEffect(Slot(i).BtnUnlock);
    AudioManager::Instance().PlayAudio("Click");
    FocusBlessSlot(i);
    auto self = std::static_pointer_cast<BlessUI>(shared_from_this());
    // Unlocking takes two steps, a confirmation and then a rewarded video, and the field changes
    // in the video's callback. Both lambdas hold the page and the index, so the unlock stays with
    // the tapped slot even if the focus moves.
    Alert::Show("解锁", "是否解锁矿场？", "解锁", Alert::AlertStyle::Style_AD, [self, i] {
        SdkAgent::Instance().ShowExpressRewardAd("ADUnlockMineField4", [self, i] {
            MineFieldVo& field = self->Field(i);
            Mine().UnlockMineField(field);
            // The lock is read back from the field and not assumed gone, so the slot shows
            // whatever state UnlockMineField has left.
            SetShown(self->Slot(i).LockContent, field.isLock);
            SetShown(self->Slot(i).Content, !field.isLock);
            AnalyticsAgent::Event("ADUnlockMineField4");
            // Written before the automatic start is scheduled, so the unlock earned by the video
            // is stored even if the game ends during the wait.
            SaveNow();
            self->DelayAutoStartMining(i);
        });
    }, nullptr);
}

// Blesses the focused field, once for the paid button or three times over for the video. A field
// that is not running is turned away with a hint at the next step: harvest if yield is waiting,
// start if not.
void BlessUI::ProcessBless(int multiple) {
    if (currentSlot < 0) return;
    MineFieldVo& field = Field(currentSlot);
    if (!field.isWorking) {
        Toast::Show(field.pickableYield() > 0 ? "请先采矿~" : "请先开矿~");
        return;
    }
    // The limit applies to single blessings. At BlessCountMax a call with 1 is refused with a
    // pointer to the video, while a call with 3 goes through at any count.
    if (multiple == 1 && field.currentBlessCount >= Consts::BlessCountMax) {
        Toast::Show("祈福次数已满，请使用x3祈福");
        return;
    }
    Mine().BlessMine(field, multiple);
    AnalyticsAgent::Event(multiple == 1 ? "Bless" : "ADBless3", field.configData->Name);
}

void BlessUI::OnVip() {
    AudioManager::Instance().PlayAudio("Click");
    if (currentSlot < 0) return;
    // Tested before the video starts, so the player does not watch one for a field that already
    // has the boost.
    if (Field(currentSlot).isVipStartup) {
        Toast::Show("<3倍祝福>已开启，请选择其他矿场~");
        return;
    }
    auto self = std::static_pointer_cast<BlessUI>(shared_from_this());
    SdkAgent::Instance().ShowExpressRewardAd("ADStartupVip", [self] { self->ProcessStartupVip(); });
}

void BlessUI::ProcessStartupVip() {
    // The index is taken once and used for every step, so the boost, the badge and the redraw all
    // concern the same slot.
    const int i = currentSlot;
    MineFieldVo& field = Field(i);
    Mine().StartupVip(field);
    AnalyticsAgent::Event("ADStartupVip", std::to_string(field.type));
    SetShown(Slot(i).Vip, true);
    Write(Slot(i).Text_FullTime, FullTimeText(field));
    // The boost shortens the full time, 12 hours to 4 by the panel's text, so a field five hours
    // in is already past its end. This call cuts the seconds back to the new limit and stops the
    // timer; a field three hours in just gets a longer bar. It has to follow StartupVip to see the
    // new limit.
    UpdateYieldTimeProgress(i);
    UpdateYieldInfo(i);
    SetWorkingTips(i);
    RefreshBlessSlotInfo(field);
}

}  // namespace game
