/*
 * Shows the loot for time spent away and hands it out at single or triple value. Init creates the
 * reward panel that SetData fills and Claim draws on, so it has to run first. The collect button,
 * the rewarded video and the close button all end in Claim, which closes the screen once the panel
 * grants the loot.
 */
#include "screens/bonus/OfflineBonusUI.h"

#include <string>

#include "config/Consts.h"
#include "config/tables/RewardRows.h"
#include "framework/events/Messenger.h"
#include "framework/utils/TimeUtils.h"
#include "framework/utils/UIUtils.h"
#include "screens/common/HallWallet.h"
#include "screens/common/NestedBindings.h"
#include "screens/rewards/Rewards.h"
#include "shell/analytics/AnalyticsAgent.h"
#include "shell/audio/AudioManager.h"
#include "shell/sdk/SdkAgent.h"
#include "shell/ui/BindingCatalog.h"

namespace game {
namespace {
using OfflineTable = BindingTable<OfflineBonusUIComps>;

GAME_CATALOG_TEMPLATE(OfflineBonusUI::componentUI.path(),
                      MissingWithNested<OfflineBonusUIComps, RewardsComps>("Rewards"));

}  // namespace

const OfflineTable& OfflineBonusUIComps::Table() {
    static const OfflineTable table{
        OfflineTable::Bind("Button_Close", "Popup/Button_Close", &OfflineBonusUIComps::Button_Close),
        OfflineTable::Bind("Rewards", "Popup/Rewards", &OfflineBonusUIComps::Rewards),
        OfflineTable::Bind("OfflineTime", "Popup/OfflineTime", &OfflineBonusUIComps::OfflineTime),
        OfflineTable::Bind("Slider", "Popup/Slider", &OfflineBonusUIComps::Slider),
        OfflineTable::Bind("Button_Collect", "Popup/Button_Collect", &OfflineBonusUIComps::Button_Collect),
        OfflineTable::Bind("Button_ADCollect", "Popup/Button_ADCollect", &OfflineBonusUIComps::Button_ADCollect),
    };
    return table;
}

void OfflineBonusUI::Init() {
    comps = std::make_unique<OfflineBonusUIComps>();
    comps->Init(transform());
    fadeEnabled = false;
    useAnchorPresetsStretchAll = true;
    // Without the Rewards element this pointer stays null; SetData then skips the panel and Claim
    // returns false.
    if (comps->Rewards) rewards = comps->Rewards->gameObject()->AddComponent<game::Rewards>();
    Rewards::StatsUI() = HallWallet::Bar();
    if (comps->Button_Close) comps->Button_Close->onClick.AddListener([this] { OnClose(); });
    if (auto* collect = comps->Button_Collect)
        collect->onClick.AddListener([this, collect] {
            AudioManager::Instance().PlayAudio("Click");
            UIUtils::ButtonDelayTakeEffect(collect);
            Claim(1);
        });
    if (auto* video = comps->Button_ADCollect)
        video->onClick.AddListener([this, video] {
            AudioManager::Instance().PlayAudio("Click");
            UIUtils::ButtonDelayTakeEffect(video);
            // The video's callback can outlive the click, so it holds a shared pointer to the
            // screen rather than a bare this.
            auto self = std::static_pointer_cast<OfflineBonusUI>(shared_from_this());
            SdkAgent::Instance().ShowExpressRewardAd("ADOffineBonus3", [self] { self->Claim(3); });
        });
    SetUIFloat(Consts::UI_ZAxis4BlockModel);
}

void OfflineBonusUI::SetData(const Args& args) {
    const int seconds = args.offlineSeconds;
    // The gauge measures the accumulated total, while the text below shows this absence alone:
    // 21600 accumulated seconds give 21600 / 43200 = 0.5.
    const float gauge = static_cast<float>(args.offlineTotalSeconds) / FullSeconds;
    if (rewards) rewards->Config(args.loot);
    if (comps->OfflineTime) comps->OfflineTime->text = "离线时间: <color=white>" + TimeUtils::Format(seconds) + "</color>";
    if (comps->Slider) comps->Slider->SetValue(gauge);
}

bool OfflineBonusUI::Claim(int multiplier) {
    // A refusal returns before the close and the analytics event, so after a refused collect or
    // video claim the screen stays open.
    if (!rewards || !rewards->Claim(multiplier, nullptr, nullptr)) return false;
    CloseSelf();
    AnalyticsAgent::Event("PickOfflineReward", std::to_string(multiplier));
    return true;
}

// The close button claims once; a refused claim has shown why and closes all the same.
void OfflineBonusUI::OnClose() {
    UIUtils::ButtonDelayTakeEffect(comps->Button_Close);
    // A granted claim has already closed the screen, so CloseSelf is called here just for a
    // refused one.
    if (!Claim(1)) CloseSelf();
}

void OfflineBonusUI::OnHide() { Messenger::Broadcast(Consts::OnShowModelNotify); }

}  // namespace game
