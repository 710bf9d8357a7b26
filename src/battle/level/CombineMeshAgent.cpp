/*
 * Bakes the child meshes of an object into one mesh drawn with one material, whose main texture is
 * a new square atlas. Both entry points walk the child renderers, note the size of each main
 * texture through ReadableCopy, have PackAll turn the sizes into atlas rectangles, and let
 * RemapChildren move the texture coordinates of the mesh filters and hide their objects.
 * CombineMesh builds its result from the entries RemapChildren returns, while CombineSkinnedMesh
 * drops them and assembles the skinned children itself. Filters and rectangles are paired only by
 * list position, so the order of the lists matters throughout.
 */
#include "battle/level/CombineMeshAgent.h"

#include <map>
#include <string>

#include "platform/core/Log.h"
#include "platform/rig/MeshComponents.h"
#include "platform/rig/TextureAtlas.h"
#include "platform/rig/TexturedMaterial.h"
#include "platform/scene/SceneObject.h"

namespace game {
namespace {

using platform::Renderer;
using platform::TexturedMaterial;

constexpr const char* MainTex = "_MainTex";

// A readable 32-bit copy of the material's main texture, of the same size (a blank one without).
std::shared_ptr<platform::Texture> ReadableCopy(const std::shared_ptr<platform::Material>& material) {
    // A null material, or one that is not a TexturedMaterial, makes the cast yield null, and the
    // new texture then keeps its default size.
    auto copy = std::make_shared<platform::Texture2D>("ARGB32");
    auto textured = std::dynamic_pointer_cast<TexturedMaterial>(material);
    if (auto source = textured ? textured->GetTexture(MainTex) : nullptr) {
        copy->width = source->width;
        copy->height = source->height;
    }
    return copy;
}

// The combined material: the template's shader and properties, with a new atlas as main texture.
std::shared_ptr<TexturedMaterial> AtlasMaterial(const std::shared_ptr<platform::Material>& templ, int atlasSize) {
    // A new material is filled rather than the template changed, so the child that supplied the
    // template keeps its own main texture. Without a template the shader and properties stay at
    // their defaults.
    auto material = std::make_shared<TexturedMaterial>("Combined");
    if (templ) {
        material->shader = templ->shader;
        material->properties = templ->properties;
    }
    auto atlas = std::make_shared<platform::Texture2D>("Atlas");
    atlas->width = atlas->height = atlasSize;
    // Set after the properties are copied, so nothing taken from the template can replace the
    // atlas.
    material->SetTexture(MainTex, atlas);
    return material;
}

// A null texture is passed on as size 0 by 0 instead of being left out, so every later texture
// keeps its index in the list of sizes.
std::vector<platform::UvRect> PackAll(const std::vector<std::shared_ptr<platform::Texture>>& textures, int atlasSize) {
    std::vector<platform::Vector2Int> sizes;
    for (auto& t : textures) sizes.push_back({t ? t->width : 0, t ? t->height : 0});
    return platform::PackTextures(sizes, CombineMeshAgent::AtlasPadding, atlasSize).rects;
}

// Scales and shifts the coordinates in place, so the caller must pass a mesh it owns. With a
// rectangle at x 0.5 and width 0.25, a u of 0 becomes 0.5 and a u of 1 becomes 0.75. Coordinates
// outside 0 to 1 land outside the rectangle.
void RemapUv(platform::Mesh& mesh, const platform::UvRect& rect) {
    for (auto& uv : mesh.uv) uv = {rect.x + uv.x * rect.width, rect.y + uv.y * rect.height};
}

// Child mesh filters get a private copy of their mesh, remapped into their atlas rectangle (matched
// by position; a filter past the last rectangle keeps its coordinates), and are hidden.
std::vector<platform::CombineInstance> RemapChildren(platform::SceneObject& self,
                                                     const std::vector<platform::MeshFilter*>& filters,
                                                     const std::vector<platform::UvRect>& rects) {
    // One entry per filter, also for the skipped ones, whose entry stays default-constructed.
    std::vector<platform::CombineInstance> entries(filters.size());
    for (size_t i = 0; i < filters.size(); ++i) {
        auto* filter = filters[i];
        // The object's own filter is the place for the result: taking it in would merge an earlier
        // result again and switch the whole object off below.
        if (filter->gameObject() == &self || !filter->mesh) continue;
        // Copied before the remap because other objects may share the same mesh and must keep
        // their coordinates.
        auto mesh = std::make_shared<platform::Mesh>(*filter->mesh);
        if (i < rects.size()) RemapUv(*mesh, rects[i]);
        filter->mesh = mesh;
        entries[i] = {mesh, platform::Matrix4x4::LocalToWorld(*filter->gameObject())};
        filter->gameObject()->SetActive(false);
    }
    return entries;
}

}  // namespace

void CombineMeshAgent::CombineMesh() {
    auto& self = *gameObject();
    auto filters = self.GetComponentsInChildren<platform::MeshFilter>(true);
    auto renderers = self.GetComponentsInChildren<platform::MeshRenderer>(true);
    std::vector<std::shared_ptr<platform::Material>> materials;
    // Sized for all renderers, with the own one left as a null slot, so that index i means the
    // same renderer here as in the list and its rectangle can meet the filter at the same
    // position.
    std::vector<std::shared_ptr<platform::Texture>> textures(renderers.size());
    for (size_t i = 0; i < renderers.size(); ++i) {
        if (renderers[i]->gameObject() == &self) continue;
        auto material = renderers[i]->material;
        materials.push_back(material);
        GAME_LOG("i: " + std::to_string(i) + " material: " + (material ? material->name : "null") +
                            " shader: " + (material ? material->shader : "null"));
        textures[i] = ReadableCopy(material);
    }
    GAME_LOG("CombineMesh mfChildren: " + std::to_string(filters.size()) +
                        " mrChildren: " + std::to_string(renderers.size()) +
                        " materials: " + std::to_string(materials.size()));
    // Fetched after both lists were gathered, so a component added here cannot shift the positions
    // that pair filters with rectangles.
    auto* ownFilter = self.GetOrAddComponent<platform::MeshFilter>();
    auto* ownRenderer = self.GetOrAddComponent<platform::MeshRenderer>();
    // The first child material decides the shader and properties of the whole result, so the
    // children should look right with that one.
    ownRenderer->material = AtlasMaterial(materials.empty() ? nullptr : materials.front(), MeshAtlasSize);
    auto entries = RemapChildren(self, filters, PackAll(textures, MeshAtlasSize));
    auto combined = std::make_shared<platform::Mesh>("Combined");
    combined->CombineMeshes(entries, true);
    ownFilter->mesh = combined;
}

void CombineMeshAgent::CombineSkinnedMesh() {
    auto& self = *gameObject();
    auto filters = self.GetComponentsInChildren<platform::MeshFilter>(true);
    auto skinned = self.GetComponentsInChildren<platform::SkinnedMeshRenderer>(true);
    auto* ownRenderer = self.AddComponent<platform::SkinnedMeshRenderer>();
    self.AddComponent<platform::MeshFilter>();
    std::vector<std::shared_ptr<platform::Material>> materials;
    std::vector<std::shared_ptr<platform::Texture>> textures;
    std::map<std::string, platform::SceneObject*> bonesByName;
    std::vector<platform::SkinnedMeshRenderer*> children;
    for (size_t i = 0; i < skinned.size(); ++i) {
        if (skinned[i] == ownRenderer) continue;
        children.push_back(skinned[i]);
        materials.push_back(skinned[i]->material);
        textures.push_back(ReadableCopy(skinned[i]->material));
        for (auto* bone : skinned[i]->bones) {
            if (!bone) continue;
            // emplace keeps the first bone of a name. When two parts each bring a bone called
            // "Hip", both later use the object from the first part, which ties the parts to one
            // skeleton. Bones that differ must therefore have different names.
            bonesByName.emplace(bone->Name(), bone);
            GAME_LOG("skinnedMeshRenderers[" + std::to_string(i) + "]:" + skinned[i]->gameObject()->Name() +
                                " bone: " + bone->Name());
        }
    }
    ownRenderer->material = AtlasMaterial(materials.empty() ? nullptr : materials.front(), SkinnedAtlasSize);
    RemapChildren(self, filters, PackAll(textures, SkinnedAtlasSize));
    // Assembly: the child meshes, remapped bone indices and bind poses go into one new mesh on the
    // new renderer, renderer after renderer.
    std::vector<platform::CombineInstance> entries;
    // Filled child by child in the same order as the mesh entries.
    std::vector<platform::BoneWeight> weights;
    int boneOffset = 0;
    for (auto* child : children) {
        // A null bone still takes a slot, since the weights address bones by index and a dropped
        // slot would shift all that follow.
        for (auto* bone : child->bones) ownRenderer->bones.push_back(bone ? bonesByName[bone->Name()] : nullptr);
        child->gameObject()->SetActive(false);
        if (child->sharedMesh) {
            entries.push_back({child->sharedMesh, platform::Matrix4x4::LocalToWorld(*child->gameObject())});
            for (auto w : child->sharedMesh->boneWeights) {
                // Indices count from the child's own bone list and are moved to its place in the
                // joint list. If the first child has 3 bones, index 1 of the second becomes 4. The
                // loop works on a copy of the weight, so the shared mesh is not changed.
                for (int& index : w.boneIndex) index += boneOffset;
                weights.push_back(w);
            }
        }
        // Advances for a child without a mesh too, because its bones were added to the joint list
        // above.
        boneOffset += static_cast<int>(child->bones.size());
    }
    auto mesh = std::make_shared<platform::Mesh>("CombinedSkinned");
    mesh->CombineMeshes(entries, true);
    // Assigned after the combine, so the mesh ends up with the shifted indices.
    mesh->boneWeights = std::move(weights);
    auto selfToWorld = platform::Matrix4x4::LocalToWorld(self);
    // One bind pose per bone slot, null slots included, so both lists share their indices. Each
    // matrix goes from this object's space through world space into the bone's space, taken from
    // where the bones stand now, so the pose at the time of the call becomes the bind pose.
    for (auto* bone : ownRenderer->bones)
        mesh->bindposes.push_back(bone ? platform::Matrix4x4::WorldToLocal(*bone) * selfToWorld : platform::Matrix4x4{});
    ownRenderer->sharedMesh = mesh;
}

}  // namespace game
