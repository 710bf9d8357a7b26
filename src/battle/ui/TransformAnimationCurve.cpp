/*
 * Reads keyed curves from JSON and samples them by linear interpolation. A missing curve stays
 * empty and so evaluates to 0.
 */
#include "battle/ui/TransformAnimationCurve.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {

AnimationCurve ReadCurve(const nlohmann::json& settings, const char* key) {
    AnimationCurve curve;
    auto found = settings.find(key);
    if (found == settings.end()) return curve;
    for (const auto& key : *found) curve.keys.emplace_back(key.at(0).get<float>(), key.at(1).get<float>());
    return curve;
}

}  // namespace

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().first) return keys.front().second;
    // Keys must be in ascending time, since the first key not before `time` ends the search. Keys
    // (0, 0) and (1, 10) give 2.5 at 0.25.
    for (size_t i = 1; i < keys.size(); ++i) {
        const auto& [t1, v1] = keys[i];
        if (time > t1) continue;
        const auto& [t0, v0] = keys[i - 1];
        return t1 > t0 ? v0 + (v1 - v0) * (time - t0) / (t1 - t0) : v1;
    }
    return keys.back().second;
}

TransformAnimationCurve TransformAnimationCurve::FromJson(const nlohmann::json& settings) {
    // The values fill the struct by position, so their order must match its field order.
    return {ReadCurve(settings, "movementX"), ReadCurve(settings, "movementY"), ReadCurve(settings, "alpha"),
            ReadCurve(settings, "scale")};
}

}  // namespace game
