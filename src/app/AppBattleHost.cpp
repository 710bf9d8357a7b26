/*
 * Carries out what the battle asks of the rest of the application: screens, hall, sound, loading,
 * and the player's record. Each request is passed to a singleton or to a controller found through
 * the injector, and many do nothing when their target is absent. Screens take one of two routes,
 * depending on whether their class is provided to ScreenKinds. The player manager holds the state
 * shared with the battle: the members, the combat mode, the hero's skills and the current stage
 * unit.
 */
#include "app/AppBattleHost.h"

#include "app/App.h"
#include "battle/ports/AbyssBattle.h"
#include "combat/attr/CombatUnitVo.h"
#include "combat/records/SkillVo.h"
#include "framework/core/Injector.h"
#include "framework/core/Port.h"
#include "platform/core/Log.h"
#include "progression/buffpick/BuffController.h"
#include "progression/manager/PlayerManager.h"
#include "progression/manager/TaskController.h"
#include "screens/abyss/AbyssShopUI.h"
#include "screens/battle/CombatLoseUI.h"
#include "screens/battle/CombatUI.h"
#include "screens/battle/CombatWinUI.h"
#include "shell/analytics/AnalyticsAgent.h"
#include "shell/audio/AudioManager.h"
#include "shell/home/MainController.h"
#include "shell/home/MainUI.h"
#include "shell/loading/LoadingManager.h"
#include "shell/ui/ScreenKinds.h"
#include "shell/ui/UIManager.h"
#include "shell/widgets/Alert.h"
#include "shell/ui/LoadingUI.h"
#include "shell/widgets/Toast.h"

namespace game {
namespace {

// Looks the controller up in the installed injector and gives null when none is installed. The
// bare pointer does not keep the controller alive, so callers use it at once and do not store it.
template <typename T>
T* Controller() {
    Injector* injector = Port<Injector>::Installed();
    return injector ? injector->GetInstance<T>().get() : nullptr;
}

// Null covers two cases, a name that is not registered and a screen still being built; both write
// the same log line.
std::shared_ptr<BaseUI> Screen(const std::string& name) {
    auto& screens = UIManager::Instance().viewDict;
    auto found = screens.find(name);
    // A screen still being built is registered before its elements are bound: not ready yet.
    if (found != screens.end() && found->second->hadMount) return found->second;
    GAME_LOG("screen not built yet: " + name);
    return nullptr;
}

std::shared_ptr<CombatUI> CombatScreen() { return UIManager::Instance().Find<CombatUI>(); }

// A screen whose class is provided is built when first shown; any other must have been built by
// its own owner.
template <typename T>
void ShowKind(const ScreenArgs<T>& args) {
    const std::string& name = platform::TypeName<T>();
    if (ScreenKinds::Find(name)) {
        // Showing is asynchronous and not waited for, so the caller may go on before the screen is
        // visible.
        UIManager::Instance().Show<T>(args).Forget();
    } else if (Screen(name)) {
        // Screen(name) has just confirmed that the screen is mounted, so its elements are bound
        // before it receives arguments. They are handed over ahead of Show, so that they are in
        // place when the screen opens.
        auto built = UIManager::Instance().Find<T>();
        HandArgs(*built, args);
        built->Show();
    }
}

}  // namespace

// For a provided screen the task ends once the warm-up has finished. Any other screen cannot be
// built from here, so Screen is called only for its log line and its result is dropped.
platform::Task<void> AppBattleHost::WarmUpScreen(BattleScreen screen) {
    const std::string name = BattleScreenName(screen);
    if (ScreenKinds::Find(name)) co_await UIManager::Instance().WarmUp(name, false);  // behind the scene switch's overlay
    else Screen(name);
}

// ShowKind needs the screen's type at compile time, hence one case for each value. A new
// BattleScreen value without a case would fall out of the switch and show nothing.
void AppBattleHost::ShowScreen(BattleScreen screen) {
    switch (screen) {
        case BattleScreen::CombatUI: return ShowKind<CombatUI>({});
        // Opens the win screen with default arguments; ShowCombatWinScreen is the call that
        // carries the loot and the experience.
        case BattleScreen::CombatWinUI: return ShowKind<CombatWinUI>({});
        case BattleScreen::CombatLoseUI: return ShowKind<CombatLoseUI>({});
        case BattleScreen::AbyssShopUI: return ShowKind<AbyssShopUI>({});
        case BattleScreen::MainUI: return ShowKind<MainUI>({});
    }
}

void AppBattleHost::ShowCombatWinScreen(RowPtr<Loot> loot, int exp) { ShowKind<CombatWinUI>({std::move(loot), exp}); }

void AppBattleHost::HideScreen(BattleScreen screen) {
    const std::string name = BattleScreenName(screen);
    if (UIManager::Instance().Exists(name)) UIManager::Instance().Hide(name);
}

// This and the three combat screen calls after it are dropped when there is no combat screen, so
// the battle need not check for one first.
void AppBattleHost::StartCombatBanner() {
    if (auto screen = CombatScreen()) screen->StartCombat();
}

void AppBattleHost::RefreshSkillsCD(int roleId) {
    if (auto screen = CombatScreen()) screen->RefreshSkillsCD(roleId);
}

void AppBattleHost::RefreshCombatSkills() {
    if (auto screen = CombatScreen()) screen->RefreshCombatSkills();
}

void AppBattleHost::CallAbyssUnitNext2Prepare() {
    if (auto screen = CombatScreen()) screen->CallAbyssUnitNext2Prepare();
}

void AppBattleHost::AbyssActiveCountAndAnimation(int count, bool animation) {
    if (auto screen = CombatScreen()) screen->AbyssActiveCountAndAnimation(count, animation);
}

// The whole hall: the home screen and its feature screens, through the hall's controller.
void AppBattleHost::ShowMainUI() {
    if (auto* hall = Controller<MainController>()) hall->ShowMainUI(false).Forget();
}
void AppBattleHost::HideMainUI() {
    if (auto* hall = Controller<MainController>()) hall->HideMainUI();
}
// When the scene's main camera changes, the cached pointer and the UI camera's place in the stack
// must be set again; App does both.
void AppBattleHost::ConfigMainCamera() {
    if (App* app = App::Existing()) app->ConfigMainCamera();
}
void AppBattleHost::StopBgm() { AudioManager::Instance().StopBgm(); }
void AppBattleHost::ShowLoading(float seconds) { LoadingUI::ShowLoading(seconds).Forget(); }
void AppBattleHost::HideLoading() { LoadingUI::HideLoading(); }

void AppBattleHost::Ask(const std::string& title, const std::string& text, std::function<void()> onConfirm,
                        std::function<void()> onCancel) {
    Alert::Show(title, text, std::move(onConfirm), std::move(onCancel));
}

// The class is named in full because this method's own name hides it; the same goes for
// game::CombatMode below.
void AppBattleHost::Toast(const std::string& text) { ::game::Toast::Show(text); }
void AppBattleHost::Event(const std::string& id, const std::string& label) { AnalyticsAgent::Event(id, label); }

// The player manager's own list, shared without being owned: it lives for the run.
std::shared_ptr<CombatUnitVoList> AppBattleHost::Members() {
    // The empty deleter is essential: with the default one, the last copy to go would delete a
    // field of the manager. Callers work on the manager's list itself, so their changes show there
    // at once, and the pointer must not outlive the manager.
    return std::shared_ptr<CombatUnitVoList>(&PlayerManager::Instance().Members, [](CombatUnitVoList*) {});
}

int AppBattleHost::PlayerId() { return PlayerManager::Instance().ID; }
game::CombatMode AppBattleHost::CombatMode() { return PlayerManager::Instance().CombatMode; }
void AppBattleHost::SetCurrentScene(const std::string& scene) { PlayerManager::Instance().CurrentScene = scene; }
bool AppBattleHost::IsInMainScene() { return PlayerManager::Instance().IsInMainScene(); }

// In the abyss the hero fights with the skill runes' skills, elsewhere with the skills learned.
void AppBattleHost::ProcessCombatSkills() {
    PlayerManager& players = PlayerManager::Instance();
    if (!players.PlayerVo || !players.PlayerVo->RoleVo) return;
    auto& role = *players.PlayerVo->RoleVo;
    // A null result means that the current mode has no abyss battle, which selects the learned
    // skills.
    AbyssBattle* abyss = AbyssBattle::Of(players.CombatMode);
    role.CombatSkills = abyss ? abyss->GetCombatSkillVos() : role.Skills;
    for (const auto& skill : role.CombatSkills) skill->Reset();
    // The battle unit may be absent; then only the role's list is updated.
    if (auto member = players.GetPlayer()) member->SkillVos = role.CombatSkills;
}

// A hard-mode win grants the unit's hard loot when it has one. Only a stage battle records its
// unit: the current stage unit is whichever was requested last, also during an abyss run.
std::pair<int, int> AppBattleHost::RecordStageWin(int star) {
    PlayerManager& players = PlayerManager::Instance();
    // Outside stage mode the pair {0, 0} is returned and nothing is recorded.
    if (players.CombatMode != game::CombatMode::StageMode) return {0, 0};
    players.RecordCurrentStageUnit(players.CurrentHardMode, star);
    const auto& unit = players.CurrentStageUnit;
    if (!unit) return {0, 0};
    // The hard loot needs both hard mode and an id above 0. With LootId 12 and HardLootId 40, a
    // hard win gives 40 and a normal win 12; with HardLootId 0, both give 12.
    const int lootId = players.CurrentHardMode && unit->HardLootId > 0 ? unit->HardLootId : unit->LootId;
    return {lootId, unit->Exp};
}

void AppBattleHost::RefundPower(int power) {
    PlayerManager& players = PlayerManager::Instance();
    // Zero and negative amounts are ignored, so a refund cannot take power away.
    if (power > 0 && players.PlayerVo) players.PlayerVo->AddPower(power);
}

void AppBattleHost::PerformTask(int taskId) {
    if (auto* tasks = Controller<TaskController>()) tasks->PerformTask(taskId);
}

std::vector<std::pair<int, int>> AppBattleHost::SelectedBuffs() {
    auto* buffs = Controller<BuffController>();
    // The empty vector is spelled out because a conditional expression does not accept a bare {}
    // as an operand.
    return buffs ? buffs->SelectedBuffs() : std::vector<std::pair<int, int>>{};
}

platform::Task<void> AppBattleHost::LoadCombatFxAssetBundles() {
    co_await LoadingManager::Instance().LoadCombatFxAssetBundles();
}

// The list is taken by value so that the coroutine owns it; a reference could dangle once the
// caller goes on while the loading is suspended.
platform::Task<void> AppBattleHost::LoadMonstersAssetBundles(std::vector<CombatGroup> monsters) {
    co_await LoadingManager::Instance().LoadMonstersAssetBundles(std::move(monsters));
}

}  // namespace game
