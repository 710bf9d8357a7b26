#pragma once
#include "platform/core/Multicast.h"
#include "platform/scene/Component.h"

namespace game {

// A screen's on/off switch: turning it on or off fires "on" or "off" only when the state changes.
// The template's root may carry one; a screen without one gets one when it is mounted.
class WindowToggle : public platform::Component {
public:
    platform::Multicast<> on;
    platform::Multicast<> off;

    bool IsOn() const { return isOn_; }
    void TurnOn() { Set(true); }
    void TurnOff() { Set(false); }

    // Settings: "isOn" (the state before any change; no event).
    void Configure(const nlohmann::json& settings) override;

private:
    void Set(bool value);
    bool isOn_ = false;
};

// Configured in the UI configuration template; nothing in the code refers to it.
class WindowCloser : public platform::Component {};

}  // namespace game
