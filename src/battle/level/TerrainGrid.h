#pragma once
#include <memory>
#include <vector>

#include "platform/assets/Material.h"
#include "platform/core/Vector.h"
#include "platform/rig/Mesh.h"
#include "platform/scene/Component.h"

namespace platform {
class SceneObject;
}

namespace game {

// A gridWidth × gridHeight placement overlay of square cells lying on the terrain and following
// the pointer: each frame the grid snaps to whole cells around the ground point under the pointer,
// every corner takes the ground height below it, and every cell shows as valid or invalid by
// whether a building stands on it.
class TerrainGrid : public platform::Component {
public:
    float cellSize = 1;
    int gridWidth = 10;
    int gridHeight = 10;
    float yOffset = 0.5f;
    std::shared_ptr<platform::Material> cellMaterialValid;
    std::shared_ptr<platform::Material> cellMaterialInvalid;

    // Settings: "cellSize", "gridWidth", "gridHeight", "yOffset".
    void Configure(const nlohmann::json& settings) override;
    void Start() override;
    void Update() override;

    platform::SceneObject* CreateChild();
    static std::shared_ptr<platform::Mesh> CreateMesh();
    void UpdateSize();
    void UpdatePosition();
    void UpdateHeights();
    void UpdateCells();
    bool IsCellValid(int x, int z) const;
    void UpdateMesh(platform::Mesh& mesh, int x, int z) const;
    platform::Vector3 MeshVertex(int x, int z) const;

    const std::vector<platform::SceneObject*>& Cells() const { return cells_; }
    const std::vector<float>& Heights() const { return heights_; }

private:
    // Straight down from the grid's local point (lx, 200, lz) against a layer.
    platform::Vector3 DownFrom(float lx, float lz) const;

    std::vector<platform::SceneObject*> cells_;
    std::vector<float> heights_;
};

}  // namespace game
