#pragma once
#include "platform/input/Bounds.h"
#include "platform/scene/Component.h"

namespace platform {

// A box collider of a 2D object, in the object's x-y plane (the box has no depth).
class Collider2D : public Component {
public:
    Vector2 offset;
    Vector2 size{1, 1};

    Bounds bounds() const;
    // Settings: "offset" and "size" as [x, y].
    void Configure(const nlohmann::json& settings) override;
};

}  // namespace platform
