/*
 * Turns the current screen size into a scale factor and a canvas rectangle. ComputeScale picks the
 * factor from the mode and the screen-to-reference ratios, and Apply writes it to the canvas and
 * divides the screen size by it. Apply reads everything afresh, so a changed screen or field takes
 * effect at its next call.
 */
#include "platform/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "platform/input/Screen.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSettings.h"

namespace platform {
namespace {
PLATFORM_COMPONENT_KIND(CanvasScaler, "CanvasScaler");

}  // namespace

float CanvasScaler::ComputeScale() const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    const float width = static_cast<float>(Screen::Current().width) / referenceResolution.x;
    const float height = static_cast<float>(Screen::Current().height) / referenceResolution.y;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand: return std::min(width, height);
        case ScreenMatchMode::Shrink: return std::max(width, height);
        case ScreenMatchMode::MatchWidthOrHeight: break;
    }
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Blending logarithms makes opposite ratios cancel: width ratio 2 and height ratio 0.5 with
    // match 0.5 give 2^(0.5 - 0.5) = 1, where a plain average would give 1.25.
    return std::exp2(std::log2(width) * (1 - match) + std::log2(height) * match);
}

void CanvasScaler::Apply() {
    const float scale = ComputeScale();
    // Written as a negation so that NaN is refused too; the previous scale and size then stay in
    // place, and the divisions below never see zero.
    if (!(scale > 0)) return;
    if (Canvas* canvas = gameObject()->GetComponent<Canvas>()) canvas->scaleFactor = scale;
    RectTransform* rect = gameObject()->GetOrAddComponent<RectTransform>();
    // A 1600 by 1200 screen at scale 2 gives a canvas of 800 by 600 units.
    rect->sizeDelta = {static_cast<float>(Screen::Current().width) / scale, static_cast<float>(Screen::Current().height) / scale};
}

void CanvasScaler::Configure(const nlohmann::json& settings) {
    uiScaleMode = UiSettings::ReadChoice(settings, "uiScaleMode", uiScaleMode, {"ConstantPixelSize", "ScaleWithScreenSize"});
    screenMatchMode = UiSettings::ReadChoice(settings, "screenMatchMode", screenMatchMode,
                                             {"MatchWidthOrHeight", "Expand", "Shrink"});
    referenceResolution = UiSettings::ReadVector2(settings, "referenceResolution", referenceResolution);
    matchWidthOrHeight = settings.value("matchWidthOrHeight", matchWidthOrHeight);
    scaleFactor = settings.value("scaleFactor", scaleFactor);
}

}  // namespace platform
