#pragma once
#include "platform/scene/Component.h"

namespace game {

// Makes the transparent parts of its object's picture let touches through.
class IrregularButton : public platform::Component {
public:
    float alpahThreshold = 0.5f;  // lowest alpha at the touched point that takes the touch

    void Awake() override;
    // Settings: "alpahThreshold".
    void Configure(const nlohmann::json& settings) override;
};

}  // namespace game
