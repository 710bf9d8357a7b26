/*
 * Fills the settings popup's elements from one path table and wires them to the settings and the
 * gift-code lookup. Init runs once to bind the elements and add the listeners, and OnShow then
 * brings the switches in line with GameConfig at each showing. Flipping a switch writes GameConfig
 * directly, while a confirmed code goes to SettingController, which answers with toasts or the
 * loot popup.
 */
#include "shell/setting/SettingUI.h"

#include "config/GameConfig.h"
#include "framework/core/Port.h"
#include "framework/events/Messenger.h"
#include "framework/utils/UIUtils.h"
#include "platform/tween/Tweens.h"
#include "shell/audio/AudioManager.h"
#include "framework/core/Injector.h"
#include "shell/ports/SettingPopups.h"
#include "shell/setting/SettingController.h"
#include "shell/ui/BindingCatalog.h"
#include "shell/widgets/Toast.h"

namespace game {
namespace {
using SettingTable = BindingTable<SettingUIComps>;
// Registers the same table for the data check, so a changed template path has to be corrected only
// in Table().
GAME_CATALOG_TEMPLATE(SettingUI::componentUI.path(), &SettingUIComps::Missing);

void PlayClick() { AudioManager::Instance().PlayAudio("Click", false, 1); }
}  // namespace

const SettingTable& SettingUIComps::Table() {
    // Paths start below the template root, so the root's own name is not part of them. A node that
    // is renamed or moved in the template leaves its field null and gets an error in the log.
    static const SettingTable table{
        SettingTable::Bind("Dimed", "Dimed", &SettingUIComps::Dimed),
        SettingTable::Bind("Button_Close", "Popup/Button_Close", &SettingUIComps::Button_Close),
        SettingTable::Bind("Text_Title", "Popup/Text_Title", &SettingUIComps::Text_Title),
        SettingTable::Bind("Content", "Popup/Content", &SettingUIComps::Content),
        SettingTable::Bind("TextMusic", "Popup/Content/Switch/TextMusic", &SettingUIComps::TextMusic),
        SettingTable::Bind("Switch_Music", "Popup/Content/Switch/Switch_Music", &SettingUIComps::Switch_Music),
        SettingTable::Bind("TextAudio", "Popup/Content/Switch/TextAudio", &SettingUIComps::TextAudio),
        SettingTable::Bind("Switch_Audio", "Popup/Content/Switch/Switch_Audio", &SettingUIComps::Switch_Audio),
        SettingTable::Bind("Code", "Popup/Content/Code", &SettingUIComps::Code),
        SettingTable::Bind("Text_Info", "Popup/Content/Code/Text_Info", &SettingUIComps::Text_Info),
        SettingTable::Bind("InputFieldCode", "Popup/Content/Code/InputFieldCode", &SettingUIComps::InputFieldCode),
        SettingTable::Bind("Button_Ok", "Popup/Content/Code/Button_Ok", &SettingUIComps::Button_Ok),
        SettingTable::Bind("Text_Ok", "Popup/Content/Code/Button_Ok/Text_Ok", &SettingUIComps::Text_Ok),
        SettingTable::Bind("Button_DecomposeSetting", "Popup/Content/Button_DecomposeSetting",
                           &SettingUIComps::Button_DecomposeSetting),
        SettingTable::Bind("Text_Version", "Popup/Text_Version", &SettingUIComps::Text_Version),
    };
    return table;
}

void SettingUI::Init() {
    comps = std::make_unique<SettingUIComps>();
    comps->Init(transform());
    // Has to be set before Mount, which reads it once to stretch the root over its parent.
    useAnchorPresetsStretchAll = true;
    // An element that was not found stays null, so each one is tested before use; the rest of the
    // popup still works without it.
    if (comps->Button_Close) comps->Button_Close->onClick.AddListener([this] { CloseSelf(); });
    if (comps->Button_Ok) comps->Button_Ok->onClick.AddListener([this] { OnOkClick(); });
    if (comps->Button_DecomposeSetting)
        comps->Button_DecomposeSetting->onClick.AddListener([this] { OnDecomposeSettingClick(); });
    // The flag alone would not affect music that is already playing, so the switch also starts or
    // stops it at once.
    if (comps->Switch_Music)
        comps->Switch_Music->OnValueChanged.Add([](bool isOn) {
            GameConfig::Current().MusicStartup = isOn;
            if (isOn)
                AudioManager::Instance().PlayBGM();
            else
                AudioManager::Instance().StopBgm();
        });
    // Only the flag changes here; no sound is started or stopped.
    if (comps->Switch_Audio) comps->Switch_Audio->OnValueChanged.Add([](bool isOn) { GameConfig::Current().AudioStartup = isOn; });
    SetUIFloat(-1500);
    if (comps->Text_Version) comps->Text_Version->text = std::string("版本号：") + GameConfig::Version;
}

void SettingUI::OnShow() {
    // GameConfig may have changed since the last showing, so both switches are set from it each
    // time.
    if (comps->Switch_Music) comps->Switch_Music->SwitchOn(GameConfig::Current().MusicStartup, false);
    if (comps->Switch_Audio) comps->Switch_Audio->SwitchOn(GameConfig::Current().AudioStartup, false);
    // The popup becomes active only after its show event, so the field takes the focus a frame on.
    platform::Weak<platform::InputField> field(comps->InputFieldCode);
    platform::Tweens::DelayedCall(0, [field] {
        // The handle is weak because the popup can be gone by the time the delayed call runs.
        if (auto* input = field.Get()) input->ActivateInputField();
    }, true);
}

void SettingUI::OnHide() { Messenger::Broadcast("OnShowModelNotify"); }

void SettingUI::OnOkClick() {
    UIUtils::ButtonDelayTakeEffect(comps->Button_Ok, 0.2f);
    PlayClick();
    const std::string text = comps->InputFieldCode ? comps->InputFieldCode->text() : std::string();
    // Only a truly empty field stops here. Input made of spaces is not trimmed and goes on to the
    // lookup.
    if (text.empty()) {
        Toast::Show("请输入兑换码~");
        if (comps->InputFieldCode) comps->InputFieldCode->ActivateInputField();
        return;
    }
    // At most the length a code can have reaches the log.
    GAME_LOG("code: " + text.substr(0, SettingController::kMaxCdkeyLength));
    // The whole text is passed on, not the shortened one from the log: cutting an input of 70
    // bytes to 64 could turn a wrong code into a valid one.
    Port<Injector>::Get().GetInstance<SettingController>()->ProcessCdkeyCode(text);
}

void SettingUI::OnDecomposeSettingClick() {
    UIUtils::ButtonDelayTakeEffect(comps->Button_DecomposeSetting, 0.2f);
    PlayClick();
    Port<SettingPopups>::Get().ShowDecomposeSettingUI();
}

}  // namespace game
