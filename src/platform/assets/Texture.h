#pragma once
#include "platform/assets/AssetObject.h"

namespace platform {

// Pixel data of an image; only its size is kept.
class Texture : public AssetObject {
public:
    using AssetObject::AssetObject;
    int width = 0;
    int height = 0;
};

class Texture2D : public Texture {
public:
    using Texture::Texture;
};

}  // namespace platform
