#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "platform/assets/AssetObject.h"

namespace platform {

// Turns one file of a bundle into the object it holds, chosen by its extension (any case):
// ".prefab" a Template; ".png", ".jpg", ".tga" an image (a Sprite over its Texture2D, sized
// from the PNG header); ".mat" a Material, ".shader" a Shader and ".asset" a data asset (small
// JSON records); anything else a TextAsset with the file's text.
class AssetFileReader {
public:
    // Throws AssetDataError naming the file when it cannot be read or its content is malformed.
    static std::shared_ptr<AssetObject> Read(const std::filesystem::path& file);
};

}  // namespace platform
