#pragma once
#include <memory>
#include <string>

namespace platform {

// Base of everything a bundle yields: templates, images, textures, materials, shaders, text and
// data assets. Loaded objects are shared-owned, so a holder keeps its object after the bundle is
// unloaded.
class AssetObject {
public:
    AssetObject() = default;
    explicit AssetObject(std::string objectName) : name(std::move(objectName)) {}
    virtual ~AssetObject() = default;

    // Another kind under which the same asset can be loaded (an image's texture), or nothing.
    virtual std::shared_ptr<AssetObject> Alternate() const { return nullptr; }

    std::string name;  // the object's own short name: the file name without extension
};

}  // namespace platform
