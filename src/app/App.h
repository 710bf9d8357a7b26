#pragma once
#include <memory>

#include "framework/core/Injector.h"
#include "framework/core/SceneSingleton.h"
#include "platform/scene/Component.h"

namespace game {

// The application component on "[App]". It holds the root injector and, once per frame, pumps
// the timer service before any other component's step.
class App : public platform::Component, public SceneSingleton<App> {
public:
    // The one root injector: auto-bind on, no parent, made when the class is first used.
    static inline const std::shared_ptr<::game::Injector> Injector =
        std::make_shared<::game::Injector>(true, nullptr);

    int ExecutionOrder() const override { return -1000; }
    void Update() override;
};

}  // namespace game
