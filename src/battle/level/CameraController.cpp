/*
 * Switches between two views by toggling two object lists and copying a placeholder's pose to the
 * camera. Configure only stores names; Start looks the objects up, so a switch before it has just
 * what other code assigned. The battleground view moves the camera at once, the combat-stage view
 * after a delay.
 */
#include "battle/level/CameraController.h"

#include <nlohmann/json.hpp>

#include "battle/level/ObjectNames.h"
#include "battle/level/SceneQuery.h"
#include "battle/ports/BattleView.h"
#include "framework/core/Port.h"
#include "framework/utils/ActiveUtils.h"
#include "platform/input/Camera.h"
#include "platform/input/WorldTransform.h"
#include "platform/rig/VirtualCamera.h"
#include "platform/scene/SceneObject.h"

namespace game {

namespace {

// A list the settings name takes the objects it names; a list they leave out stays as it is.
void FindList(const std::optional<std::vector<std::string>>& names, std::vector<platform::SceneObject*>& objects,
              std::vector<platform::SceneObject*>*& list) {
    if (!names) return;
    objects = ObjectNames::FindAll(*names);
    list = &objects;
}

}  // namespace

void CameraController::Configure(const nlohmann::json& settings) {
    battlegroundPlaceholderName_ = settings.value("battlegroundCameraPlaceholder", battlegroundPlaceholderName_);
    combatStagePlaceholderName_ = settings.value("combatStageCameraPlaceholder", combatStagePlaceholderName_);
    // A missing key leaves the names unset, so FindList keeps a list assigned by other code; an
    // empty list in the settings replaces it.
    if (settings.contains("battlegroundList")) battlegroundNames_ = ObjectNames::Read(settings, "battlegroundList");
    if (settings.contains("combatStageList")) combatStageNames_ = ObjectNames::Read(settings, "combatStageList");
}

void CameraController::Start() {
    vCamera_ = FindInScene<platform::VirtualCamera>();
    // A placeholder already assigned wins over the configured name.
    if (!battlegroundCameraPlaceholder) battlegroundCameraPlaceholder = ObjectNames::Find(battlegroundPlaceholderName_);
    if (!combatStageCameraPlaceholder) combatStageCameraPlaceholder = ObjectNames::Find(combatStagePlaceholderName_);
    FindList(battlegroundNames_, battlegroundObjects_, battlegroundList);
    FindList(combatStageNames_, combatStageObjects_, combatStageList);
}

void CameraController::SetActive(const std::vector<platform::SceneObject*>* list, bool active) {
    if (!list) return;
    for (auto* object : *list) ActiveUtils::SetActive(object, active);
}

void CameraController::Snap2BattlegroundView() {
    SetActive(battlegroundList, true);
    SetActive(combatStageList, false);
    PlaceCamera(battlegroundCameraPlaceholder);
}

void CameraController::Snap2CombatStageView() {
    SetActive(battlegroundList, false);
    SetActive(combatStageList, true);
    // The timer's callback checks this weak handle before it touches the controller. The objects
    // have switched by then; only the camera waits.
    platform::Weak<platform::Component> self(this);
    timers_.Once(CombatStageCameraDelay, [this, self] {
        if (self) PlaceCamera(combatStageCameraPlaceholder);
    });
}

// Moves the virtual camera's object if the scene has one, else the battle view's main camera, else
// the platform's. The world pose is copied once, so later moves of the placeholder are not
// followed. With no placeholder the camera stays put.
void CameraController::PlaceCamera(const platform::SceneObject* placeholder) const {
    if (!placeholder) return;
    platform::SceneObject* target = vCamera_ ? vCamera_->gameObject() : nullptr;
    if (!target) {
        auto* view = Port<BattleView>::Installed();
        auto* camera = view && view->MainCamera() ? view->MainCamera() : platform::Camera::main();
        target = camera ? camera->gameObject() : nullptr;
    }
    if (!target) return;
    platform::WorldTransform::SetPosition(*target, placeholder->Position());
    platform::WorldTransform::SetEulerAngles(*target, platform::WorldTransform::EulerAngles(*placeholder));
}

}  // namespace game
