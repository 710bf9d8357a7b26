#pragma once
#include "platform/core/Vector.h"

namespace platform {
class SceneObject;
}

namespace game {

// World points onto the combat canvas: the main camera's screen point, seen through the UI camera
// as a point of the canvas rectangle (centred on the screen). Without a battle view the canvas
// is absent and every point lands on its centre.
class CanvasProjection {
public:
    static platform::SceneObject* Canvas();
    static platform::Vector3 ToCanvas(const platform::Vector3& worldPos);
};

}  // namespace game
