#pragma once
#include <optional>
#include <string>
#include <vector>
#include <vector>

#include "framework/core/OwnedTimers.h"
#include "platform/scene/Component.h"

namespace platform {
class SceneObject;
class VirtualCamera;
}  // namespace platform

namespace game {

// Switches a level scene between the battleground view and the combat-stage view: each view shows
// its own objects, hides the other's and puts the camera at its placeholder's pose.
class CameraController : public platform::Component {
public:
    static constexpr float CombatStageCameraDelay = 0.2f;

    platform::SceneObject* battlegroundCameraPlaceholder = nullptr;
    platform::SceneObject* combatStageCameraPlaceholder = nullptr;
    std::vector<platform::SceneObject*>* battlegroundList = nullptr;
    std::vector<platform::SceneObject*>* combatStageList = nullptr;

    // Settings: "battlegroundCameraPlaceholder" and "combatStageCameraPlaceholder" (object names),
    // "battlegroundList" and "combatStageList" (lists of object names); found when it starts.
    void Configure(const nlohmann::json& settings) override;
    void Start() override;
    void Snap2BattlegroundView();
    void Snap2CombatStageView();
    static void SetActive(const std::vector<platform::SceneObject*>* list, bool active);

    platform::VirtualCamera* vCamera() const { return vCamera_; }

private:
    void PlaceCamera(const platform::SceneObject* placeholder) const;

    platform::VirtualCamera* vCamera_ = nullptr;
    // The scene file's names and the lists they name.
    std::string battlegroundPlaceholderName_, combatStagePlaceholderName_;
    std::optional<std::vector<std::string>> battlegroundNames_, combatStageNames_;
    std::vector<platform::SceneObject*> battlegroundObjects_, combatStageObjects_;
    // The combat stage view's delayed placement, removed with the controller.
    OwnedTimers timers_;
};

}  // namespace game
