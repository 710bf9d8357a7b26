#pragma once
#include <vector>

#include "platform/core/Vector.h"
#include "platform/scene/Component.h"

namespace platform {

class Graphic;

// The UI's input hub: where the pointer is, in screen pixels, and what lies under it. The most
// recently enabled event system is the current one until it is disabled or destroyed.
class EventSystem : public Component {
public:
    Vector2 pointerPosition;

    static EventSystem* Current();

    // The graphics under `screenPoint`, top-most first (see UiRaycast).
    std::vector<Graphic*> RaycastAll(Vector2 screenPoint) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
