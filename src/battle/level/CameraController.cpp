#include "battle/level/CameraController.h"

#include "battle/level/SceneQuery.h"
#include "battle/ports/BattleView.h"
#include "framework/core/Port.h"
#include "framework/core/TimerManager.h"
#include "framework/utils/ActiveUtils.h"
#include "platform/input/Camera.h"
#include "platform/input/WorldTransform.h"
#include "platform/rig/VirtualCamera.h"
#include "platform/scene/SceneObject.h"

namespace game {

void CameraController::Start() { vCamera_ = FindInScene<platform::VirtualCamera>(); }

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
    platform::Weak<platform::Component> self(this);
    TimerManager::Instance().Once(CombatStageCameraDelay, [this, self] {
        if (self) PlaceCamera(combatStageCameraPlaceholder);
    });
}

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
