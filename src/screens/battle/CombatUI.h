#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/core/TimerHandle.h"
#include "platform/assets/Template.h"
#include "platform/core/Vector.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/ui/BaseUI.h"
#include "shell/ui/ComponentUIAttribute.h"
#include "shell/ui/ElementBindings.h"

namespace game {

class CountSliderBar;
class SkillVo;
namespace battle {
class CombatController;
}

class CombatUIComps : public Comps<CombatUIComps> {
public:
    platform::Button* Button_Home = nullptr;
    platform::Button* Button_Settings = nullptr;
    platform::Text* StageText = nullptr;
    platform::RectTransform* Skills = nullptr;
    platform::RectTransform* Abyss = nullptr;
    platform::RectTransform* CountSliderBarTopPos = nullptr;
    game::CountSliderBar* CountSliderBar = nullptr;
    platform::RectTransform* WinLayer = nullptr;
    platform::Text* Countown = nullptr;
    platform::Text* CombatTips = nullptr;

    static const BindingTable<CombatUIComps>& Table();
};

// One skill button; the template root is the button, whose own image shows the skill icon.
class CombatSkillComps : public Comps<CombatSkillComps> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Combat/CombatSkill.prefab";

    platform::Text* SkillName = nullptr;
    platform::Image* TypeIcon = nullptr;
    platform::Text* Text_Type = nullptr;
    platform::Image* Mask = nullptr;
    platform::Text* Timer = nullptr;

    platform::Button* Button() const;
    static const BindingTable<CombatSkillComps>& Table();
};

// The heads-up display over a running battle: the title, one button per battle skill with its
// cooldown mask, the opening banner, and in the abyss the wave counter and the countdown to the
// next wave. Its buttons lead to the retreat question and to the settings.
class CombatUI : public BaseUI {
public:
    static inline const ComponentUIAttribute componentUI{"CombatUI", "Combat", false};
    static constexpr float kSkillsTick = 0.1f;
    static constexpr float kBannerMove = 0.25f;
    static constexpr float kBannerHold = 1.0f;

    platform::Task<void> LoadResources() override;
    void Init() override;
    // Arguments are ignored: the title, the skill buttons and the abyss counter come from the
    // player record.
    void SetData();
    void OnHide() override;

    void StartCombat();
    void RefreshCombatSkills() { ConfigCombatSkills(); }
    // After an automatic cast: the refresh timer runs, so the cast skill's mask shows at its tick.
    void RefreshSkillsCD(int roleId);
    void AbyssActiveCountAndAnimation(int count, bool animation);
    void CallAbyssUnitNext2Prepare();
    // The screen shows no battle stars.
    void ConfigStars(int, int) {}
    void UpdateGrayStar(int) {}
    void UpdateLightStar(int) {}

    std::unique_ptr<CombatUIComps> comps;
    std::vector<std::unique_ptr<CombatSkillComps>> combatSkillCompsList;
    std::shared_ptr<platform::Template> skillTemplate;
    TimerHandle skillsTimer;
    std::string skillStringBuilder;
    game::CountSliderBar* countSliderBar = nullptr;
    TimerHandle countdownTimer;
    int countdown = 0;
    platform::Vector3 targetPos;

private:
    void ConfigCombatSkills();
    void CleanupCombatSkills();
    CombatSkillComps& SkillButtonAt(size_t index);
    void OnSkillClick(const std::shared_ptr<SkillVo>& skill, CombatSkillComps& button);
    void ResetSkillCD(CombatSkillComps& button, SkillVo& skill);
    void UpdateSkillsCD();
    void TickSkillsCD();
    void CheckCombatMode();
    void SetAbyssStageText();
    void RemoveTimers();
    std::shared_ptr<battle::CombatController> Combat() const;

    std::shared_ptr<platform::Template> countTemplate_;
};

template <>
inline const ComponentUIAttribute* kComponentUI<CombatUI> = &CombatUI::componentUI;

}  // namespace game
