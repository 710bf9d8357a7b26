#pragma once
#include <memory>

#include "config/tables/RewardRows.h"
#include "config/tables/RowBase.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "shell/ui/BaseUI.h"
#include "shell/ui/ComponentUIAttribute.h"
#include "shell/ui/ElementBindings.h"

namespace game {

class Rewards;

class OfflineBonusUIComps : public Comps<OfflineBonusUIComps> {
public:
    platform::Button* Button_Close = nullptr;
    platform::RectTransform* Rewards = nullptr;
    platform::Text* OfflineTime = nullptr;
    platform::Slider* Slider = nullptr;
    platform::Button* Button_Collect = nullptr;
    platform::Button* Button_ADCollect = nullptr;

    static const BindingTable<OfflineBonusUIComps>& Table();
};

// The reward for the time away: how long, the accumulated time against 12 hours, and the offline
// loot in a reward panel, claimed once or three times after a rewarded video. The close button
// claims once too; when that claim is refused (no bag room) it still closes, so a full bag never
// holds the player here, and this absence's loot is given up.
class OfflineBonusUI : public BaseUI {
public:
    static constexpr float FullSeconds = 43200;
    static inline const ComponentUIAttribute componentUI{"OfflineBonusUI", "Bonus", false};

    void Init() override;
    // [offline loot (wallet values already scaled), offline seconds, accumulated offline seconds]
    struct Args {
        RowPtr<Loot> loot;
        int offlineSeconds = 0;
        int offlineTotalSeconds = 0;
    };
    void SetData(const Args& args);
    void OnHide() override;
    // True when the loot was granted; the screen then closes.
    bool Claim(int multiplier);

    std::unique_ptr<OfflineBonusUIComps> comps;
    game::Rewards* rewards = nullptr;

private:
    void OnClose();
};

template <>
inline const ComponentUIAttribute* kComponentUI<OfflineBonusUI> = &OfflineBonusUI::componentUI;

}  // namespace game
