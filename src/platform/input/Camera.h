#pragma once
#include "platform/core/Vector.h"
#include "platform/scene/Component.h"

namespace platform {

// An orthographic camera looking down +z from its object's position: it shows orthographicSize
// world units above and below its centre over the screen's height, and puts its centre at the
// screen's centre.
class Camera : public Component {
public:
    float orthographicSize = 5;

    // Pixels from the screen's lower-left corner; z is the distance in front of the camera.
    Vector3 WorldToScreenPoint(Vector3 position) const;
    // Settings: "orthographicSize".
    void Configure(const nlohmann::json& settings) override;
};

}  // namespace platform
