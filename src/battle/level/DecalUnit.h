#pragma once
#include <memory>
#include <string>

#include "platform/assets/Texture.h"
#include "platform/core/Vector.h"
#include "platform/pool/PoolHandler.h"
#include "platform/rig/TexturedMaterial.h"
#include "platform/scene/Component.h"

namespace game {

// One ground tile of the battleground, with its own copy of the tile material so pictures differ
// per cell.
class DecalUnit : public platform::Component {
public:
    std::shared_ptr<platform::TexturedMaterial> decalMaterialTemplate;
    std::shared_ptr<platform::Texture> decalTexture;
    int x = 0;
    int z = 0;

    void Awake() override;
    // Called when the tile's values were edited: the first picture is put back.
    void OnValidate();
    void SetTexture(std::shared_ptr<platform::Texture> texture);
    const std::shared_ptr<platform::TexturedMaterial>& Material() const { return material_; }

private:
    std::shared_ptr<platform::TexturedMaterial> material_;
};

// A marker floating above a cell, taken from the object pool.
class FlareUnit : public platform::Component, public platform::PoolHandler {
public:
    std::shared_ptr<platform::TexturedMaterial> flareMaterialTemplate;

    void Awake() override;
    void OnSpawned() override {}
    void OnDespawned() override {}
    void SetTexture(std::shared_ptr<platform::Texture> texture);
    const std::shared_ptr<platform::TexturedMaterial>& Material() const { return material_; }

private:
    std::shared_ptr<platform::TexturedMaterial> material_;
};

// A card dealt onto a cell.
struct CardVo {
    std::string name;
    std::string uri;
};
struct DecalUnitVo {
    platform::Vector2Int cell;
    CardVo cardVo;
};

// An empty marker component of older tile scenes.
class DecalTile : public platform::Component {};

}  // namespace game
