#pragma once
#include <functional>
#include <memory>
#include <string>

#include "config/tables/RewardRows.h"
#include "config/tables/RowBase.h"
#include "config/tables/StageRows.h"
#include "framework/core/TimerHandle.h"
#include "platform/ui/Button.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "shell/ui/BaseUI.h"
#include "shell/ui/ComponentUIAttribute.h"
#include "shell/ui/ElementBindings.h"

namespace game {

class Rewards;

class CombatWinUIComps : public Comps<CombatWinUIComps> {
public:
    platform::ParticleSystem* FxStar0 = nullptr;
    platform::ParticleSystem* FxStar1 = nullptr;
    platform::ParticleSystem* FxStar2 = nullptr;
    platform::RectTransform* Layer0 = nullptr;
    platform::Slider* Exp_Bar = nullptr;
    platform::Text* Text_Exp = nullptr;
    platform::Text* Text_Level = nullptr;
    platform::RectTransform* Rewards = nullptr;
    platform::Button* Button_Exit = nullptr;
    platform::Button* Button_Claim = nullptr;
    platform::Button* Button_ClaimAD = nullptr;
    platform::RectTransform* Layer1 = nullptr;
    platform::Text* NextTips = nullptr;
    platform::Text* Countown = nullptr;
    platform::Button* Button_Continue = nullptr;
    platform::Button* Button_Quit = nullptr;

    static const BindingTable<CombatWinUIComps>& Table();
};

// The victory popup over the combat screen: the battle's loot in a reward panel, the experience
// bar while the experience is credited, and the claim (once, or twice after a rewarded video).
// After the claim it counts down to the next stage unit or abyss floor, or goes home with the
// stage screen on the right tab. Closing it ends the finished battle.
class CombatWinUI : public BaseUI {
public:
    using Action = std::function<void()>;
    static inline const ComponentUIAttribute componentUI{"CombatWinUI", "Combat", false};
    static constexpr float kExpDelay = 0.5f;
    static constexpr float kReturnDelay = 0.2f;

    void Init() override;
    // [Loot row, experience]
    struct Args {
        RowPtr<Loot> loot;
        int exp = 0;
    };
    void SetData(const Args& args);
    void OnHide() override;

    std::unique_ptr<CombatWinUIComps> comps;
    RowPtr<Loot> loot;
    int exp = 0;
    RowPtr<StageUnit> nextStageUnit;
    TimerHandle countdownTimer;
    int countdown = 0;
    Rewards* rewards = nullptr;

private:
    void OnExit();
    void OnClaim();
    void OnClaimAD();
    void OnContinue();
    // The loot of this victory, credited times `multiplier`; false when it was already claimed
    // (or refused) once, so a late video or a second tap claims nothing.
    bool Claim(int multiplier);
    void ProcessContinueCombat();
    bool CheckSkipNewModule(Action skipContinueAction);
    void Skip(const std::string& tips, const std::string& uiName, Action skipContinueAction);
    void StageContinue();
    void StartCountdown(const std::string& tips, Action atZero);
    void ContinueNextCombat();
    void ReturnMainScene();
    void DelayReturnMainScene(Action callback, float delay);
    void ConfigLayer(bool layer0Active, bool layer1Active);
    void ConfigExp();

    bool claimed_ = false;
};

template <>
inline const ComponentUIAttribute* kComponentUI<CombatWinUI> = &CombatWinUI::componentUI;

}  // namespace game
