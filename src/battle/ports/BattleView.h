#pragma once

namespace platform {
class Camera;
class SceneObject;
}  // namespace platform

namespace game {

// Where the battle shows its texts and bars, supplied by the shell's UI configuration through
// Port<BattleView>: the main camera, the UI camera and the combat canvas. While none is installed
// texts and bars stand at the canvas centre.
class BattleView {
public:
    virtual ~BattleView() = default;
    virtual platform::Camera* MainCamera() = 0;
    virtual platform::Camera* UICamera() = 0;
    virtual platform::SceneObject* CombatCanvas() = 0;

};

}  // namespace game
