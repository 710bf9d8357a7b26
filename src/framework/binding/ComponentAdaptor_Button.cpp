/*
 * Adds the two click properties, which share one helper and differ in whether the old listeners go
 * first.
 */
#include "framework/binding/ComponentAdaptor_Button.h"

#include "platform/ui/Button.h"

namespace game {
namespace {
using Click = std::function<void()>;

void AddIfCallback(platform::Button& button, const std::any& value) {
    // The pointer form of any_cast gives null on another type instead of throwing, and the second
    // test skips an empty function.
    if (const Click* callback = std::any_cast<Click>(&value); callback && *callback)
        button.onClick.AddListener(*callback);
}
}  // namespace

void ComponentAdaptor_Button::Init() {
    ComponentAdaptor::Init();
    Set<platform::Button>("onClick", [](platform::Button& button, const std::any& value) {
        button.onClick.RemoveAllListeners();
        AddIfCallback(button, value);
    });
    Set<platform::Button>("AddListener", AddIfCallback);
}

}  // namespace game
