/*
 * Switches toggles and keeps their groups in step. Clicks and both public setters end in Set,
 * which stores the state, has the group turn the others off and then raises the event. The group
 * does that by calling back into Set on each other toggle, so it lifts its own rule meanwhile. It
 * holds weak handles, which SetGroup adds and removes.
 */
#include "platform/ui/Toggle.h"

#include <nlohmann/json.hpp>

#include "platform/scene/ComponentRegistry.h"

namespace platform {
namespace {
PLATFORM_COMPONENT_KIND(Toggle, "Toggle");
PLATFORM_COMPONENT_KIND(ToggleGroup, "ToggleGroup");
}  // namespace

void Toggle::SetIsOn(bool on) { Set(on, true); }

void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
    ToggleGroup* owner = group();
    // Only an active, enabled toggle is held on by its group; a disabled or inactive one can still
    // be turned off.
    if (!on && isOn_ && owner && !owner->allowSwitchOff && IsActiveAndEnabled()) return;
    if (isOn_ == on) return;
    // Stored before the group and the listeners run, so they already see the new state.
    isOn_ = on;
    if (on && owner) owner->TurnOthersOff(this, notify);
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::SetGroup(ToggleGroup* group) {
    // Leaving first also means that joining the same group again leaves one entry, not two.
    if (ToggleGroup* old = group_.Get()) old->Unregister(this);
    group_ = Weak<ToggleGroup>(group);
    if (!group) return;
    group->Register(this);
    // The newcomer wins: a toggle that joins while on turns off those already on, with their
    // events.
    if (isOn_) group->TurnOthersOff(this, true);
}

void Toggle::OnPointerEvent(EventTriggerType type, const PointerEventData&) {
    if (type == EventTriggerType::PointerClick && IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::Configure(const nlohmann::json& settings) {
    Selectable::Configure(settings);
    isOn_ = settings.value("isOn", isOn_);
}

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> toggles;
    for (const auto& handle : toggles_)
        if (Toggle* toggle = handle.Get()) toggles.push_back(toggle);
    return toggles;
}

bool ToggleGroup::AnyTogglesOn() const {
    for (Toggle* toggle : Toggles())
        if (toggle->isOn()) return true;
    return false;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool allowed = allowSwitchOff;
    // Without this, Set would refuse to turn off active toggles. The previous value is put back
    // after the loop.
    allowSwitchOff = true;
    for (Toggle* toggle : Toggles()) notify ? toggle->SetIsOn(false) : toggle->SetIsOnWithoutNotify(false);
    allowSwitchOff = allowed;
}

void ToggleGroup::Register(Toggle* toggle) { toggles_.push_back(Weak<Toggle>(toggle)); }

void ToggleGroup::Unregister(Toggle* toggle) {
    // Expired handles are dropped along with the toggle that leaves.
    std::erase_if(toggles_, [toggle](const auto& handle) { return !handle || handle.Get() == toggle; });
}

void ToggleGroup::TurnOthersOff(Toggle* kept, bool notify) {
    const bool allowed = allowSwitchOff;
    allowSwitchOff = true;
    for (Toggle* toggle : Toggles())
        if (toggle != kept) notify ? toggle->SetIsOn(false) : toggle->SetIsOnWithoutNotify(false);
    allowSwitchOff = allowed;
}

void ToggleGroup::Configure(const nlohmann::json& settings) {
    allowSwitchOff = settings.value("allowSwitchOff", allowSwitchOff);
}

}  // namespace platform
