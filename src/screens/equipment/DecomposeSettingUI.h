#pragma once
#include <array>
#include <memory>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "shell/ui/BaseUI.h"
#include "shell/ui/ComponentUIAttribute.h"
#include "shell/ui/ElementBindings.h"

namespace game {

class EquipController;

class DecomposeSettingUIComps : public Comps<DecomposeSettingUIComps> {
public:
    platform::Button* Dimed = nullptr;
    platform::Button* Button_Close = nullptr;
    platform::Text* Text_Title = nullptr;
    platform::Toggle* ToggleColor0 = nullptr;
    platform::Toggle* ToggleColor1 = nullptr;
    platform::Toggle* ToggleColor2 = nullptr;
    platform::Toggle* ToggleColor3 = nullptr;
    platform::Toggle* ToggleColor4 = nullptr;
    platform::Text* Text_Info = nullptr;
    platform::Button* BtnStartup = nullptr;
    platform::Button* BtnShutdown = nullptr;

    static const BindingTable<DecomposeSettingUIComps>& Table();
};

// Which quality colours of equipment are turned into gems automatically, and whether that is on.
// Switching it on also decomposes the unlocked bag items of the ticked colours at once; every
// hide saves the setting.
class DecomposeSettingUI : public BaseUI {
public:
    static inline const ComponentUIAttribute componentUI{"DecomposeSettingUI", "Equip", false};

    void Init() override;
    void SetData();
    void OnHide() override;

    std::unique_ptr<DecomposeSettingUIComps> comps;
    std::array<platform::Toggle*, 5> colorCheckToggles{};
    bool autoDecompose = false;

private:
    void SaveSetting();
    void SwitchOn();
    void SwitchOff();
    void ShowSwitch();
    std::shared_ptr<EquipController> equipCtrl;
};

template <>
inline const ComponentUIAttribute* kComponentUI<DecomposeSettingUI> = &DecomposeSettingUI::componentUI;

}  // namespace game
