#pragma once
#include "platform/scene/Component.h"

namespace platform {

// Clips its object's subtree to its rectangle: what lies outside is neither shown nor hit by ray
// casts. With showMaskGraphic off, the graphic on the mask's own object is not shown either.
class Mask : public Component {
public:
    bool showMaskGraphic = true;
    // Settings: "showMaskGraphic".
    void Configure(const nlohmann::json& settings) override;
};

}  // namespace platform
