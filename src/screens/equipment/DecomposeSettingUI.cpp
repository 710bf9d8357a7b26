/*
 * Drives the automatic decompose popup. Init binds the elements and must run before SetData, which
 * loads the controller's switch state and colour ticks. While the popup is open, the toggles hold
 * the ticks and autoDecompose holds the switch. SaveSetting gathers both and hands them to the
 * controller.
 */
#include "screens/equipment/DecomposeSettingUI.h"

#include "progression/Controllers.h"
#include "progression/manager/EquipController.h"
#include "screens/common/ScreenText.h"
#include "shell/audio/AudioManager.h"
#include "shell/ui/BindingCatalog.h"

namespace game {
namespace {
using SettingTable = BindingTable<DecomposeSettingUIComps>;
GAME_CATALOG_TEMPLATE(DecomposeSettingUI::componentUI.path(), &DecomposeSettingUIComps::Missing);
}  // namespace

const SettingTable& DecomposeSettingUIComps::Table() {
    // Built once, on the first call. An entry ties an element name and its path below the popup
    // root to the field that receives it.
    static const SettingTable table{
        SettingTable::Bind("Dimed", "Dimed", &DecomposeSettingUIComps::Dimed),
        SettingTable::Bind("Button_Close", "Popup/Button_Close", &DecomposeSettingUIComps::Button_Close),
        SettingTable::Bind("Text_Title", "Popup/Text_Title", &DecomposeSettingUIComps::Text_Title),
        SettingTable::Bind("ToggleColor0", "Popup/ToggleColor0", &DecomposeSettingUIComps::ToggleColor0),
        SettingTable::Bind("ToggleColor1", "Popup/ToggleColor1", &DecomposeSettingUIComps::ToggleColor1),
        SettingTable::Bind("ToggleColor2", "Popup/ToggleColor2", &DecomposeSettingUIComps::ToggleColor2),
        SettingTable::Bind("ToggleColor3", "Popup/ToggleColor3", &DecomposeSettingUIComps::ToggleColor3),
        SettingTable::Bind("ToggleColor4", "Popup/ToggleColor4", &DecomposeSettingUIComps::ToggleColor4),
        SettingTable::Bind("Text_Info", "Popup/Text_Info", &DecomposeSettingUIComps::Text_Info),
        SettingTable::Bind("BtnStartup", "Popup/BtnStartup", &DecomposeSettingUIComps::BtnStartup),
        SettingTable::Bind("BtnShutdown", "Popup/BtnShutdown", &DecomposeSettingUIComps::BtnShutdown),
    };
    return table;
}

void DecomposeSettingUI::Init() {
    comps = std::make_unique<DecomposeSettingUIComps>();
    comps->Init(transform());
    useAnchorPresetsStretchAll = true;
    for (platform::Button* close : {comps->Button_Close, comps->Dimed})
        if (close) close->onClick.AddListener([this] { CloseSelf(); });
    if (comps->BtnStartup) comps->BtnStartup->onClick.AddListener([this] { SwitchOn(); });
    if (comps->BtnShutdown) comps->BtnShutdown->onClick.AddListener([this] { SwitchOff(); });
    equipCtrl = GetController<EquipController>();
    // The index is the quality colour and must match the position in the controller's colour check
    // list, so the order matters.
    colorCheckToggles = {comps->ToggleColor0, comps->ToggleColor1, comps->ToggleColor2, comps->ToggleColor3,
                         comps->ToggleColor4};
}

void DecomposeSettingUI::SetData() {
    SetUIFloat(-1500);
    autoDecompose = equipCtrl->AutoDecompose();
    ShowSwitch();
    const auto& checks = equipCtrl->ColorCheckList();
    // Toggles beyond the end of the list are unticked: with two entries, toggles 2 to 4 are
    // cleared.
    for (size_t i = 0; i < colorCheckToggles.size(); ++i)
        if (colorCheckToggles[i]) colorCheckToggles[i]->SetIsOnWithoutNotify(i < checks.size() && checks[i]);
}

// The toggles have no listeners here, so ticks changed while the popup is open, and a switch-off,
// reach the controller at this point.
void DecomposeSettingUI::OnHide() { SaveSetting(); }

void DecomposeSettingUI::ShowSwitch() {
    ScreenText::SetShown(comps->BtnStartup, !autoDecompose);
    ScreenText::SetShown(comps->BtnShutdown, autoDecompose);
}

void DecomposeSettingUI::SaveSetting() {
    std::vector<bool> colorCheckList;
    // A missing toggle is saved as unticked rather than skipped, so later colours keep their
    // index.
    for (platform::Toggle* toggle : colorCheckToggles) colorCheckList.push_back(toggle && toggle->isOn());
    equipCtrl->SaveAutoDecomposeSetting(std::move(colorCheckList), autoDecompose);
}

void DecomposeSettingUI::SwitchOn() {
    AudioManager::Instance().PlayAudio("Click");
    autoDecompose = true;
    ShowSwitch();
    SaveSetting();
    // The ticks are saved first because the list passed on here is read back from the controller,
    // not from the toggles.
    equipCtrl->DecomposeSatisfyColorCheckList(equipCtrl->ColorCheckList());
}

void DecomposeSettingUI::SwitchOff() {
    AudioManager::Instance().PlayAudio("Click");
    autoDecompose = false;
    ShowSwitch();
}

}  // namespace game
