#pragma once
#include <string>
#include <vector>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

struct RuneVo;

// What the screens draw of a rune, from its design row: a skill rune's skill, a passive rune's
// passive. A rune without its record draws as an empty level 0 rune.
struct RuneFacts {
    int lv = 0;
    int lvMax = 0;
    int color = 0;
    int element = 0;
    int attachIntensity = 0;
    std::string name;
    std::string icon;

    static RuneFacts Of(const RuneVo& rune);
};

// `label` in the quality colour `color` (0 to 4); its text stays.
void SetQualityColor(platform::Text* label, int color);
// The icon of element `element`, loaded without waiting.
void FillElementIcon(platform::Image* icon, int element);
// Keeps the star images shown when a cell is bound (a cell's star list).
void ShownStarsOnly(std::vector<platform::Image*>& stars);

}  // namespace game
