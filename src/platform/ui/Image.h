#pragma once
#include <memory>

#include "platform/assets/Material.h"
#include "platform/assets/Sprite.h"
#include "platform/ui/Graphic.h"

namespace platform {

// A UI picture: its sprite (none shows nothing) and the alpha below which taps pass through.
class Image : public Graphic {
public:
    std::shared_ptr<Sprite> sprite;
    float alphaHitTestMinimumThreshold = 0;
    // The shown share of a filled picture (a cooldown mask), 0 to 1.
    float fillAmount = 1;
    // None: the toolkit's default UI material.
    std::shared_ptr<Material> material;

    // Sizes the rectangle to the sprite's native size; nothing without a sprite.
    void SetNativeSize();

    // Settings: those of Graphic, "alphaHitTestMinimumThreshold" and "fillAmount".
    void Configure(const nlohmann::json& settings) override;
};

}  // namespace platform
