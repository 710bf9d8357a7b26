#pragma once
#include <string>

#include "platform/assets/AssetObject.h"

namespace platform {

// The contents of a text or data file, kept as it was read.
class TextAsset : public AssetObject {
public:
    TextAsset(std::string assetName, std::string content)
        : AssetObject(std::move(assetName)), text(std::move(content)) {}
    const std::string& bytes() const { return text; }

    std::string text;
};

}  // namespace platform
