#pragma once
#include <string>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

// Small drawing helpers the screens share.
class ScreenText {
public:
    // `text` in the colour of item quality `color` (0 to 4).
    static void SetQuality(platform::Text* label, const std::string& text, int color);
    // A design text with its backslash escapes resolved ("\n" becomes a line break).
    static std::string Unescape(const std::string& text);
    // The quality frame sprite of `color`, loaded without waiting.
    static void FillFrame(platform::Image* image, int color);
    // Shows or hides an element's object; nothing for a missing element.
    static void SetShown(const platform::Component* element, bool shown);
    // Writes a missing label's text nowhere.
    static void SetText(platform::Text* label, const std::string& text);
};

}  // namespace game
