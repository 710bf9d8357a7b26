/*
 * Runs a two-state switch built from two handles and two backgrounds, of which one set shows at a
 * time. A click or a call to SwitchOn changes isOn at once, while Slide moves the outgoing handle
 * to the other side and swaps the visible set only when it arrives. The rest positions recorded in
 * Ready are the targets of every slide.
 */
#include "shell/widgets/Switch.h"

#include <nlohmann/json.hpp>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "shell/audio/AudioManager.h"
#include "shell/ui/BindingCatalog.h"

namespace game {
namespace {
using SwitchTable = BindingTable<SwitchComps>;
PLATFORM_COMPONENT_KIND(Switch, "Switch");
GAME_CATALOG_TEMPLATE("Prefabs/UI/Components/Switch", &SwitchComps::Missing);
}  // namespace

const SwitchTable& SwitchComps::Table() {
    static const SwitchTable table{
        SwitchTable::Bind("Toggle_Off", "Toggle_Off", &SwitchComps::Toggle_Off),
        SwitchTable::Bind("TextOff", "Toggle_Off/TextOff", &SwitchComps::TextOff),
        SwitchTable::Bind("Toggle_On", "Toggle_On", &SwitchComps::Toggle_On),
        SwitchTable::Bind("TextOn", "Toggle_On/TextOn", &SwitchComps::TextOn),
        SwitchTable::Bind("HandleOn", "HandleOn", &SwitchComps::HandleOn),
        SwitchTable::Bind("HandleOff", "HandleOff", &SwitchComps::HandleOff),
    };
    return table;
}

void Switch::Configure(const nlohmann::json& settings) { On = settings.value("On", On); }

void Switch::Ready() {
    if (ready_) return;
    // Set first, because SetActive below calls Ready again.
    ready_ = true;
    comps = std::make_unique<SwitchComps>();
    comps->Init(gameObject());
    // Read before any slide moves the handles; a later reading could give a position halfway
    // along.
    if (comps->HandleOn) handleOnPos = comps->HandleOn->gameObject()->localPosition;
    if (comps->HandleOff) handleOffPos = comps->HandleOff->gameObject()->localPosition;
    isOn = On;
    SetActive(isOn);
    for (platform::Button* handle : {comps->HandleOn, comps->HandleOff})
        if (handle)
            handle->onClick.AddListener([this] {
                AudioManager::Instance().PlayAudio("Click", false, 1);
                SwitchOn(!isOn);
            });
}

// Changes only what is visible: isOn stays as it is and OnValueChanged is not raised.
void Switch::SetActive(bool on) {
    Ready();
    auto show = [](auto* element, bool visible) {
        if (element) element->gameObject()->SetActive(visible);
    };
    show(comps->Toggle_On, on);
    show(comps->HandleOn, on);
    show(comps->Toggle_Off, !on);
    show(comps->HandleOff, !on);
}

void Switch::SwitchOn(bool on, bool notify) {
    Ready();
    // Asking for the present state starts no slide, but listeners are still told when notify is
    // set.
    if (on != isOn) {
        if (isOn)
            Slide(comps->HandleOn, comps->HandleOff, handleOffPos, false);
        else
            Slide(comps->HandleOff, comps->HandleOn, handleOnPos, true);
    }
    // Stored before the listeners run, so one that asks IsOn gets the new state although the
    // handle is still moving.
    isOn = on;
    if (notify) OnValueChanged.Invoke(on);
}

void Switch::Slide(platform::Button* handle, platform::Button* other, platform::Vector3 to, bool on) {
    if (slide_) slide_->Kill();  // a newer click decides where the handle ends
    if (!handle || !other) return;
    platform::Weak<Switch> self(this);
    platform::SceneObject* arriving = other->gameObject();
    slide_ = platform::Tweens::LocalMove(handle->gameObject(), to, duration);
    slide_->OnComplete([self, arriving, to, on] {
        Switch* live = self.Get();
        if (!live) return;
        // An earlier slide may have left this handle on the opposite side, so it is put where the
        // moving one ended before it is shown. The swap then has no visible jump.
        arriving->localPosition = to;
        live->SetActive(on);
    });
}

}  // namespace game
