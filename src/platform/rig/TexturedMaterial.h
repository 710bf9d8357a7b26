#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/assets/Material.h"
#include "platform/assets/Texture.h"

namespace platform {

// A material that also holds textures under shader property names ("_MainTex", "_BaseMap", ...).
class TexturedMaterial : public Material {
public:
    using Material::Material;
    std::map<std::string, std::shared_ptr<Texture>> textures;

    void SetTexture(const std::string& property, std::shared_ptr<Texture> texture) {
        textures[property] = std::move(texture);
    }
    std::shared_ptr<Texture> GetTexture(const std::string& property) const {
        auto it = textures.find(property);
        return it == textures.end() ? nullptr : it->second;
    }
    // A copy with the same shader, properties and textures.
    std::shared_ptr<TexturedMaterial> Clone() const { return std::make_shared<TexturedMaterial>(*this); }
};

}  // namespace platform
