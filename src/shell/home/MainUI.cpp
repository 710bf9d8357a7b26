/*
 * Binds the home screen's scene nodes to typed fields, wires the bottom and top bar buttons, and
 * keeps the wallet texts in step with the player's record. Clicks on the bottom bar go to the
 * MainController from the injector, which does the swiping; ProcessClickAnimation here only marks
 * the chosen button. LoadResources supplies the outline material and guide prefab that the later
 * steps use, Init builds the bindings everything else dereferences, and SetData sets the mode that
 * OnShow reads. The button and icon lists share one index with the hall's screens, so their order
 * matters.
 */
#include "shell/home/MainUI.h"

#include <string>

#include "framework/assets/AssetManager.h"
#include "framework/core/Port.h"
#include "framework/utils/StringUtils.h"
#include "framework/utils/UIUtils.h"
#include "platform/core/Log.h"
#include "platform/core/ValueText.h"
#include "platform/input/Screen.h"
#include "platform/pool/ObjectPool.h"
#include "platform/tween/Tweens.h"
#include "progression/bonus/BonusController.h"
#include "progression/manager/PlayerManager.h"
#include "progression/manager/TaskController.h"
#include "progression/unlock/StartupManager.h"
#include "shell/analytics/AnalyticsAgent.h"
#include "shell/analytics/GAConsts.h"
#include "shell/audio/AudioManager.h"
#include "shell/home/MainController.h"
#include "framework/core/Injector.h"
#include "shell/setting/SettingController.h"
#include "shell/ui/BindingCatalog.h"

namespace game {
namespace {
GAME_CATALOG_TEMPLATE(MainUI::componentUI.path(), &MainUIComps::Missing);
GAME_CATALOG_TEMPLATE("Prefabs/UI/Components/Guide", &GuideComps::Missing);

constexpr float kTallBar = 340;
constexpr float kShortBar = 200;
// Width divided by height, so 0.5 is a screen exactly twice as tall as it is wide.
constexpr float kShortBarAspect = 0.5f;
constexpr float kShortTopContentY = 20;
constexpr float kHighlightScale = 1.1f;
constexpr float kHighlightSeconds = 0.1f;

template <typename T>
std::shared_ptr<T> Injected() {
    return Port<Injector>::Get().GetInstance<T>();
}

// Dereferences the manager's player without a check, so a player must be set before this screen
// loads, initialises or shows.
PlayerVo& Record() { return *PlayerManager::Instance().PlayerVo; }

// Current power over its maximum, for example "12/30"; a change to either number means rebuilding
// the whole text.
std::string PowerText(const PlayerVo& record) {
    return std::to_string(record.Power()) + "/" + std::to_string(record.PowerMax());
}

}  // namespace

const BindingTable<StatsUIComps>& StatsUIComps::Table() {
    using T = BindingTable<StatsUIComps>;
    // Built on the first call and shared afterwards. The paths start at the wallet bar's own node,
    // not at the screen's root, because MainUIComps::Init passes that node in.
    static const T table{
        T::Bind("btnAddPower", "Stats_Energe/btnAddPower", &StatsUIComps::btnAddPower),
        T::Bind("txtPower", "Stats_Energe/txtPower", &StatsUIComps::txtPower),
        T::Bind("PowerIcon", "Stats_Energe/PowerIcon", &StatsUIComps::PowerIcon),
        T::Bind("btnAddGold", "Stats_Gold/btnAddGold", &StatsUIComps::btnAddGold),
        T::Bind("txtGold", "Stats_Gold/txtGold", &StatsUIComps::txtGold),
        T::Bind("GoldIcon", "Stats_Gold/GoldIcon", &StatsUIComps::GoldIcon),
        T::Bind("btnAddGem", "Stats_Gem/btnAddGem", &StatsUIComps::btnAddGem),
        T::Bind("txtGem", "Stats_Gem/txtGem", &StatsUIComps::txtGem),
        T::Bind("GemIcon", "Stats_Gem/GemIcon", &StatsUIComps::GemIcon),
    };
    return table;
}

const BindingTable<GuideComps>& GuideComps::Table() {
    using T = BindingTable<GuideComps>;
    static const T table{T::Bind("Ring", "Ring", &GuideComps::Ring)};
    return table;
}

const BindingTable<MainUIComps>& MainUIComps::Table() {
    using T = BindingTable<MainUIComps>;
    static const T table{
        T::Bind("Background", "Background", &MainUIComps::Background),
        T::Bind("Top", "Top", &MainUIComps::Top),
        T::Bind("TopContent", "Top/TopContent", &MainUIComps::TopContent),
        T::Bind("StatsUI", "Top/TopContent/StatsUI", &MainUIComps::StatsUINode),
        T::Bind("Button_Settings", "Top/TopContent/Button_Settings", &MainUIComps::Button_Settings),
        T::Bind("Button_Task", "Top/TopContent/Button_Task", &MainUIComps::Button_Task),
        T::Bind("Button_Daliy", "Top/TopContent/Button_Daliy", &MainUIComps::Button_Daliy),
        T::Bind("Bottom", "Bottom", &MainUIComps::Bottom),
        T::Bind("Button_Bless", "Bottom/Button_Bless", &MainUIComps::Button_Bless),
        T::Bind("Icon_Bless", "Bottom/Button_Bless/Icon_Bless", &MainUIComps::Icon_Bless),
        T::Bind("Button_Inventory", "Bottom/Button_Inventory", &MainUIComps::Button_Inventory),
        T::Bind("Icon_Equip", "Bottom/Button_Inventory/Icon_Equip", &MainUIComps::Icon_Equip),
        T::Bind("Button_Stage", "Bottom/Button_Stage", &MainUIComps::Button_Stage),
        T::Bind("Icon_Battle", "Bottom/Button_Stage/Icon_Battle", &MainUIComps::Icon_Battle),
        T::Bind("Button_Shop", "Bottom/Button_Shop", &MainUIComps::Button_Shop),
        T::Bind("Icon_Shop", "Bottom/Button_Shop/Icon_Shop", &MainUIComps::Icon_Shop),
        T::Bind("Button_Forge", "Bottom/Button_Forge", &MainUIComps::Button_Forge),
        T::Bind("Icon_Forge", "Bottom/Button_Forge/Icon_Forge", &MainUIComps::Icon_Forge),
        T::Bind("Content", "Content", &MainUIComps::Content),
    };
    return table;
}

// The base Init has to run first: it fills StatsUINode, which is then the root for the nested
// wallet bindings. If the node was not found, the nested Init receives null.
void MainUIComps::Init(platform::SceneObject* root) {
    Comps<MainUIComps>::Init(root);
    StatsUI.Init(StatsUINode ? StatsUINode->gameObject() : nullptr);
}

MainController& MainUI::Controller() const { return *Injected<MainController>(); }

platform::Task<void> MainUI::LoadResources() {
    spriteOutlineMat = co_await AssetManager::Instance().GetAsset<platform::Material>(kOutlineMaterialPath);
    // A player who has already been guided never needs the ring, so the prefab stays null and
    // CheckBattleBeGuide stops on that.
    if (!Record().wasBattleGuided) guidePrefab = co_await AssetManager::Instance().GetTemplate(kGuidePath);
}

void MainUI::Init() {
    comps = std::make_unique<MainUIComps>();
    comps->Init(transform());
    isPlayPopAudio = false;
    isPlayCloseAudio = false;
    useAnchorPresetsStretchAll = true;
    fadeEnabled = false;
    auto swipe = [this](int index) { Controller().SwipeScreen(index, false); };
    // Wraps a swipe in an unlock check: when CheckStartupAndTips returns false the click moves
    // nothing. The swipe lambda is captured by copy because the handler outlives Init, and the
    // name is kept as a bare pointer, which works because the callers pass literals.
    auto gated = [swipe](const char* screen, int index) {
        return [swipe, screen, index] {
            if (StartupManager::Instance().CheckStartupAndTips(screen)) swipe(index);
        };
    };
    Wire(comps->Button_Inventory, GAConsts::ClickEquipUI, [swipe] { swipe(1); });
    Wire(comps->Button_Shop, GAConsts::ClickShopUI, [swipe] { swipe(3); });
    // The ring is taken down before the swipe starts, so it does not stay on the button once the
    // player has followed it.
    Wire(comps->Button_Stage, GAConsts::ClickStageUI, [this, swipe] {
        ProcessBattleBeGuide();
        swipe(2);
    });
    Wire(comps->Button_Forge, GAConsts::ClickForgeUI, gated("ForgeUI", 4));
    Wire(comps->Button_Bless, GAConsts::ClickBlessUI, gated("BlessUI", 0));
    Wire(comps->Button_Daliy, GAConsts::ClickDailyUI, [] { Injected<BonusController>()->ShowDailyBonusUI(); }, true);
    Wire(comps->Button_Task, GAConsts::ClickTaskUI, [] { Injected<TaskController>()->ShowTaskUI().Forget(); }, true);
    // The null event means this click is not reported to analytics; the sound still plays.
    Wire(comps->Button_Settings, nullptr, [] { Injected<SettingController>()->ShowSettingUI(); }, true);
    // These three bypass Wire, so no click event or sound is issued here, and all of them lead to
    // the same offer whichever currency was tapped.
    for (platform::Button* add : {comps->StatsUI.btnAddGold, comps->StatsUI.btnAddGem, comps->StatsUI.btnAddPower})
        add->onClick.AddListener([this] { Controller().ProcessAddStats(); });
    // Index equals screen number: 0 bless, 1 inventory, 2 stage, 3 shop, 4 forge. The swipe
    // indexes above and mainIcons below must keep the same order, or the wrong button lights up.
    mainButtons = {comps->Button_Bless, comps->Button_Inventory, comps->Button_Stage, comps->Button_Shop,
                   comps->Button_Forge};
    mainIcons = {comps->Icon_Bless, comps->Icon_Equip, comps->Icon_Battle, comps->Icon_Shop, comps->Icon_Forge};
    const auto& player = PlayerManager::Instance().PlayerVo;
    walletSubscription_ = Subscribe(player->OnWalletUpdated, [this](WalletType type) { OnWalletUpdated(type); }, player);
    AdjustLayoutPos();
}

// Adds one listener that runs the optional delay guard, the analytics event, the click sound and
// then the action, in that order. The event text is stored as a pointer, so it must outlive the
// button; null skips the report.
void MainUI::Wire(platform::Button* button, const char* event, std::function<void()> action, bool delay) {
    button->onClick.AddListener([button, event, action = std::move(action), delay] {
        if (delay) UIUtils::ButtonDelayTakeEffect(button);
        if (event) AnalyticsAgent::Event(event);
        AudioManager::Instance().PlayAudio("Click", false, 1);
        action();
    });
}

void MainUI::AdjustLayoutPos() {
    // Both sides are cast before dividing, since integer division would give 0 for any portrait
    // screen. A 1080 by 1920 screen gives 0.5625 and the 200 bars; 1080 by 2400 gives 0.45 and the
    // 340 bars.
    const float aspect = static_cast<float>(platform::Screen::Current().width) / static_cast<float>(platform::Screen::Current().height);
    float height = kTallBar;
    if (aspect >= kShortBarAspect) {
        height = kShortBar;
        comps->TopContent->anchoredPosition.y = kShortTopContentY;
    }
    GAME_LOG("Screen.width: " + std::to_string(platform::Screen::Current().width) +
                  " Screen.height: " + std::to_string(platform::Screen::Current().height) +
                  " aspect: " + std::to_string(aspect) + " height: " + std::to_string(height));
    comps->Top->sizeDelta.y = height;
    // Each bar is shifted by half its height, downwards for the top and upwards for the bottom:
    // 340 gives -170 and 170, 200 gives -100 and 100. Changing the height alone would misplace the
    // bars.
    comps->Top->anchoredPosition.y = -height * 0.5f;
    comps->Bottom->sizeDelta.y = height;
    comps->Bottom->anchoredPosition.y = height * 0.5f;
}

// The background is only ever switched on here; in stage mode it keeps whatever state it had.
void MainUI::SetData(const Args& args) {
    stageMode = args.stageMode;
    if (!stageMode) comps->Background->gameObject()->SetActive(true);
}

void MainUI::OnShow() {
    SetStatsUI();
    if (!stageMode) {
        // The delayed call may fire after the screen is gone, so it holds a weak reference and
        // does nothing if the lock fails.
        std::weak_ptr<BaseUI> self = shared_from_this();
        platform::Tweens::DelayedCall(
            kIconCaptureDelay,
            [self] {
                if (auto screen = std::static_pointer_cast<MainUI>(self.lock())) screen->CaptureIconPositions();
            },
            true);
    }
    CheckBattleBeGuide();
}

void MainUI::CaptureIconPositions() {
    // A default gold position means nothing has been captured yet. It guards all three icons, so
    // later showings keep the first positions.
    if (goldIconPosition == platform::Vector3{}) {
        goldIconPosition = comps->StatsUI.GoldIcon->gameObject()->Position();
        gemIconPosition = comps->StatsUI.GemIcon->gameObject()->Position();
        powerIconPosition = comps->StatsUI.PowerIcon->gameObject()->Position();
    }
    GAME_LOG("0 goldIconPosition: " + platform::ToText(goldIconPosition) + " gemIconPosition: " +
                  platform::ToText(gemIconPosition) + " powerIconPosition: " + platform::ToText(powerIconPosition));
}

// Before Init there are no bindings, and the caller gets a default vector instead of a position.
platform::Vector3 MainUI::bagIconPosition() const {
    return comps ? comps->Button_Inventory->gameObject()->Position() : platform::Vector3{};
}

void MainUI::SetStatsUI() {
    const PlayerVo& record = Record();
    comps->StatsUI.txtGold->text = StringUtils::NumUnit(static_cast<double>(record.Gold()));
    comps->StatsUI.txtGem->text = StringUtils::NumUnit(record.Gem());
    comps->StatsUI.txtPower->text = PowerText(record);
}

// Refreshes only the text of the currency that changed. Power and its maximum share a case because
// one text shows both; other wallet types have no text here and are ignored.
void MainUI::OnWalletUpdated(WalletType type) {
    const PlayerVo& record = Record();
    switch (type) {
        case WalletType::Power:
        case WalletType::PowerMax:
            comps->StatsUI.txtPower->text = PowerText(record);
            break;
        case WalletType::Gem:
            comps->StatsUI.txtGem->text = std::to_string(record.Gem());
            break;
        case WalletType::Gold:
            comps->StatsUI.txtGold->text = StringUtils::NumUnit(static_cast<double>(record.Gold()));
            break;
        default:
            break;
    }
}

// Every button is tweened, so the one highlighted before returns to scale 1 and loses its outline.
// With index 2 the stage button grows to 1.1 and the other four go to 1; an index outside the
// list, such as -1, highlights none.
void MainUI::ProcessClickAnimation(int screenIndex) {
    for (size_t i = 0; i < mainButtons.size(); ++i) {
        const bool highlighted = static_cast<int>(i) == screenIndex;
        platform::Tweens::Scale(mainButtons[i]->gameObject(), highlighted ? kHighlightScale : 1.0f, kHighlightSeconds);
        mainIcons[i]->material = highlighted ? spriteOutlineMat : nullptr;
    }
}

void MainUI::CheckBattleBeGuide() {
    // Runs on every showing, so an existing ring must stop it or a second would be stacked on the
    // button.
    if (guide || Record().wasBattleGuided || !guidePrefab) return;
    platform::SceneObject* ring = platform::ObjectPool::Spawn(guidePrefab, comps->Button_Stage->gameObject());
    // With no ring spawned, guide stays empty and the next showing tries again.
    if (!ring) return;
    ring->localPosition = {0, 30, 0};
    guide = platform::Weak<platform::SceneObject>(ring);
}

// Returns the ring to the pool and clears the handle. The player's guided flag is not set here, so
// until it is set elsewhere the next showing can put the ring back.
void MainUI::ProcessBattleBeGuide() {
    if (Record().wasBattleGuided || !guide) return;
    platform::ObjectPool::Despawn(guide.Get());
    guide = {};
}

}  // namespace game
