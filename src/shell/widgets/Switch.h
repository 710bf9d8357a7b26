#pragma once
#include <memory>

#include "platform/core/Multicast.h"
#include "platform/core/Vector.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/ui/ElementBindings.h"

namespace game {

class SwitchComps : public Comps<SwitchComps> {
public:
    platform::Image* Toggle_Off = nullptr;
    platform::Text* TextOff = nullptr;
    platform::Image* Toggle_On = nullptr;
    platform::Text* TextOn = nullptr;
    platform::Button* HandleOn = nullptr;
    platform::Button* HandleOff = nullptr;

    static const BindingTable<SwitchComps>& Table();
};

// An on/off switch with a sliding handle, on the root of its own template. A click on either
// handle plays "Click" and turns the switch over; the handle slides in `duration` seconds while
// the state changes at once.
class Switch : public platform::Component {
public:
    // Settings: "On", the state it starts in.
    void Configure(const nlohmann::json& settings) override;
    void Start() override { Ready(); }

    bool IsOn() const { return isOn; }
    void IsOn(bool value) { SwitchOn(value, true); }
    // Moves to `on`; with `notify` raises OnValueChanged, also when the state stays.
    void SwitchOn(bool on, bool notify = true);
    void SetActive(bool on);

    std::unique_ptr<SwitchComps> comps;
    platform::Vector3 handleOnPos;
    platform::Vector3 handleOffPos;
    float duration = 0.2f;
    bool On = true;
    bool isOn = true;
    platform::Multicast<bool> OnValueChanged;

private:
    // Binds the elements once the whole template is built (its children's components come after
    // the root's), records the handles' rest positions and shows the starting state.
    void Ready();
    void Slide(platform::Button* handle, platform::Button* other, platform::Vector3 to, bool on);

    bool ready_ = false;
    std::shared_ptr<platform::Tween> slide_;
};

}  // namespace game
