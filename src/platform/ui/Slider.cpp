/*
 * Keeps a slider's value within its limits. Both setters store through Clamp, and a share of the
 * range is first turned into a value.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/scene/ComponentRegistry.h"

namespace platform {
namespace {
PLATFORM_COMPONENT_KIND(Slider, "Slider");
}  // namespace

float Slider::Clamp(float value) const {
    // The limits may come in reverse order, while std::clamp needs the lower one first.
    const float low = std::min(minValue, maxValue), high = std::max(minValue, maxValue);
    const float clamped = std::clamp(value, low, high);
    return wholeNumbers ? std::round(clamped) : clamped;
}

void Slider::SetValue(float value) {
    const float before = value_;
    SetValueWithoutNotify(value);
    // Compares stored values: with a maximum of 1, writing 5 and then 7 raises the event at most
    // once.
    if (value_ != before) onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    // NaN would pass through std::clamp unchanged, so it leaves the old value in place.
    if (!std::isnan(value)) value_ = Clamp(value);
}

float Slider::normalizedValue() const {
    return maxValue == minValue ? 0 : (value_ - minValue) / (maxValue - minValue);
}

void Slider::SetNormalizedValue(float share) { SetValue(minValue + (maxValue - minValue) * share); }

void Slider::Configure(const nlohmann::json& settings) {
    minValue = settings.value("minValue", minValue);
    maxValue = settings.value("maxValue", maxValue);
    wholeNumbers = settings.value("wholeNumbers", wholeNumbers);
    interactable = settings.value("interactable", interactable);
    // Read after the limits and the rounding flag, because the value is clamped against them.
    SetValueWithoutNotify(settings.value("value", value_));
}

}  // namespace platform
