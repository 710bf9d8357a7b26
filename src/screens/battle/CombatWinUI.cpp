/*
 * Runs the victory popup from the moment its data arrives until the player is in the next fight or
 * back in the main scene. SetData fills the first layer with loot and experience, and each claim
 * goes through Claim, whose claimed_ flag lets one succeed per SetData. A successful claim button
 * then leads to ProcessContinueCombat, which either starts a countdown on the second layer or goes
 * home. nextStageUnit is chosen there and used later by ContinueNextCombat, so the choice has to
 * come before the countdown. Closing the popup cleans up the finished battle and removes the
 * countdown timer, which is why code that starts a fight closes first.
 */
#include "screens/battle/CombatWinUI.h"


#include "battle/flow/CombatController.h"
#include "battle/flow/MapController.h"
#include "config/Consts.h"
#include "framework/core/TimerManager.h"
#include "framework/utils/ActiveUtils.h"
#include "framework/utils/UIUtils.h"
#include "platform/tween/Tweens.h"
#include "progression/abyss/AbyssController.h"
#include "progression/manager/PlayerManager.h"
#include "progression/stage/StageController.h"
#include "progression/unlock/StartupManager.h"
#include "screens/battle/BattleControllers.h"
#include "screens/common/NestedBindings.h"
#include "screens/rewards/Rewards.h"
#include "shell/analytics/AnalyticsAgent.h"
#include "shell/audio/AudioManager.h"
#include "shell/home/MainController.h"
#include "shell/home/MainUI.h"
#include "shell/sdk/SdkAgent.h"
#include "shell/ui/BindingCatalog.h"
#include "shell/widgets/Alert.h"

namespace game {
namespace {
using CombatWinUITable = BindingTable<CombatWinUIComps>;

// Init puts a Rewards component on the "Rewards" element, so the elements that component binds are
// checked together with the popup's own and reported in one list.
std::vector<ElementBinding> CombatWinUIMissing(const platform::SceneObject& root) {
    auto missing = CombatWinUIComps::Missing(root);
    AddNestedMissing<CombatWinUIComps, RewardsComps>(missing, root, "Rewards");
    return missing;
}

GAME_CATALOG_TEMPLATE(CombatWinUI::componentUI.path(), &CombatWinUIMissing);

std::shared_ptr<AbyssController> AbyssTower() { return Injected<AbyssController>(); }
CombatMode Mode() { return PlayerManager::Instance().CombatMode; }

// A button that starts an action: the click sound and a 0.2 s guard first.
void BindAction(platform::Button* button, std::function<void()> action) {
    if (!button) return;
    // The listener holds the raw button pointer because it is stored in that button's own onClick.
    // The action is moved in, so each button owns its copy.
    button->onClick.AddListener([button, action = std::move(action)] {
        UIUtils::ButtonDelayTakeEffect(button);
        AudioManager::Instance().PlayAudio("Click");
        action();
    });
}

}  // namespace

const CombatWinUITable& CombatWinUIComps::Table() {
    static const CombatWinUITable table{
        CombatWinUITable::Bind("FxStar0", "Star/FxStar0", &CombatWinUIComps::FxStar0),
        CombatWinUITable::Bind("FxStar1", "Star/FxStar1", &CombatWinUIComps::FxStar1),
        CombatWinUITable::Bind("FxStar2", "Star/FxStar2", &CombatWinUIComps::FxStar2),
        CombatWinUITable::Bind("Layer0", "Layer0", &CombatWinUIComps::Layer0),
        CombatWinUITable::Bind("Exp_Bar", "Layer0/Exp_Bar", &CombatWinUIComps::Exp_Bar),
        CombatWinUITable::Bind("Text_Exp", "Layer0/Exp_Bar/Text_Exp", &CombatWinUIComps::Text_Exp),
        CombatWinUITable::Bind("Text_Level", "Layer0/Exp_Bar/Level_Frame/Text_Level", &CombatWinUIComps::Text_Level),
        CombatWinUITable::Bind("Rewards", "Layer0/Rewards", &CombatWinUIComps::Rewards),
        CombatWinUITable::Bind("Button_Exit", "Layer0/Button_Exit", &CombatWinUIComps::Button_Exit),
        CombatWinUITable::Bind("Button_Claim", "Layer0/Button_Claim", &CombatWinUIComps::Button_Claim),
        CombatWinUITable::Bind("Button_ClaimAD", "Layer0/Button_ClaimAD", &CombatWinUIComps::Button_ClaimAD),
        CombatWinUITable::Bind("Layer1", "Layer1", &CombatWinUIComps::Layer1),
        CombatWinUITable::Bind("NextTips", "Layer1/NextTips", &CombatWinUIComps::NextTips),
        CombatWinUITable::Bind("Countown", "Layer1/Countown", &CombatWinUIComps::Countown),
        CombatWinUITable::Bind("Button_Continue", "Layer1/Button_Continue", &CombatWinUIComps::Button_Continue),
        CombatWinUITable::Bind("Button_Quit", "Layer1/Button_Quit", &CombatWinUIComps::Button_Quit),
    };
    return table;
}

void CombatWinUI::Init() {
    comps = std::make_unique<CombatWinUIComps>();
    comps->Init(transform());
    useAnchorPresetsStretchAll = true;
    // The reward panel is a component added at run time to a bound element. If the element is
    // missing, rewards stays null, and SetData and Claim both check for that before using it.
    if (comps->Rewards) rewards = comps->Rewards->gameObject()->AddComponent<Rewards>();
    // The hall's stats bar is handed to the reward panel through a static weak reference, so the
    // panel does not keep the bar alive. Without a hall or a bar, the earlier value stays.
    if (auto hall = Injected<MainController>())
        if (StatsUIComps* bar = hall->StatsUI()) Rewards::StatsUI() = platform::Weak<platform::SceneObject>(bar->transform);
    BindAction(comps->Button_Exit, [this] { OnExit(); });
    BindAction(comps->Button_Claim, [this] { OnClaim(); });
    BindAction(comps->Button_ClaimAD, [this] { OnClaimAD(); });
    BindAction(comps->Button_Continue, [this] { OnContinue(); });
    BindAction(comps->Button_Quit, [this] { ReturnMainScene(); });
    SetUIFloat(Consts::UI_ZAxis4BlockModel);
}

void CombatWinUI::SetData(const Args& args) {
    loot = args.loot;
    exp = args.exp;
    // Resetting the flag here is what makes the next victory claimable when the same popup object
    // is shown again. The stage unit is dropped for the same reason: a unit left from an earlier
    // victory must not be fought by OnContinue.
    claimed_ = false;
    nextStageUnit = nullptr;
    if (rewards) rewards->Config(loot);
    ConfigExp();
    ConfigLayer(true, false);
}

void CombatWinUI::OnHide() {
    if (auto combat = Injected<battle::CombatController>()) combat->CleanupCombatStage(false);
    // The countdown callback captures a plain `this`, so the timer must not outlive the showing of
    // the popup. Removing it also stops a countdown from starting a fight after the player has
    // left by a button.
    countdownTimer.Remove();
}

void CombatWinUI::ConfigLayer(bool layer0Active, bool layer1Active) {
    ActiveUtils::SetActive(comps->Layer0 ? comps->Layer0->gameObject() : nullptr, layer0Active);
    ActiveUtils::SetActive(comps->Layer1 ? comps->Layer1->gameObject() : nullptr, layer1Active);
}

// ---------------------------------------------------------------------------------------------
// Experience

namespace {

void ShowExp(platform::Text* text, int value, int max) {
    if (text) text->text = std::to_string(value) + "/" + std::to_string(max);
}

// Turns a count into a slider share between the two ints, with 0 in place of a division by zero:
// 30 of 120 gives 0.25, and 30 of 0 gives 0.
float Share(int value, int max) { return max > 0 ? static_cast<float>(value) / static_cast<float>(max) : 0.0f; }

}  // namespace

// The bar shows the experience before the award; half a second later the award is credited (once,
// whether or not the screen is still open) and the bar fills to the new share, across a level-up
// by filling up first and then rising from 0 to the final level's share.
void CombatWinUI::ConfigExp() {
    auto player = PlayerManager::Instance().PlayerVo;
    if (!player) return;
    const int curExp = player->CurrentExp(), curExpMax = player->CurrentExpMax();
    if (comps->Exp_Bar) comps->Exp_Bar->SetValue(Share(curExp, curExpMax));
    ShowExp(comps->Text_Exp, curExp, curExpMax);
    if (comps->Text_Level) comps->Text_Level->text = std::to_string(player->Lv());
    // The award and the two counts are copied, and the widgets are held weakly, because the
    // delayed call does not capture the popup and may run after it is gone.
    const int award = exp;
    platform::Weak<platform::Slider> bar(comps->Exp_Bar);
    platform::Weak<platform::Text> expText(comps->Text_Exp), levelText(comps->Text_Level);
    platform::Tweens::DelayedCall(
        kExpDelay,
        [player, award, curExp, curExpMax, bar, expText, levelText] {
            // Crediting comes before any look at the widgets, so a closed popup loses the
            // animation but not the experience.
            player->AddExp(award);
            platform::Slider* slider = bar.Get();
            // The comparison uses the counts from before AddExp, since the player's own may
            // already belong to a new level. With 80 of 100 and an award of 15, the text becomes
            // 95/100 and the bar moves to 0.95 in 0.15 seconds. An award of exactly 20 fails the
            // strict test and counts as a level-up.
            if (curExp + award < curExpMax) {
                if (slider) platform::Tweens::Value(slider, Share(curExp + award, curExpMax), Share(award, curExpMax));
                ShowExp(expText.Get(), curExp + award, curExpMax);
                return;
            }
            if (!slider) return;
            // With 80 of 100 and an award of 50, the bar first covers the missing 20 in 0.2
            // seconds. The time follows the distance, so both parts of the fill move at the same
            // speed.
            platform::Tweens::Value(slider, 1, Share(curExpMax - curExp, curExpMax))
                ->OnComplete([player, bar, expText, levelText] {
                    // The final values are read from the player only now, after AddExp. An award
                    // worth several levels therefore shows as one fill and one restart, ending on
                    // the right level.
                    const int newExp = player->CurrentExp(), newMax = player->CurrentExpMax();
                    if (platform::Slider* live = bar.Get()) {
                        live->SetValue(0);
                        platform::Tweens::Value(live, Share(newExp, newMax), Share(newExp, newMax));
                    }
                    ShowExp(expText.Get(), newExp, newMax);
                    if (platform::Text* level = levelText.Get()) level->text = std::to_string(player->Lv());
                });
        },
        true);
}

// ---------------------------------------------------------------------------------------------
// Claims and what follows

// Only a stage battle records its unit: an abyss battle has no unit of its own, and the current
// stage unit is whichever was fought last from the stage screen.
bool CombatWinUI::Claim(int multiplier) {
    if (claimed_) return false;
    // The flag is set before the loot is handed out, so a repeated call during the claim is turned
    // away as well.
    claimed_ = true;
    PlayerManager& players = PlayerManager::Instance();
    const bool hardMode = players.CurrentHardMode;
    // Without a reward panel, or when the panel refuses, lootPicked is false. That is passed on to
    // the stage record, but the claim still counts as made and the caller still moves on.
    const bool lootPicked = rewards && rewards->Claim(multiplier, nullptr, nullptr);
    if (players.CombatMode == CombatMode::StageMode) players.RecordCurrentStageUnit(hardMode, lootPicked);
    return true;
}

void CombatWinUI::OnExit() {
    // The result is ignored on purpose of leaving: a claim made earlier must not keep the player
    // here, and an unclaimed loot is taken once on the way out.
    Claim(1);
    ReturnMainScene();
}

void CombatWinUI::OnClaim() {
    if (Claim(1)) ProcessContinueCombat();
}

void CombatWinUI::OnClaimAD() {
    // The shared pointer keeps the popup alive until the video reports back. By then it may be
    // closed or already claimed through another button, so both are checked before the double
    // claim, and the event is sent for a claim that went through.
    auto self = std::static_pointer_cast<CombatWinUI>(shared_from_this());
    SdkAgent::Instance().ShowExpressRewardAd("PickADReward", [self] {
        if (!self->isShowing() || !self->Claim(2)) return;
        self->ProcessContinueCombat();
        AnalyticsAgent::Event("PickADReward");
    });
}

void CombatWinUI::OnContinue() {
    if (Mode() == CombatMode::StageMode) {
        // Closing removes the countdown timer, so pressing the button during the countdown starts
        // the fight early instead of starting it twice. nextStageUnit survives the close and is
        // still there for the next call.
        CloseSelf();
        ContinueNextCombat();
        return;
    }
    auto abyss = AbyssTower();
    if (Mode() != CombatMode::Roguelike || !abyss || !abyss->CheckNextAbyss()) return;
    CloseSelf();
    abyss->ChallengeNextAbyss();
}

void CombatWinUI::ProcessContinueCombat() {
    if (Mode() == CombatMode::Roguelike) {
        auto abyss = AbyssTower();
        // Going on to the next floor needs the controller, a further floor and a ticket; if one is
        // missing the player goes home. OnContinue repeats the floor test but not the ticket test,
        // as its button sits on the layer shown after this point.
        if (!abyss || !abyss->CheckNextAbyss() || !abyss->CheckAbyssTicket()) {
            ReturnMainScene();
            return;
        }
        StartCountdown("自动跳转下一层继续战斗...", [] {
            if (auto next = AbyssTower()) next->ChallengeNextAbyss();
        });
        return;
    }
    if (Mode() != CombatMode::StageMode) return;
    auto stages = Injected<StageController>();
    const bool powerEnough = stages && stages->CanRequestStageUnitBattle() == StageRefusal::None;
    // Stored in the member rather than passed along, because the countdown and the continue button
    // both reach it through ContinueNextCombat.
    nextStageUnit = stages ? stages->GetNextStageUnit2Combat() : nullptr;
    if (!powerEnough || !nextStageUnit) {
        ReturnMainScene();
        return;
    }
    // A newly opened module interrupts the chain. The alert then owns the decision, and
    // StageContinue is handed over as the action for staying in the fights; calling it here too
    // would start a countdown behind the alert.
    if (CheckSkipNewModule([this] { StageContinue(); })) return;
    StageContinue();
}

bool CombatWinUI::CheckSkipNewModule(Action skipContinueAction) {
    const auto& player = PlayerManager::Instance().PlayerVo;
    StartupItem* entry = player ? StartupManager::Instance().GetLvStartup(player->Lv()) : nullptr;
    if (!entry) return false;
    // Marked before the alert is shown, so the mark stands whichever answer the player gives.
    entry->isStartup = true;
    Skip("新功能<color=red><" + entry->moduleName + "></color>开启，去逛逛吧~", entry->uiName,
         std::move(skipContinueAction));
    return true;
}

void CombatWinUI::Skip(const std::string& tips, const std::string& uiName, Action skipContinueAction) {
    // The first action leaves the popup and passes the module jump to the map as the callback of
    // its return to the main scene. The second is the caller's way to carry on. uiName is captured
    // by value because the reference ends with this call.
    Alert::Show(
        "功能开启", tips,
        [this, uiName] {
            CloseSelf();
            if (auto map = Injected<MapController>())
                map->ReturnMainScene([uiName] { StartupManager::Instance().Skip2GameModule(uiName); });
        },
        std::move(skipContinueAction));
}

void CombatWinUI::StageContinue() {
    StartCountdown("自动跳转下一关卡继续战斗...", [this] { ContinueNextCombat(); });
}

// Layer1 with 3, then 2, 1 and 0 a second apart; at 0 the screen closes and `atZero` runs.
void CombatWinUI::StartCountdown(const std::string& tips, Action atZero) {
    ConfigLayer(false, true);
    // The 3 is drawn at once and the timer fires three times, so the ticks after one, two and
    // three seconds show 2, 1 and 0.
    countdown = 3;
    if (comps->Countown) comps->Countown->text = "3";
    if (comps->NextTips) comps->NextTips->text = tips;
    countdownTimer = TimerHandle::AddTimer(
        1, 3,
        [this, atZero = std::move(atZero)] {
            --countdown;
            if (comps->Countown) comps->Countown->text = std::to_string(countdown);
            if (countdown > 0) return;
            const Action next = atZero;  // the timer ends with the screen
            // The close comes before the next step so that cleaning up the old battle cannot hit
            // the one about to be requested.
            CloseSelf();
            next();
        },
        nullptr);
}

void CombatWinUI::ContinueNextCombat() {
    if (!nextStageUnit) return;
    if (auto stages = Injected<StageController>())
        stages->RequestStageUnitBattle(PlayerManager::Instance().CurrentHardMode, nextStageUnit);
}

void CombatWinUI::ReturnMainScene() {
    Action callback;
    if (Mode() == CombatMode::Roguelike || Mode() == CombatMode::StageMode) {
        // The tab is worked out now and captured as a number, so a change of combat mode during
        // the delay has no effect on it. Roguelike gives 1 and stage mode 0; in other modes the
        // callback stays empty and no stage screen is opened.
        const int tab = Mode() == CombatMode::Roguelike ? 1 : 0;
        callback = [tab] {
            if (auto stages = Injected<StageController>()) stages->ShowStageUI(tab);
        };
    }
    DelayReturnMainScene(std::move(callback), kReturnDelay);
}

void CombatWinUI::DelayReturnMainScene(Action callback, float delay) {
    CloseSelf();
    // This delay runs on the shared TimerManager and not on countdownTimer, which the close just
    // above has removed. The lambda captures no `this`, so it works after the popup is gone.
    TimerManager::Instance().Once(delay, [callback = std::move(callback)] {
        if (auto map = Injected<MapController>())
            map->ReturnMainScene([callback] {
                // Calling an empty std::function throws, and the callback is empty outside the two
                // modes handled in ReturnMainScene.
                if (callback) callback();
            });
    });
}

}  // namespace game
