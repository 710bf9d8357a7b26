#pragma once
#include <memory>
#include <string>

#include "framework/core/TimerHandle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shell/ui/BaseUI.h"
#include "shell/ui/ComponentUIAttribute.h"
#include "shell/ui/ElementBindings.h"

namespace game {

class CombatLoseUIComps : public Comps<CombatLoseUIComps> {
public:
    platform::Text* Text_Content = nullptr;
    platform::Button* Button_Quit = nullptr;
    platform::Button* Button_Continue = nullptr;
    platform::Text* Text_Continue = nullptr;
    platform::Button* Button_Exit = nullptr;

    static const BindingTable<CombatLoseUIComps>& Table();
};

// The defeat popup over the combat screen: revive and fight on (a stage battle) or retry the same
// battle (any other) after a rewarded video, or leave for the home hall. Half a second after it
// opens it may suggest, in an alert, a screen that makes the hero stronger.
class CombatLoseUI : public BaseUI {
public:
    static inline const ComponentUIAttribute componentUI{"CombatLoseUI", "Combat", false};
    static constexpr float kAdviceDelay = 0.5f;

    void Init() override;
    // Arguments are ignored: the texts follow the combat mode.
    void SetData();
    void OnShow() override;
    // The advice not yet shown is dropped with the screen.
    void OnHide() override;

    std::unique_ptr<CombatLoseUIComps> comps;
    TimerHandle adviceTimer;

private:
    void Leave();
    void Continue();
    void Skip(const std::string& tips, const std::string& uiName);
};

template <>
inline const ComponentUIAttribute* kComponentUI<CombatLoseUI> = &CombatLoseUI::componentUI;

}  // namespace game
