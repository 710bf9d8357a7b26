#pragma once
#include <memory>

#include "platform/assets/Texture.h"
#include "platform/core/Vector.h"

namespace platform {

// An image as the UI shows it: its texture and its native size in pixels.
class Sprite : public AssetObject {
public:
    Sprite(std::string spriteName, std::shared_ptr<Texture2D> spriteTexture)
        : AssetObject(std::move(spriteName)), texture(std::move(spriteTexture)) {}

    Vector2 NativeSize() const {
        return {static_cast<float>(texture->width), static_cast<float>(texture->height)};
    }
    std::shared_ptr<AssetObject> Alternate() const override { return texture; }

    std::shared_ptr<Texture2D> texture;
};

}  // namespace platform
