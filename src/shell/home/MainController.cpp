/*
 * Runs the home hall: a repeating tick restores power, checks the daily reset and saves the
 * record, while the feature screens lie side by side and slide past the view. ConfigScreens fills
 * uiList, swipeTweeners and xTargetList, which share one index, and should finish before
 * ShowMainUI, whose first showing snaps to the equipment page. SwipeScreen then moves every entry
 * by the same amount, so the chosen one lands at anchor 0. The rest serves the wallet bar and the
 * stats reward, whose daily counts are kept in the player record.
 */
#include "shell/home/MainController.h"

#include <cmath>
#include <cstdlib>

#include "framework/core/Port.h"
#include "framework/time/NetworkTime.h"
#include "platform/core/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "progression/bonus/BonusController.h"
#include "progression/manager/EquipController.h"
#include "progression/forge/ForgeController.h"
#include "progression/manager/PlayerManager.h"
#include "progression/mine/BlessController.h"
#include "progression/shop/ShopController.h"
#include "progression/stage/StageController.h"
#include "shell/analytics/AnalyticsAgent.h"
#include "shell/analytics/GAConsts.h"
#include "shell/audio/AudioManager.h"
#include "shell/home/MainUI.h"
#include "framework/core/Injector.h"
#include "shell/sdk/SdkAgent.h"
#include "shell/ui/UIManager.h"
#include "shell/widgets/Alert.h"
#include "shell/widgets/Toast.h"

namespace game {
namespace {
// The record must be loaded before this controller is used; there is no check for null.
PlayerVo& Record() { return *PlayerManager::Instance().PlayerVo; }

platform::RectTransform* RectOf(const BaseUI& screen) {
    return screen.transform() ? screen.transform()->GetComponent<platform::RectTransform>() : nullptr;
}

// The run's controller of that class; null for one the application has not bound and that has no
// parameterless constructor.
template <typename Controller>
std::shared_ptr<Controller> Find() {
    return Port<Injector>::Get().GetInstance<Controller>();
}

template <typename Controller>
Controller& Get() {
    // For controllers that must be available. The stage controller may be absent, so its caller
    // uses Find and tests the result.
    return *Find<Controller>();
}

// The screen a controller has just shown, as the screen manager holds it.
std::shared_ptr<BaseUI> Shown(const std::string& uiName) {
    auto& screens = UIManager::Instance().viewDict;
    auto found = screens.find(uiName);
    return found == screens.end() ? nullptr : found->second;
}

// The case numbers are also the positions in uiList, so they fix the order from left to right. The
// controllers' show calls are not used for a result here, so the screen is fetched by name
// afterwards.
platform::Task<std::shared_ptr<BaseUI>> ShowScreenOf(int screenIndex) {
    switch (screenIndex) {
        case 0:
            co_await Get<BlessController>().ShowBlessUI();
            co_return Shown("BlessUI");
        case 1:
            co_await Get<EquipController>().ShowEquipUI(true);
            co_return Shown("EquipUI");
        case 2:
            if (auto stages = Find<StageController>()) co_await stages->ShowStageUI();
            co_return Shown("StageUI");
        case 3:
            co_await Get<ShopController>().ShowShopUI();
            co_return Shown("ShopUI");
        case 4:
            co_await Get<ForgeController>().ShowForgeUI();
            co_return Shown("ForgeUI");
        default:
            co_return nullptr;
    }
}
}  // namespace

void MainController::Init() {
    if (isInit) return;
    isInit = true;
    UpdatePower();
    TryResetAt21Oclock();
    timers_.Repeat(kTickSeconds, [this] { OnTick(); });
}

void MainController::UpdatePower() {
    PlayerVo& record = Record();
    // Without both dates there is no absence to measure, and a gap of zero or less gives nothing.
    if (!record.OfflineDate || !record.LoginDate) return;
    const double minutes = static_cast<double>(*record.LoginDate - *record.OfflineDate) / 60000.0;
    if (minutes <= 0) return;
    // One point for three minutes away, rounded to the nearest whole number: 100 minutes give
    // 33.33, so 33. In the default rounding mode a half goes to the even number, so 7.5 minutes
    // give 2.5, so 2.
    const int amount = static_cast<int>(std::nearbyint(static_cast<float>(minutes) / 3.0f));
    record.AddPowerCheckMax(amount);
    GAME_LOG("UpdatePower power: " + std::to_string(amount) + " diff.TotalMinutes: " + std::to_string(minutes));
}

void MainController::TryResetAt21Oclock() {
    PlayerVo& record = Record();
    const DateTime now = NetworkTime::Instance().GetCurrentTime();
    // A reset is due when there has been none, when a full day has passed, or when the reset hour
    // has come since the last one. The last test compares hours alone and leaves longer gaps to
    // the day test. A reset made at kResetHour or later does not meet it again that evening.
    bool reset = !record.ResetDate;
    if (!reset) reset = now - *record.ResetDate >= DateTime::kMsPerDay;
    if (!reset) reset = now.Civil().hour >= kResetHour && record.ResetDate->Civil().hour <= kResetHour - 1;
    if (!reset) return;
    platform::Log("重置成功");
    record.ResetEveryDay();
}

void MainController::OnTick() {
    // Counts ticks and goes up before the checks, so the remainder tests below first succeed after
    // a full interval, not at count 0.
    loginMinutes += 1;
    TryResetAt21Oclock();
    TryRecoverPower();
    TrySyncSavePlayVo();
}

void MainController::TryRecoverPower() {
    if (loginMinutes % kPowerEveryTicks == 0) Record().AddPowerCheckMax(1);
}

void MainController::TrySyncSavePlayVo() {
    if (loginMinutes % kSaveEveryTicks == 0) PlayerManager::Instance().SavePlayerVo(true);
}

// The screens ----------------------------------------------------------------------------------

platform::Task<void> MainController::ConfigScreens() {
    for (int index = 0; index < kScreenCount; ++index) {
        std::shared_ptr<BaseUI> screen = co_await ShowScreen(index);
        // Each screen is shown once so that it exists, then closed until a swipe brings it in.
        if (screen) screen->CloseSelf();
        // A null screen is stored too; leaving it out would shift the later screens away from
        // their indexes.
        uiList.push_back(std::move(screen));
    }
    ConfigScreenLayout();
}

void MainController::ConfigScreenLayout() {
    swipeTweeners.assign(uiList.size(), nullptr);
    xTargetList.clear();
    for (size_t i = 0; i < uiList.size(); ++i) {
        if (auto* rect = uiList[i] ? RectOf(*uiList[i]) : nullptr) {
            // Each screen is as wide as its parent and stands at its own index: screen 2 spans
            // anchors 2 to 3. At first screen 0 is therefore the one in view.
            rect->anchorMin = {static_cast<float>(i), 0};
            rect->anchorMax = {static_cast<float>(i + 1), 1};
        }
        xTargetList.push_back(static_cast<float>(i));
    }
}

platform::Task<std::shared_ptr<BaseUI>> MainController::ShowScreen(int screenIndex) {
    if (screenIndex < 0 || screenIndex > 4) co_return nullptr;
    std::shared_ptr<BaseUI> screen = co_await ShowScreenOf(screenIndex);
    GAME_LOG("ShowScreen screenIndex: " + std::to_string(screenIndex) +
                  " flagLogin: " + (flagLogin ? "True" : "False"));
    // The screen just shown may lie on top, so the main UI is moved back above it.
    if (_mainUI && _mainUI->transform()) _mainUI->transform()->SetAsLastSibling();
    co_return screen;
}

platform::Task<void> MainController::ShowMainUI(bool stageMode) {
    MainUI::Args args{stageMode};  // named: a braced temporary in co_await is unsafe with this compiler
    _mainUI = co_await UIManager::Instance().Show<MainUI>(args);
    OnMainUIShown();
}

void MainController::OnMainUIShown() {
    bool snapping = false;
    // Only the first showing reports the login, schedules the offline bonus and jumps to the page
    // without sliding.
    if (!flagLogin) {
        flagLogin = true;
        snapping = true;
        AnalyticsAgent::Event(GAConsts::Login);
        timers_.Once(kOfflineBonusDelay, [this] {
            Get<BonusController>().ShowOfflineBonusUI();
            offlineSettled_ = true;
        });
    }
    // The equipment page comes into view. When it was the page in view as the hall was hidden,
    // there is nothing to swipe: it is shown again where it stands.
    if (currentScreenIndex == kEquipScreen) ShowScreen(kEquipScreen).Forget();
    else SwipeScreen(kEquipScreen, snapping);
    AudioManager::Instance().PlayBGM("HallLoop", true, 0.8f);
}

void MainController::HideMainUI() {
    if (_mainUI) _mainUI->CloseSelf();
    // The equipment page is hidden through its controller, which is why the loop below passes it
    // over. currentScreenIndex is kept, so the next showing can tell which page was in view.
    Get<EquipController>().HideEquipUI();
    for (const auto& screen : uiList)
        if (screen && screen->name() != "EquipUI") screen->CloseSelf();
}

void MainController::SwipeScreen(int screenIndex, bool snapping) {
    if (screenIndex == currentScreenIndex) return;
    if (!snapping) AudioManager::Instance().PlayAudio("Swipe", false, 1);
    // Before the first swipe the index is negative while the layout has screen 0 in view, so the
    // distance is counted from 0.
    const int from = currentScreenIndex < 0 ? 0 : currentScreenIndex;
    const float distance = static_cast<float>(std::abs(from - screenIndex));
    // Going right moves the screens left. From 1 to 3 the shift is -2: the targets -1, 0, 1, 2, 3
    // become -3, -2, -1, 0, 1, and screen 3 is in view. Screens 1 to 3 are in range and slide; the
    // others are hidden.
    const float shift = from < screenIndex ? -distance : distance;
    const int lo = std::min(from, screenIndex);
    const int hi = std::max(from, screenIndex);
    for (size_t i = 0; i < uiList.size(); ++i) {
        const int index = static_cast<int>(i);
        Swipe(i, from, screenIndex, shift, index >= lo && index <= hi, snapping);
    }
    currentScreenIndex = screenIndex;
    if (_mainUI) _mainUI->ProcessClickAnimation(screenIndex);
}

void MainController::Swipe(size_t index, int from, int target, float shift, bool inRange, bool snapping) {
    std::shared_ptr<BaseUI> screen = uiList[index];
    platform::RectTransform* rect = screen ? RectOf(*screen) : nullptr;
    // Done before the null check so that the targets of all entries stay in step. The start comes
    // from the real anchor and the end from this target, so a swipe that interrupts another begins
    // where the screen is and still ends on a whole position.
    xTargetList[index] += shift;
    if (!rect) return;
    const float start = rect->anchorMin.x;
    const float end = xTargetList[index];
    const platform::Vector2 min = rect->anchorMin;
    const platform::Vector2 max = rect->anchorMax;
    float seconds = 0;
    if (!inRange) {
        screen->SetActive(false);
    } else {
        screen->SetActive(true);
        seconds = snapping ? 0 : kSwipeSeconds;
        // The target was closed earlier, so its controller has to show it again; the call is not
        // awaited and runs beside the slide.
        if (static_cast<int>(index) == target) ShowScreen(target).Forget();
    }
    // An unfinished swipe would go on writing the same anchors as the new one.
    if (swipeTweeners[index] && swipeTweeners[index]->IsPlaying()) swipeTweeners[index]->Kill();
    platform::Weak<platform::RectTransform> moved(rect);
    auto tween = platform::Tweens::Value(start, end, seconds, [moved, start, min, max](float value) {
        if (!moved) return;
        // Both anchors move by the same amount, which keeps the screen's width: from start 1, a
        // value of 0.25 moves each by -0.75.
        moved->anchorMin = {min.x + value - start, min.y};
        moved->anchorMax = {max.x + value - start, max.y};
    });
    const bool wasInView = static_cast<int>(index) == from;
    const bool isTarget = static_cast<int>(index) == target;
    // Held weakly so that a running tween does not keep a released screen alive.
    std::weak_ptr<BaseUI> held = screen;
    tween->OnComplete([held, wasInView, isTarget] {
        auto done = held.lock();
        if (!done || isTarget) return;
        // The screen that was in view closes; one that was only passed over is hidden. A screen
        // closed before (as at the first showing) is hidden either way.
        if (wasInView) done->CloseSelf();
        done->SetActive(false);
    });
    swipeTweeners[index] = tween;
}

// The wallet bar -------------------------------------------------------------------------------

StatsUIComps* MainController::StatsUI() const { return _mainUI ? _mainUI->StatsUI() : nullptr; }

platform::Vector3 MainController::bagIconPosition() const {
    return _mainUI ? _mainUI->bagIconPosition() : platform::Vector3{};
}

const std::vector<platform::Vector3>* MainController::FlyEffectEndPositions() {
    // Read once, when the wallet bar first exists, and kept from then on. The order gold, gem,
    // power matches the values 0 to 2 of FlyEffectType. Until the bar exists the result is null,
    // and a later call tries again.
    if (!_flyEffectEndPositions) {
        StatsUIComps* stats = StatsUI();
        if (!stats) return nullptr;
        _flyEffectEndPositions = std::vector<platform::Vector3>{
            stats->GoldIcon->gameObject()->Position(), stats->GemIcon->gameObject()->Position(),
            stats->PowerIcon->gameObject()->Position()};
    }
    return &*_flyEffectEndPositions;
}

void MainController::UpdateStatsUI() {
    // The same three texts as every showing of the home screen writes.
    if (_mainUI) _mainUI->SetStatsUI();
}

bool MainController::CheckPickStatsLoot(bool free) const {
    const PlayerVo& record = Record();
    // The count is of rewards already taken, so the last one is allowed at one below the limit.
    return free ? record.CurrentFreeStatsLootCount < kFreeStatsLoots : record.CurrentADStatsLootCount < kADStatsLoots;
}

void MainController::PickStatsLoot(bool free) {
    PlayerVo& record = Record();
    (free ? record.CurrentFreeStatsLootCount : record.CurrentADStatsLootCount) += 1;
}

void MainController::ProcessAddStats() {
    if (CheckPickStatsLoot(true)) {
        // The free rewards are used up before an advertisement is offered. The count goes up in
        // the callback given to the loot alert, not when the alert is opened.
        if (showLootAlert) showLootAlert(kStatsLootId, false, "", [this] { PickStatsLoot(true); });
        return;
    }
    // Built now and captured below, so the text shows the count before this reward is added.
    const std::string tips = "今日领取次数：" + std::to_string(Record().CurrentADStatsLootCount) + "/" +
                             std::to_string(kADStatsLoots);
    if (!CheckPickStatsLoot(false)) {
        Toast::Show("今天" + std::to_string(kADStatsLoots) + "次领取已用完，明天再来吧~");
        return;
    }
    Alert::Show("提示", "确定要领取吗？", "确定", Alert::AlertStyle::Style_AD,
                [this, tips] {
                    // Confirming starts the advertisement, its reward callback opens the loot
                    // alert, and that alert's callback raises the count; stopping at an earlier
                    // step uses up nothing.
                    SdkAgent::Instance().ShowExpressRewardAd(GAConsts::ADStatsAdd, [this, tips] {
                        if (showLootAlert) showLootAlert(kStatsLootId, true, tips, [this] { PickStatsLoot(false); });
                        AnalyticsAgent::Event(GAConsts::ADStatsAdd);
                    });
                },
                nullptr);
}

void MainController::SetModelStatus(bool visible) {
    if (_mainUI) _mainUI->SetModelStatus(visible);
}

}  // namespace game
