#pragma once
#include <string>

#include "platform/input/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "shell/ui/WindowToggle.h"

namespace game {

// The component on the root of the UI configuration template: the camera that draws the UI and
// the five canvases. Screens go on Canvas, the loading overlay on TopCanvas, floating combat
// texts on CombatCanvas and the reward fly-in icons on DynamicCanvas.
//
// Settings: the child path of each element, "UICamera", "Canvas", "CombatCanvas",
// "DynamicCanvas", "TopCanvas" and "WindowCloser"; an element is found when first asked for.
class UIConfig : public platform::Component {
public:
    platform::Camera* UICamera() const { return Find<platform::Camera>(uiCameraPath_); }
    platform::Canvas* Canvas() const { return Find<platform::Canvas>(canvasPath_); }
    platform::Canvas* CombatCanvas() const { return Find<platform::Canvas>(combatCanvasPath_); }
    platform::Canvas* DynamicCanvas() const { return Find<platform::Canvas>(dynamicCanvasPath_); }
    platform::Canvas* TopCanvas() const { return Find<platform::Canvas>(topCanvasPath_); }
    game::WindowCloser* WindowCloser() const { return Find<game::WindowCloser>(windowCloserPath_); }

    void Configure(const nlohmann::json& settings) override;

private:
    template <typename T>
    T* Find(const std::string& path) const {
        auto* child = gameObject() ? gameObject()->Find(path) : nullptr;
        return child ? child->template GetComponent<T>() : nullptr;
    }

    std::string uiCameraPath_ = "UICamera";
    std::string canvasPath_ = "Canvas";
    std::string combatCanvasPath_ = "CombatCanvas";
    std::string dynamicCanvasPath_ = "DynamicCanvas";
    std::string topCanvasPath_ = "TopCanvas";
    std::string windowCloserPath_ = "WindowCloser";
};

}  // namespace game
