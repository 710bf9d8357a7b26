/*
 * Checks the geometry helpers with small shapes whose results can be worked out by hand: combining
 * meshes, object matrices, packing textures into an atlas and casting rays at box colliders. Tests
 * that create scene objects reset the world before and after.
 */
#include <gtest/gtest.h>

#include "platform/input/Collider.h"
#include "platform/rig/Mesh.h"
#include "platform/rig/Physics.h"
#include "platform/rig/TextureAtlas.h"
#include "platform/scene/MainLoop.h"
#include "platform/scene/SceneObject.h"

namespace platform {
namespace {

// A unit square in the XZ plane facing up, made of two triangles that share the edge between
// vertices 1 and 2.
std::shared_ptr<Mesh> Quad() {
    auto mesh = std::make_shared<Mesh>("Quad");
    mesh->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1}};
    mesh->normals.assign(4, {0, 1, 0});
    mesh->uv = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    mesh->triangles = {0, 1, 2, 2, 1, 3};
    return mesh;
}

TEST(MeshCombine, IndicesShiftPastEarlierVerticesAndEachEntryTakesItsMatrix) {
    Mesh combined;
    // The null entry adds nothing, so the second quad's indices shift by 4, not more.
    combined.CombineMeshes({{Quad(), Matrix4x4{}}, {nullptr, {}}, {Quad(), Matrix4x4::TranslateScale({10, 0, 0}, {2, 2, 2})}});
    ASSERT_EQ(combined.vertexCount(), 8);
    EXPECT_EQ(combined.triangles, (std::vector<int>{0, 1, 2, 2, 1, 3, 4, 5, 6, 6, 5, 7}));
    // Vertex 5 is the second quad's vertex 1: x = 1 * 2 + 10 = 12.
    EXPECT_EQ(combined.vertices[5], (Vector3{12, 0, 0}));
    // Normals take the matrix's scale but not its offset, and they are not brought back to length
    // 1.
    EXPECT_EQ(combined.normals[5], (Vector3{0, 2, 0}));
    EXPECT_EQ(combined.uv.size(), 8u);

    Mesh raw;
    // With false, the entry's matrix is ignored and the vertices stay where they were.
    raw.CombineMeshes({{Quad(), Matrix4x4::TranslateScale({10, 0, 0}, {1, 1, 1})}}, false);
    EXPECT_EQ(raw.vertices[1], (Vector3{1, 0, 0}));
}

TEST(MeshCombine, WorldToLocalUndoesLocalToWorld) {
    MainLoop::ResetWorld();
    auto* parent = SceneObject::Create("parent");
    parent->localPosition = {3, 4, 5};
    parent->localScale = {2, 2, 2};
    auto* child = SceneObject::Create("child", parent);
    child->localPosition = {1, 0, -1};
    Vector3 p = (Matrix4x4::WorldToLocal(*child) * Matrix4x4::LocalToWorld(*child)).MultiplyPoint({7, -2, 9});
    EXPECT_NEAR(p.x, 7, 1e-5);
    EXPECT_NEAR(p.y, -2, 1e-5);
    EXPECT_NEAR(p.z, 9, 1e-5);
    // The child's origin in the world is parent + 2 * local: (3 + 2, 4 + 0, 5 - 2).
    EXPECT_EQ(Matrix4x4::LocalToWorld(*child).MultiplyPoint({}), (Vector3{5, 4, 3}));
    MainLoop::ResetWorld();
}

TEST(TextureAtlas, PacksInRowsWithPaddingAndScalesDownWhatCannotFit) {
    struct Case {
        std::vector<Vector2Int> sizes;
        int maximum;
        int edge;
        std::vector<UvRect> rects;
    };
    // Padding is 10. Two 64-wide textures need 64 + 10 + 64 = 138, too much for an edge of 128, so
    // it becomes 256. At a maximum of 128, the second 100-wide texture moves to a new row at 50 +
    // 10 = 60. A single 256 texture is shrunk to fill the atlas.
    const Case cases[] = {
        {{{64, 64}, {64, 64}}, 1024, 256, {{0, 0, 0.25f, 0.25f}, {74 / 256.0f, 0, 0.25f, 0.25f}}},
        {{{100, 50}, {100, 50}}, 128, 128, {{0, 0, 100 / 128.0f, 50 / 128.0f}, {0, 60 / 128.0f, 100 / 128.0f, 50 / 128.0f}}},
        {{{256, 256}}, 128, 128, {{0, 0, 1, 1}}},
    };
    for (const auto& c : cases) {
        auto layout = PackTextures(c.sizes, 10, c.maximum);
        EXPECT_EQ(layout.size, c.edge);
        EXPECT_EQ(layout.rects, c.rects);
    }
}

TEST(Physics, RayHitsNearestBoxOfTheLayerOnly) {
    MainLoop::ResetWorld();
    auto box = [](const char* name, Vector3 at, int layer) {
        auto* o = SceneObject::Create(name);
        o->localPosition = at;
        o->SetLayer(layer);
        o->AddComponent<Collider>()->size = {2, 2, 2};
        return o;
    };
    box("low", {0, 0, 0}, 8);
    auto* high = box("high", {0, 5, 0}, 8);
    box("other layer", {0, 10, 0}, 9);
    // Going down, the ray meets the layer 9 box first and must pass through it. It then enters
    // "high" at its top, 5 + 1 = 6, before it could reach "low".
    auto hit = Physics::Raycast({0.5f, 200, 0}, {0, -1, 0}, 8);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->gameObject(), high);
    EXPECT_FLOAT_EQ(hit->point.y, 6);
    // The boxes reach only from -1 to 1 in x, so a ray at x = 5 passes beside them.
    EXPECT_FALSE(Physics::Raycast({5, 200, 0}, {0, -1, 0}, 8));
    EXPECT_FALSE(Physics::Raycast({0, -50, 0}, {0, -1, 0}, 8)) << "boxes behind the ray are not hit";
    MainLoop::ResetWorld();
}

}  // namespace
}  // namespace platform
