/*
 * Projects world points through the installed view's main camera and moves the origin from the
 * screen's corner to its centre.
 */
#include "battle/ui/CanvasProjection.h"

#include "battle/ports/BattleView.h"
#include "framework/core/Port.h"
#include "platform/input/Camera.h"
#include "platform/input/Screen.h"

namespace game {

platform::SceneObject* CanvasProjection::Canvas() {
    BattleView* view = Port<BattleView>::Installed();
    return view ? view->CombatCanvas() : nullptr;
}

platform::Vector3 CanvasProjection::ToCanvas(const platform::Vector3& worldPos) {
    BattleView* view = Port<BattleView>::Installed();
    platform::Camera* camera = view ? view->MainCamera() : nullptr;
    if (!camera) return {};
    // On a 1920 by 1080 screen the point (960, 540) becomes (0, 0); z passes through unchanged.
    const platform::Vector3 screen = camera->WorldToScreenPoint(worldPos);
    return {screen.x - static_cast<float>(platform::Screen::Current().width) / 2,
            screen.y - static_cast<float>(platform::Screen::Current().height) / 2, screen.z};
}

}  // namespace game
