#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/assets/Material.h"
#include "platform/core/Vector.h"
#include "platform/scene/Component.h"

namespace platform {

// Draws its object with a material (nothing is drawn here). Texture offsets are kept per shader
// texture property, as the renderer's own instance of the material would.
class Renderer : public Component {
public:
    std::shared_ptr<Material> material;

    void SetTextureOffset(const std::string& property, Vector2 offset) { offsets_[property] = offset; }
    Vector2 GetTextureOffset(const std::string& property) const {
        auto it = offsets_.find(property);
        return it == offsets_.end() ? Vector2{} : it->second;
    }

private:
    std::map<std::string, Vector2> offsets_;
};

}  // namespace platform
