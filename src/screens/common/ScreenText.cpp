/*
 * Writes text, quality colours, frame sprites and visibility onto screen elements, doing nothing
 * for a null element, so callers can pass unbound fields straight through.
 */
#include "screens/common/ScreenText.h"

#include "framework/utils/UIUtils.h"
#include "platform/scene/SceneObject.h"
#include "progression/equip/EquipUtils.h"

namespace game {

void ScreenText::SetQuality(platform::Text* label, const std::string& text, int color) {
    if (!label) return;
    const game::Color quality = EquipUtils::Color(color);
    label->color = {quality.r, quality.g, quality.b, quality.a};
    label->text = text;
}

std::string ScreenText::Unescape(const std::string& text) {
    std::string resolved;
    for (size_t i = 0; i < text.size(); ++i) {
        // A backslash consumes the character after it: n and t become a line break and a tab, and
        // any other character stands for itself, so two backslashes give one. A backslash at the
        // very end is kept.
        if (text[i] == '\\' && i + 1 < text.size()) {
            const char next = text[++i];
            resolved += next == 'n' ? '\n' : next == 't' ? '\t' : next;
        } else {
            resolved += text[i];
        }
    }
    return resolved;
}

void ScreenText::FillFrame(platform::Image* image, int color) {
    if (image) UIUtils::FillSpriteAsync(image, EquipUtils::BuildEquipColorUrl(color));
}

void ScreenText::SetShown(const platform::Component* element, bool shown) {
    if (element) element->gameObject()->SetActive(shown);
}

void ScreenText::SetText(platform::Text* label, const std::string& text) {
    if (label) label->text = text;
}

}  // namespace game
