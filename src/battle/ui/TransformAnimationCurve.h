#pragma once
#include <utility>
#include <vector>


#include <nlohmann/json_fwd.hpp>

namespace game {

// A curve over normalised time: keys (time, value), linear between keys, held flat before the
// first key and after the last; an empty curve is 0.
struct AnimationCurve {
    std::vector<std::pair<float, float>> keys;

    float Evaluate(float time) const;
    static AnimationCurve Constant(float value) { return {{{0, value}, {1, value}}}; }
    static AnimationCurve Linear(float from, float to) { return {{{0, from}, {1, to}}}; }
};

// How a floating text moves, fades and grows over its life: offsets in canvas units from its
// start, its opacity and the factor on its base font size.
struct TransformAnimationCurve {
    AnimationCurve movementX;
    AnimationCurve movementY;
    AnimationCurve alpha;
    AnimationCurve scale;

    // From {"movementX": [[t, v], ...], "movementY": ..., "alpha": ..., "scale": ...}.
    static TransformAnimationCurve FromJson(const nlohmann::json& settings);
};

}  // namespace game
