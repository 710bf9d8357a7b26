/*
 * Drapes a grid of cell meshes over the terrain under the pointer and picks each cell's material
 * by a ray test against buildings. The order in Update matters: the arrays are sized first, then
 * the grid moves, then corner heights are sampled at the new place, and the cells are rebuilt from
 * those heights.
 */
#include "battle/level/TerrainGrid.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/JsonInput.h"
#include "platform/input/Camera.h"
#include "platform/rig/Pointer.h"
#include "platform/input/WorldTransform.h"
#include "platform/rig/MeshComponents.h"
#include "platform/rig/Physics.h"
#include "platform/scene/SceneObject.h"

namespace game {
namespace {

constexpr float RayHeight = 200;

int Layer(const char* name) { return platform::Layers::NameToLayer(name); }

}  // namespace

void TerrainGrid::Configure(const nlohmann::json& settings) {
    cellSize = settings.value("cellSize", cellSize);
    gridWidth = platform::JsonInput::Integer(settings, "gridWidth", gridWidth, 0, INT32_MAX);
    gridHeight = platform::JsonInput::Integer(settings, "gridHeight", gridHeight, 0, INT32_MAX);
    yOffset = settings.value("yOffset", yOffset);
}

void TerrainGrid::Start() {
    cells_.clear();
    // Corners outnumber cells by one along both axes: a 10 by 10 grid has 100 cells and 11 * 11 =
    // 121 heights.
    heights_.assign(static_cast<size_t>((gridWidth + 1) * (gridHeight + 1)), 0.0f);
    for (int i = 0; i < gridWidth * gridHeight; ++i) cells_.push_back(CreateChild());
}

void TerrainGrid::Update() {
    UpdateSize();
    UpdatePosition();
    UpdateHeights();
    UpdateCells();
}

platform::SceneObject* TerrainGrid::CreateChild() {
    auto* cell = platform::SceneObject::Create("Grid Cell", gameObject());
    cell->localPosition = {};
    cell->AddComponent<platform::MeshRenderer>();
    cell->AddComponent<platform::MeshFilter>()->mesh = CreateMesh();
    return cell;
}

std::shared_ptr<platform::Mesh> TerrainGrid::CreateMesh() {
    auto mesh = std::make_shared<platform::Mesh>("Grid Cell");
    mesh->vertices.assign(4, {});
    // The two triangles share the edge between corners 1 and 2, so UpdateMesh must supply vertices
    // in the order (x, z), (x, z+1), (x+1, z), (x+1, z+1).
    mesh->triangles = {0, 1, 2, 2, 1, 3};
    mesh->normals.assign(4, {0, 1, 0});
    mesh->uv = {{1, 1}, {1, 0}, {0, 1}, {0, 0}};
    return mesh;
}

void TerrainGrid::UpdateSize() {
    // A grid resized while running gains or loses cells at the end of the list.
    size_t wanted = static_cast<size_t>(std::max(0, gridWidth * gridHeight));
    while (cells_.size() > wanted) {
        platform::SceneObject::Destroy(cells_.back());
        cells_.pop_back();
    }
    while (cells_.size() < wanted) cells_.push_back(CreateChild());
    size_t corners = static_cast<size_t>(std::max(0, (gridWidth + 1) * (gridHeight + 1)));
    if (heights_.size() != corners) heights_.assign(corners, 0.0f);
}

void TerrainGrid::UpdatePosition() {
    auto* camera = platform::Camera::main();
    if (!camera) return;
    platform::Vector2 pointer = platform::Pointer::Position();
    platform::Vector3 near = camera->ScreenToWorldPoint({pointer.x, pointer.y, 0});
    // Two points on the pointer's line, at depths 0 and 1; their difference is the ray's
    // direction.
    platform::Vector3 far = camera->ScreenToWorldPoint({pointer.x, pointer.y, 1});
    auto hit = platform::Physics::Raycast(near, {far.x - near.x, far.y - near.y, far.z - near.z}, Layer("Terrain"));
    if (!hit) return;
    platform::Vector3 h = hit->point;
    // Removing the remainder snaps to a cell edge, and half the grid's extent then centres it:
    // with cell size 1 and width 10, a hit at x = 7.3 gives 7.3 - (0.3 + 5) = 2. Without a hit the
    // grid stays where it was.
    platform::WorldTransform::SetPosition(
        *gameObject(), {h.x - (std::fmod(h.x, cellSize) + cellSize * gridWidth * 0.5f), 0,
                        h.z - (std::fmod(h.z, cellSize) + cellSize * gridHeight * 0.5f)});
}

platform::Vector3 TerrainGrid::DownFrom(float lx, float lz) const {
    platform::Vector3 origin = gameObject()->Position();
    platform::Vector3 scale = platform::WorldTransform::Scale(*gameObject());
    return {origin.x + lx * scale.x, origin.y + RayHeight * scale.y, origin.z + lz * scale.z};
}

void TerrainGrid::UpdateHeights() {
    for (int z = 0; z <= gridHeight; ++z)
        for (int x = 0; x <= gridWidth; ++x) {
            auto hit = platform::Physics::Raycast(DownFrom(cellSize * x, cellSize * z), {0, -1, 0}, Layer("Terrain"));
            // An empty hit reads as ground height 0.
            heights_[static_cast<size_t>(x + z * (gridWidth + 1))] = hit ? hit->point.y : 0.0f;
        }
}

void TerrainGrid::UpdateCells() {
    for (int z = 0; z < gridHeight; ++z)
        for (int x = 0; x < gridWidth; ++x) {
            // Cells step by gridWidth per row and corners by gridWidth + 1: at width 10, cell (3,
            // 2) is entry 23 and corner (3, 2) is entry 25.
            auto* cell = cells_[static_cast<size_t>(x + z * gridWidth)];
            cell->GetComponent<platform::MeshRenderer>()->material =
                IsCellValid(x, z) ? cellMaterialValid : cellMaterialInvalid;
            UpdateMesh(*cell->GetComponent<platform::MeshFilter>()->mesh, x, z);
        }
}

bool TerrainGrid::IsCellValid(int x, int z) const {
    // One ray down through the cell's centre decides; a hit makes the cell invalid.
    return !platform::Physics::Raycast(DownFrom(cellSize * (x + 0.5f), cellSize * (z + 0.5f)), {0, -1, 0},
                                       Layer("Buildings"));
}

void TerrainGrid::UpdateMesh(platform::Mesh& mesh, int x, int z) const {
    mesh.vertices = {MeshVertex(x, z), MeshVertex(x, z + 1), MeshVertex(x + 1, z), MeshVertex(x + 1, z + 1)};
}

platform::Vector3 TerrainGrid::MeshVertex(int x, int z) const {
    // The sampled height is a world value used as a local y, which relies on the grid standing at
    // height 0, where UpdatePosition puts it.
    return {cellSize * x, heights_[static_cast<size_t>(x + z * (gridWidth + 1))] + yOffset, cellSize * z};
}

}  // namespace game
