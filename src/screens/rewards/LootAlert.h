#pragma once
#include <functional>
#include <memory>
#include <string>

#include "config/tables/RewardRows.h"
#include "config/tables/RowBase.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/ui/BaseUI.h"
#include "shell/ui/ComponentUIAttribute.h"
#include "shell/ui/ElementBindings.h"

namespace game {

class Rewards;

enum class LootAlertStyle { Normal = 0, OnlyAD = 1 };

class LootAlertComps : public Comps<LootAlertComps> {
public:
    platform::Button* Dimed = nullptr;
    platform::Button* Button_Close = nullptr;
    platform::Text* Text_Title = nullptr;
    platform::Text* Tips = nullptr;
    platform::RectTransform* Rewards = nullptr;
    platform::Button* Button_Claim = nullptr;
    platform::Button* Button_ClaimAD = nullptr;

    static const BindingTable<LootAlertComps>& Table();
};

// The reward preview popup: one loot in a reward panel, taken once plainly or doubled after a
// rewarded video. The caller learns the outcome through its success and failure callbacks.
class LootAlert : public BaseUI {
public:
    using Action = std::function<void()>;
    static inline const ComponentUIAttribute componentUI{"LootAlert", "Components", false};
    // The wallet bar the icons fly to; reaches the reward panel when the alert is created.
    static platform::Weak<platform::SceneObject>& StatsUI();

    static void Show(RowPtr<Loot> loot, Action OnConfirmAction, Action OnCancelAction, const std::string& tips,
                     LootAlertStyle style);
    // A loot id the table lacks shows nothing.
    static void Show(int lootId, Action OnConfirmAction, Action OnCancelAction, const std::string& tips,
                     LootAlertStyle style);

    void Init() override;
    // [loot, success callback, failure callback, tips, style]
    struct Args {
        RowPtr<Loot> loot;
        Action onPickSuccess{};
        Action onPickFailure{};
        std::string tips{};
        LootAlertStyle style = LootAlertStyle::Normal;
    };
    void SetData(const Args& args);
    void OnHide() override;

    std::unique_ptr<LootAlertComps> comps;
    Rewards* rewards = nullptr;
    RowPtr<Loot> loot;
    Action OnPickSuccessAction;
    Action OnPickFailureAction;
    LootAlertStyle style = LootAlertStyle::Normal;

private:
    void OnClose();
    void OnClaim();
    void OnClaimAD();
    void ClaimWith(int multiplier, const char* eventId);
};

template <>
inline const ComponentUIAttribute* kComponentUI<LootAlert> = &LootAlert::componentUI;

}  // namespace game
