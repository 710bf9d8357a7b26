#pragma once
#include "platform/scene/Component.h"
#include "platform/ui/UiEvent.h"

namespace platform {

// A value between a minimum and a maximum shown as a bar. Writing the value clamps it into the
// range (so a gauge given more than its maximum shows full) and, when it changes, raises
// onValueChanged; whole-number sliders round it.
class Slider : public Component {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    bool interactable = true;
    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // The value as a share of the range, 0 for an empty range.
    float normalizedValue() const;
    void SetNormalizedValue(float share);

    // Settings: "minValue", "maxValue", "wholeNumbers", "value", "interactable".
    void Configure(const nlohmann::json& settings) override;

private:
    float Clamp(float value) const;
    float value_ = 0;
};

}  // namespace platform
