#pragma once
#include <memory>

#include "framework/core/Injector.h"
#include "framework/core/SceneSingleton.h"
#include "platform/async/Task.h"
#include "platform/input/Camera.h"
#include "platform/scene/Component.h"
#include "shell/ui/UIConfig.h"

namespace game {

// The application component on "[App]". It holds the UI configuration and the main camera and
// wires the run's services; it starts the game, pumps the timer service once per frame before any other
// component's step, and saves and leaves on pause and quit.
class App : public platform::Component, public SceneSingleton<App> {
public:
    static constexpr const char* kUIConfigPath = "Prefabs/Common/UIConfig";

    // The scene's main camera, cached by ConfigMainCamera, and the instantiated UI configuration.
    platform::Weak<platform::Camera> mainCamera;
    platform::Weak<::game::UIConfig> UIConfig;

    // The one root injector (auto-bind on, no parent): the service registry's entry, reached by
    // lower rooms as Port<Injector>, made on first use and dropped by ResetServices().
    static ::game::Injector& Injector();
    // The UI configuration of the application object there is, or nullptr.
    static ::game::UIConfig* ExistingUIConfig();

    // Caches the main camera and stacks the UI camera on it once.
    void ConfigMainCamera();

    int ExecutionOrder() const override { return -1000; }
    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // The asynchronous start: the UI configuration, the main camera, the network time, then GameStart.
    platform::Task<void> Init();
    // The fonts, then the story screen.
    platform::Task<void> GameStart();
};

}  // namespace game
