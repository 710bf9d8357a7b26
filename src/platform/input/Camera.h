#pragma once
#include <vector>

#include "platform/core/Vector.h"
#include "platform/scene/Component.h"

namespace platform {

// A camera looking down +z from its object's world position (its rotation is not applied to the
// mappings). Orthographic by default: it shows orthographicSize world units above and below its
// centre over the screen's height; in perspective it shows fieldOfView degrees over the height.
// Its centre is the screen's centre. Screen points are pixels from the lower-left corner with z the
// distance in front of the camera; viewport points are the same as shares of the screen.
class Camera : public Component {
public:
    bool orthographic = true;
    float orthographicSize = 5;
    float fieldOfView = 60;
    float depth = 0;
    bool renderShadows = true;
    // Cameras drawn over this one, in order (a render pipeline's camera stack).
    std::vector<Weak<Camera>> cameraStack;

    Vector3 WorldToScreenPoint(Vector3 position) const;
    Vector3 ScreenToWorldPoint(Vector3 position) const;
    Vector3 WorldToViewportPoint(Vector3 position) const;
    Vector3 ViewportToWorldPoint(Vector3 position) const;
    static Vector3 ViewportToScreenPoint(Vector3 position);
    static Vector3 ScreenToViewportPoint(Vector3 position);

    // The first active and enabled camera of the lowest depth, or none.
    static Camera* main();

    // Settings: "orthographic", "orthographicSize", "fieldOfView", "depth", "renderShadows".
    void Configure(const nlohmann::json& settings) override;

private:
    // Pixels per world unit at `distance` in front of the camera.
    float PixelsPerUnit(float distance) const;
};

}  // namespace platform
