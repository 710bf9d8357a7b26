#pragma once
#include "platform/scene/Component.h"

namespace game {

// A bar's fill between a minimum and a maximum, shown with its object.
class BarSlider : public platform::Component {
public:
    float minValue = 0;
    float maxValue = 1;
    float value = 0;

    // Settings: "min", "max", "value".
    void Configure(const nlohmann::json& settings) override;
};

}  // namespace game
