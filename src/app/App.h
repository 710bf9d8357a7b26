#pragma once
#include <memory>

#include "framework/core/Injector.h"
#include "framework/core/SceneSingleton.h"
#include "platform/async/Task.h"
#include "platform/input/Camera.h"
#include "platform/scene/Component.h"
#include "shell/ui/UIConfig.h"

namespace game {

class MapController;
namespace battle {
class CombatController;
}

// The application component on "[App]". It holds the root injector, the UI configuration and the
// main camera; it starts the game, pumps the timer service once per frame before any other
// component's step, and saves and leaves on pause and quit.
class App : public platform::Component, public SceneSingleton<App> {
public:
    static constexpr const char* kUIConfigPath = "Prefabs/Common/UIConfig";

    // The scene's main camera, cached by ConfigMainCamera.
    static inline platform::Weak<platform::Camera> mainCamera;
    // The one root injector: auto-bind on, no parent, made when the class is first used.
    static inline const std::shared_ptr<::game::Injector> Injector =
        std::make_shared<::game::Injector>(true, nullptr);
    static inline platform::Weak<::game::UIConfig> UIConfig;
    // The battle's orchestrator and the map controller, one each per run.
    static inline std::shared_ptr<battle::CombatController> Combat;
    static inline std::shared_ptr<::game::MapController> Map;

    // Caches the main camera and stacks the UI camera on it once.
    static void ConfigMainCamera();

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
