#pragma once
#include "battle/ports/BattleView.h"

namespace game {

// The battle's view of the application: the main camera and the UI configuration's UI camera and
// combat canvas.
class AppBattleView : public BattleView {
public:
    platform::Camera* MainCamera() override;
    platform::Camera* UICamera() override;
    platform::SceneObject* CombatCanvas() override;
};

}  // namespace game
