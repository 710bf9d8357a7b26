/*
 * Joins several meshes into one by appending their lists in entry order and shifting the triangle
 * indices.
 */
#include "platform/rig/Mesh.h"

namespace platform {

void Mesh::CombineMeshes(const std::vector<CombineInstance>& entries, bool useMatrices) {
    // Collected apart and moved in at the end, so this mesh may itself be one of the entries.
    Mesh out;
    for (const auto& entry : entries) {
        if (!entry.mesh) continue;
        const Mesh& source = *entry.mesh;
        // Taken before this entry's vertices are added: after a 4-vertex mesh, index 0 of the next
        // becomes 4.
        int base = out.vertexCount();
        for (Vector3 v : source.vertices) out.vertices.push_back(useMatrices ? entry.transform.MultiplyPoint(v) : v);
        for (Vector3 n : source.normals) out.normals.push_back(useMatrices ? entry.transform.MultiplyVector(n) : n);
        out.uv.insert(out.uv.end(), source.uv.begin(), source.uv.end());
        for (int index : source.triangles) out.triangles.push_back(index + base);
    }
    vertices = std::move(out.vertices);
    normals = std::move(out.normals);
    uv = std::move(out.uv);
    triangles = std::move(out.triangles);
}

}  // namespace platform
