/*
 * Keeps a screen's on/off state and tells listeners when it changes.
 */
#include "shell/ui/WindowToggle.h"

#include <nlohmann/json.hpp>

#include "platform/scene/ComponentRegistry.h"

namespace game {
namespace {
PLATFORM_COMPONENT_KIND(WindowToggle, "WindowToggle");
PLATFORM_COMPONENT_KIND(WindowCloser, "WindowCloser");
}  // namespace

void WindowToggle::Configure(const nlohmann::json& settings) { isOn_ = settings.value("isOn", isOn_); }

void WindowToggle::Set(bool value) {
    if (isOn_ == value) return;
    // Stored before the event, so a listener that reads IsOn() sees the new state.
    isOn_ = value;
    (value ? on : off).Invoke();
}

}  // namespace game
