#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/AssetObject.h"
#include "platform/core/Vector.h"
#include "platform/rig/Matrix4x4.h"

namespace platform {

// Four bone influences of one vertex.
struct BoneWeight {
    std::array<int, 4> boneIndex{};
    std::array<float, 4> weight{};
    friend bool operator==(const BoneWeight&, const BoneWeight&) = default;
};

class Mesh;

// One source of a combine: a mesh and the matrix that takes it into the combined mesh's frame.
struct CombineInstance {
    std::shared_ptr<Mesh> mesh;
    Matrix4x4 transform;
};

// Geometry as plain lists: positions, normals, texture coordinates, triangle indices (three per
// triangle) and, for skinned meshes, bone weights and bind poses.
class Mesh : public AssetObject {
public:
    using AssetObject::AssetObject;
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<int> triangles;
    std::vector<BoneWeight> boneWeights;
    std::vector<Matrix4x4> bindposes;

    int vertexCount() const { return static_cast<int>(vertices.size()); }

    // Replaces this mesh by the entries one after another, indices shifted past the vertices before
    // them; with `useMatrices` positions and normals go through each entry's transform. Entries
    // without a mesh are skipped. Sub-meshes are always merged: a mesh here has one index list.
    void CombineMeshes(const std::vector<CombineInstance>& entries, bool useMatrices = true);
};

}  // namespace platform
