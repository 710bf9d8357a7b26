#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/Injector.h"
#include "framework/core/OwnedTimers.h"
#include "platform/async/Task.h"
#include "platform/core/Vector.h"
#include "platform/tween/Tween.h"

namespace game {

class BaseUI;
class MainUI;
class StatsUIComps;

// The home hall: the home screen with its wallet and bottom bars, and the five feature screens
// side by side under it (0 mine fields, 1 equipment, 2 stages, 3 shop, 4 forge) that swipe into
// view. It grants the power earned while the game was closed, ticks every minute (power, autosave,
// the daily reset at 21:00) and runs the wallet bar's "+" offer. One object from the root injector.
class MainController : public IInjectable {
public:
    static constexpr float kTickSeconds = 60;
    static constexpr int kPowerEveryTicks = 3;
    static constexpr int kSaveEveryTicks = 5;
    static constexpr int kResetHour = 21;
    static constexpr float kSwipeSeconds = 0.5f;
    static constexpr float kOfflineBonusDelay = 0.5f;
    static constexpr int kStatsLootId = 888;
    static constexpr int kFreeStatsLoots = 3;
    static constexpr int kADStatsLoots = 10;
    static constexpr int kScreenCount = 5;
    static constexpr int kEquipScreen = 1;

    // Offline power, the daily reset, then the one-minute tick; once per run.
    void Init();
    // Builds the five feature screens, each closed at once, and lays them out side by side.
    platform::Task<void> ConfigScreens();
    platform::Task<void> ShowMainUI(bool stageMode);
    void HideMainUI();
    void SwipeScreen(int screenIndex, bool snapping);
    platform::Task<std::shared_ptr<BaseUI>> ShowScreen(int screenIndex);

    StatsUIComps* StatsUI() const;
    platform::Vector3 bagIconPosition() const;
    // Gold, gem and power icon positions; none until the home screen and its wallet bar exist.
    const std::vector<platform::Vector3>* FlyEffectEndPositions();
    void UpdateStatsUI();

    void ProcessAddStats();
    bool CheckPickStatsLoot(bool free) const;
    void PickStatsLoot(bool free);
    void SetModelStatus(bool visible);

    // The tick's steps.
    void OnTick();
    void UpdatePower();
    void TryResetAt21Oclock();
    void TryRecoverPower();
    void TrySyncSavePlayVo();

    // Whether this run's offline power and offline bonus have been worked out; until then the
    // logout leaves the player's offline stamp as the last run left it.
    bool OfflineSettled() const { return offlineSettled_; }

    // The reward preview of a loot row (normal: claim once or twice after a video; ad only: the
    // video claim only); `claimed` runs after a successful claim. The preview screen joins here.
    std::function<void(int lootId, bool adOnly, const std::string& tips, std::function<void()> claimed)>
        showLootAlert;

    std::shared_ptr<MainUI> _mainUI;
    std::optional<std::vector<platform::Vector3>> _flyEffectEndPositions;
    bool flagLogin = false;
    bool isInit = false;
    int loginMinutes = 0;
    std::vector<std::shared_ptr<BaseUI>> uiList;
    int currentScreenIndex = -1;
    std::vector<std::shared_ptr<platform::Tween>> swipeTweeners;
    std::vector<float> xTargetList;

private:
    void ConfigScreenLayout();
    // The first showing's login event and offline bonus, the equipment screen in view, the music.
    void OnMainUIShown();
    void Swipe(size_t index, int from, int target, float shift, bool inRange, bool snapping);

    bool offlineSettled_ = false;
    // The once-a-second tick and the delayed offline bonus, removed with the controller.
    OwnedTimers timers_;
};

}  // namespace game
