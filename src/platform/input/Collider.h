#pragma once
#include "platform/input/Bounds.h"
#include "platform/scene/Component.h"

namespace platform {

// A box collider of a 3D object: a box around the object's position, scaled with the object.
class Collider : public Component {
public:
    Vector3 center;
    Vector3 size{1, 1, 1};
    // A trigger collider only reports what comes inside it (see the rig's TriggerVolume).
    bool isTrigger = false;

    Bounds bounds() const;
    // Settings: "center" and "size" as [x, y, z], "isTrigger".
    void Configure(const nlohmann::json& settings) override;
};

}  // namespace platform
