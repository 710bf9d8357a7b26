#pragma once
#include "platform/scene/Component.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace platform {

class ToggleGroup;

// An on/off control: a click on an interactable toggle flips it. Changing the state raises
// onValueChanged with the new state; SetIsOnWithoutNotify changes it silently. In a group, turning
// one on turns the others off, and the last one on cannot be turned off unless the group allows it.
class Toggle : public Selectable {
public:
    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    ToggleGroup* group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* group);

    bool Handles(EventTriggerType type) const override { return type == EventTriggerType::PointerClick; }
    void OnPointerEvent(EventTriggerType type, const PointerEventData& data) override;
    void OnDestroy() override { SetGroup(nullptr); }
    // Settings: those of Selectable and "isOn".
    void Configure(const nlohmann::json& settings) override;

private:
    void Set(bool on, bool notify);
    bool isOn_ = true;
    Weak<ToggleGroup> group_;
};

// Keeps at most one of its toggles on.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    std::vector<Toggle*> Toggles() const;
    bool AnyTogglesOn() const;
    void SetAllTogglesOff(bool notify = true);
    // Settings: "allowSwitchOff".
    void Configure(const nlohmann::json& settings) override;

private:
    friend class Toggle;
    void Register(Toggle* toggle);
    void Unregister(Toggle* toggle);
    void TurnOthersOff(Toggle* kept, bool notify);
    std::vector<Weak<Toggle>> toggles_;
};

}  // namespace platform
