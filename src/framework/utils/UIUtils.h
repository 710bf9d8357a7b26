#pragma once
#include <string>
#include <string_view>

#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace game {

// Helpers every screen calls on its UI elements.
class UIUtils {
public:
    // Repeated-tap guard: an interactable button turns non-interactable for `delay` seconds of
    // scaled frame time; a tap meanwhile changes nothing.
    static void ButtonDelayTakeEffect(platform::Button* button, float delay = 0.2f);

    // Fire and forget: loads the sprite at resource path `url` and puts it into the image (an
    // absent sprite empties it), sized to the sprite when `setNativeSize`. An image already gone
    // loads nothing; a failure is logged as an unobserved task failure.
    static void FillSpriteAsync(platform::Weak<platform::Image> image, std::string url,
                                bool setNativeSize = false);
    static void FillSpriteAsync(platform::Image* image, std::string url, bool setNativeSize = false);

    // percent * 100 in the number format `format` ("0", "0.00"), then "%" when asked.
    static std::string PercentStr(float percent, std::string_view format = "0", bool percentSymbol = true);

    static void SetAnchoredPositionY(platform::RectTransform* rect, float y);

    // True when a UI ray cast of the current event system at its pointer position hits anything;
    // false without a current event system.
    static bool IsPointerOverUIObject();
};

}  // namespace game
