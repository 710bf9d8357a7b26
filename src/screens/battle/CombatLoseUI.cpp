/*
 * Runs the choices after a lost fight. Leaving closes the popup, cleans up the battle and returns
 * to the main scene; continuing goes through a rewarded ad whose callback revives or restarts the
 * fight. Showing the popup also tests for advice and may start a one-shot timer that opens an
 * alert, and accepting that takes the leaving path with a jump to the suggested screen at its end.
 * The controllers are fetched from the injector at each use, and the step of a missing one is
 * skipped.
 */
#include "screens/battle/CombatLoseUI.h"

#include <utility>
#include <vector>

#include "battle/flow/CombatController.h"
#include "battle/flow/MapController.h"
#include "config/Consts.h"
#include "progression/manager/PlayerManager.h"
#include "progression/unlock/StartupManager.h"
#include "screens/battle/BattleControllers.h"
#include "shell/sdk/SdkAgent.h"
#include "shell/ui/BindingCatalog.h"
#include "shell/widgets/Alert.h"

namespace game {
namespace {
using CombatLoseUITable = BindingTable<CombatLoseUIComps>;

GAME_CATALOG_TEMPLATE(CombatLoseUI::componentUI.path(), &CombatLoseUIComps::Missing);

bool StageMode() { return PlayerManager::Instance().CombatMode == CombatMode::StageMode; }

// The battle cleaned up and the way home, then `callback` there.
void EndBattle(std::function<void()> callback) {
    // The battle is cleaned up before the scene changes. Without a map controller the callback is
    // dropped, so a jump planned for the main scene does not happen.
    if (auto combat = Injected<battle::CombatController>()) combat->CleanupCombatStage(false);
    if (auto map = Injected<MapController>()) map->ReturnMainScene(std::move(callback));
}

}  // namespace

const CombatLoseUITable& CombatLoseUIComps::Table() {
    // Built on the first call and shared afterwards. The paths follow the layout's nesting, so
    // moving an element there means changing its path here.
    static const CombatLoseUITable table{
        CombatLoseUITable::Bind("Text_Content", "Dimed/Text_Content", &CombatLoseUIComps::Text_Content),
        CombatLoseUITable::Bind("Button_Quit", "Dimed/Button_Quit", &CombatLoseUIComps::Button_Quit),
        CombatLoseUITable::Bind("Button_Continue", "Dimed/Button_Continue", &CombatLoseUIComps::Button_Continue),
        CombatLoseUITable::Bind("Text_Continue", "Dimed/Button_Continue/Text_Continue",
                                &CombatLoseUIComps::Text_Continue),
        CombatLoseUITable::Bind("Button_Exit", "Dimed/Button_Exit", &CombatLoseUIComps::Button_Exit),
    };
    return table;
}

void CombatLoseUI::Init() {
    comps = std::make_unique<CombatLoseUIComps>();
    comps->Init(transform());
    for (platform::Button* leave : {comps->Button_Exit, comps->Button_Quit})
        if (leave) leave->onClick.AddListener([this] { Leave(); });
    if (comps->Button_Continue) comps->Button_Continue->onClick.AddListener([this] { Continue(); });
    SetUIFloat(Consts::UI_ZAxis4BlockModel);
}

void CombatLoseUI::SetData() {
    const bool stage = StageMode();
    if (comps->Text_Content) comps->Text_Content->text = stage ? "是否复活起来继续战斗？" : "这一场战斗重新挑战？";
    if (comps->Text_Continue) comps->Text_Continue->text = stage ? "复活战斗" : "重新挑战";
}

void CombatLoseUI::OnHide() {
    adviceTimer.Remove();
}

void CombatLoseUI::Leave() {
    CloseSelf();
    EndBattle(nullptr);
}

void CombatLoseUI::Continue() {
    CloseSelf();
    // The callback captures nothing of the popup, which is already closed by then. Controllers and
    // combat mode are looked up when it runs, not when the button is pressed.
    SdkAgent::Instance().ShowExpressRewardAd("ADRebirth2Combat", [] {
        auto combat = Injected<battle::CombatController>();
        if (!combat) return;
        // Revival carries on the battle as it stands, so this branch returns before the cleanup
        // that a restart needs.
        if (StageMode()) {
            combat->Rebirth2Combat();
            return;
        }
        combat->CleanupCombatStage(false);
        if (auto map = Injected<MapController>()) map->RestartRequestCombat();
    });
}

// The first advice that holds, in the order equip, shop, forge; all three tests run.
void CombatLoseUI::OnShow() {
    const StartupManager& startup = StartupManager::Instance();
    const std::vector<std::pair<bool, std::pair<const char*, const char*>>> advice{
        {startup.CheckSkip2EquipWhenDeath(), {"去装备几件装备再来收拾它们！", "EquipUI"}},
        {startup.CheckSkip2ShopWhenDeath(), {"去商店Shopping几件装备再来收拾它们！", "ShopUI"}},
        {startup.CheckSkip2ForgeWhenDeath(), {"去强化装备再来收拾它们！", "ForgeUI"}},
    };
    // Only the first match is scheduled: with equip and forge both true, the equip advice is shown
    // and forge is dropped.
    for (const auto& [holds, tip] : advice)
        if (holds) {
            Skip(tip.first, tip.second);
            return;
        }
}

void CombatLoseUI::Skip(const std::string& tips, const std::string& uiName) {
    // The strings are copied into the timer because it fires after this call has returned.
    adviceTimer = TimerHandle::Once(kAdviceDelay, [this, tips, uiName] {
        adviceTimer.Release();
        Alert::Show("变强", tips,
                    [this, uiName] {
                        CloseSelf();
                        // The name is copied once more, since this inner callback is handed to the
                        // scene change and runs after the popup has been told to close.
                        EndBattle([uiName] { StartupManager::Instance().Skip2GameModule(uiName); });
                    },
                    nullptr);
    });
}

}  // namespace game
