/*
 * Fits an image's rectangle to its sprite and reads the image settings on top of those of its
 * base.
 */
#include "platform/ui/Image.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {
PLATFORM_COMPONENT_KIND(Image, "Image");
}  // namespace

void Image::SetNativeSize() {
    if (sprite) rectTransform().sizeDelta = sprite->NativeSize();
}

void Image::Configure(const nlohmann::json& settings) {
    Graphic::Configure(settings);
    alphaHitTestMinimumThreshold =
        settings.value("alphaHitTestMinimumThreshold", alphaHitTestMinimumThreshold);
    // Values outside the range are pulled to the nearest end, so 1.5 becomes 1.
    fillAmount = std::clamp(settings.value("fillAmount", fillAmount), 0.0f, 1.0f);
}

}  // namespace platform
