#pragma once
#include <memory>

#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/ui/BaseUI.h"
#include "shell/ui/ComponentUIAttribute.h"
#include "shell/ui/ElementBindings.h"
#include "shell/widgets/Switch.h"

namespace game {

class SettingUIComps : public Comps<SettingUIComps> {
public:
    platform::Button* Dimed = nullptr;
    platform::Button* Button_Close = nullptr;
    platform::Text* Text_Title = nullptr;
    platform::RectTransform* Content = nullptr;
    platform::Text* TextMusic = nullptr;
    Switch* Switch_Music = nullptr;
    platform::Text* TextAudio = nullptr;
    Switch* Switch_Audio = nullptr;
    platform::RectTransform* Code = nullptr;
    platform::Text* Text_Info = nullptr;
    platform::InputField* InputFieldCode = nullptr;
    platform::Button* Button_Ok = nullptr;
    platform::Text* Text_Ok = nullptr;
    platform::Button* Button_DecomposeSetting = nullptr;
    platform::Text* Text_Version = nullptr;

    static const BindingTable<SettingUIComps>& Table();
};

// The settings popup: the music and sound switches (changed in memory, saved at the next logout),
// the gift-code field with its confirm button, the way to the automatic-decomposition settings
// and the version.
class SettingUI : public BaseUI {
public:
    static inline const ComponentUIAttribute componentUI{"SettingUI", "Setting", false};

    void Init() override;
    void OnShow() override;
    void OnHide() override;

    std::unique_ptr<SettingUIComps> comps;

private:
    void OnOkClick();
    void OnDecomposeSettingClick();
};

template <>
inline const ComponentUIAttribute* kComponentUI<SettingUI> = &SettingUI::componentUI;

}  // namespace game
