#pragma once
#include "platform/core/Vector.h"
#include "platform/scene/Component.h"

namespace platform {

// Sizes the canvas on its object to the screen. With a constant pixel size one canvas unit is
// `scaleFactor` pixels; scaling with the screen size compares the screen with the reference
// resolution: matching blends the width and height ratios (0 width, 1 height) on a log scale,
// expanding takes the smaller ratio and shrinking the larger. The canvas rectangle then covers the
// screen in canvas units. It applies when enabled, every frame, and when asked.
class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    Vector2 referenceResolution{800, 600};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0;
    float scaleFactor = 1;

    // The pixels per canvas unit for the current screen.
    float ComputeScale() const;
    void Apply();

    void OnEnable() override { Apply(); }
    void Update() override { Apply(); }
    // Settings: "uiScaleMode", "referenceResolution", "screenMatchMode", "matchWidthOrHeight",
    // "scaleFactor".
    void Configure(const nlohmann::json& settings) override;
};

}  // namespace platform
