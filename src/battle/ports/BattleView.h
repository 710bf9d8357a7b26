#pragma once

namespace platform {
class Camera;
class SceneObject;
}  // namespace platform

namespace game {

// Where the battle shows its texts and bars, supplied by the shell's UI configuration: the main
// camera, the UI camera and the combat canvas. Without one connected nothing is placed on a canvas.
class BattleView {
public:
    virtual ~BattleView() = default;
    virtual platform::Camera* MainCamera() = 0;
    virtual platform::Camera* UICamera() = 0;
    virtual platform::SceneObject* CombatCanvas() = 0;

    static void Connect(BattleView* view) { Connected() = view; }
    static BattleView* Get() { return Connected(); }

private:
    static BattleView*& Connected() {
        static BattleView* view = nullptr;
        return view;
    }
};

}  // namespace game
