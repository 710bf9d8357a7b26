/*
 * Reads a bar's range from settings; an absent value starts the bar at its minimum.
 */
#include "battle/ui/BarSlider.h"

#include <nlohmann/json.hpp>


namespace game {
void BarSlider::Configure(const nlohmann::json& settings) {
    minValue = settings.value("min", 0.0f);
    maxValue = settings.value("max", 1.0f);
    value = settings.value("value", minValue);
}

}  // namespace game
