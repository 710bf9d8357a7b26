/*
 * Shows one loot in a Rewards panel and lets the player take it once, or doubled through an ad.
 * Show packs the arguments and leaves the opening to UIManager; Init builds the bindings and the
 * panel that SetData then fills, so Init has to run first. Both claim buttons go through
 * ClaimWith, which closes the alert only when the panel accepts the claim. OnHide drops the
 * callbacks, so a hidden alert no longer holds what they captured.
 */
#include "screens/rewards/LootAlert.h"

#include "config/ConfigManager.h"
#include "framework/utils/ActiveUtils.h"
#include "framework/utils/UIUtils.h"
#include "platform/core/Log.h"
#include "platform/core/ServiceRegistry.h"
#include "screens/common/NestedBindings.h"
#include "screens/rewards/Rewards.h"
#include "shell/analytics/AnalyticsAgent.h"
#include "shell/sdk/SdkAgent.h"
#include "shell/ui/BindingCatalog.h"
#include "shell/ui/UIManager.h"

namespace game {
namespace {
using LootAlertTable = BindingTable<LootAlertComps>;

// The alert's own elements and those of the reward panel nested at its Rewards element.
GAME_CATALOG_TEMPLATE(LootAlert::componentUI.path(),
                      MissingWithNested<LootAlertComps, RewardsComps>("Rewards"));
}  // namespace

const LootAlertTable& LootAlertComps::Table() {
    static const LootAlertTable table{
        LootAlertTable::Bind("Dimed", "Dimed", &LootAlertComps::Dimed),
        LootAlertTable::Bind("Button_Close", "Popup/Button_Close", &LootAlertComps::Button_Close),
        LootAlertTable::Bind("Text_Title", "Popup/Text_Title", &LootAlertComps::Text_Title),
        LootAlertTable::Bind("Tips", "Popup/Tips", &LootAlertComps::Tips),
        LootAlertTable::Bind("Rewards", "Popup/Rewards", &LootAlertComps::Rewards),
        LootAlertTable::Bind("Button_Claim", "Popup/BtnContainer/Button_Claim", &LootAlertComps::Button_Claim),
        LootAlertTable::Bind("Button_ClaimAD", "Popup/BtnContainer/Button_ClaimAD", &LootAlertComps::Button_ClaimAD),
    };
    return table;
}

platform::Weak<platform::SceneObject>& LootAlert::StatsUI() {
    return platform::RunValue<LootAlert, platform::Weak<platform::SceneObject>>();
}

void LootAlert::Show(RowPtr<Loot> loot, Action OnConfirmAction, Action OnCancelAction, const std::string& tips,
                     LootAlertStyle style) {
    UIManager::Instance()
        .Show<LootAlert>({std::move(loot), std::move(OnConfirmAction), std::move(OnCancelAction), tips, style})
        .Forget();
}

// Looks the row up and passes it to the other overload. For an unknown id neither callback is
// called.
void LootAlert::Show(int lootId, Action OnConfirmAction, Action OnCancelAction, const std::string& tips,
                     LootAlertStyle style) {
    RowPtr<Loot> loot = ConfigManager::Instance().tables->TbLoot().GetOrDefault(lootId);
    if (!loot) {
        GAME_LOG_ERROR("LootAlert: no loot " + std::to_string(lootId));
        return;
    }
    Show(std::move(loot), std::move(OnConfirmAction), std::move(OnCancelAction), tips, style);
}

void LootAlert::Init() {
    comps = std::make_unique<LootAlertComps>();
    comps->Init(transform());
    useAnchorPresetsStretchAll = true;
    if (comps->Rewards) {
        rewards = comps->Rewards->gameObject()->AddComponent<Rewards>();
    }
    // The panel reads its bar when it is configured, so the bar is handed over here, before
    // SetData configures the panel for the first time.
    Rewards::StatsUI() = StatsUI();
    if (comps->Button_Close) comps->Button_Close->onClick.AddListener([this] { OnClose(); });
    if (comps->Button_Claim) comps->Button_Claim->onClick.AddListener([this] { OnClaim(); });
    if (comps->Button_ClaimAD) comps->Button_ClaimAD->onClick.AddListener([this] { OnClaimAD(); });
    SetUIFloat(-1500);
}

void LootAlert::SetData(const Args& args) {
    loot = args.loot;
    OnPickSuccessAction = args.onPickSuccess;
    OnPickFailureAction = args.onPickFailure;
    if (comps->Tips) comps->Tips->text = args.tips;
    style = args.style;
    // Only the plain claim button depends on the style: OnlyAD hides it and leaves the ad button.
    ActiveUtils::SetActive(comps->Button_Claim ? comps->Button_Claim->gameObject() : nullptr,
                           style == LootAlertStyle::Normal);
    if (rewards) rewards->Config(loot);
}

void LootAlert::OnHide() {
    OnPickSuccessAction = nullptr;
    OnPickFailureAction = nullptr;
}

void LootAlert::OnClose() {
    // The callback is called through a local copy, because it may itself hide the alert, and
    // OnHide would then clear the member while it is running.
    if (Action failure = OnPickFailureAction) failure();
    CloseSelf();
}

void LootAlert::ClaimWith(int multiplier, const char* eventId) {
    if (!loot || !rewards) return;
    // The label is built before the claim, which runs caller code that could change the loot
    // shown.
    const std::string label = std::to_string(loot->Id) + "_" + loot->Name;
    // A refused claim leaves the alert open, so the player can make room and try again. The event
    // below is sent either way.
    if (rewards->Claim(multiplier, OnPickSuccessAction, OnPickFailureAction)) CloseSelf();
    AnalyticsAgent::Event(eventId, label);
}

void LootAlert::OnClaim() {
    UIUtils::ButtonDelayTakeEffect(comps->Button_Claim);
    ClaimWith(1, "PickReward");
}

void LootAlert::OnClaimAD() {
    UIUtils::ButtonDelayTakeEffect(comps->Button_ClaimAD);
    // The ad callback runs later, so it holds a shared pointer that keeps the alert alive until
    // then.
    auto self = std::static_pointer_cast<LootAlert>(shared_from_this());
    SdkAgent::Instance().ShowExpressRewardAd("PickADReward", [self] { self->ClaimWith(2, "PickADReward"); });
}

}  // namespace game
