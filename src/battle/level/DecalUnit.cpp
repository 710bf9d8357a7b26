/*
 * Gives each tile and marker a material of its own, so that a new picture on one leaves the others
 * alone. Awake clones the template and hands the clone to the mesh renderer; SetTexture then
 * writes to that clone and so must come after Awake.
 */
#include "battle/level/DecalUnit.h"

#include "platform/rig/MeshComponents.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneObject.h"

namespace game {
namespace {

PLATFORM_COMPONENT_KIND(DecalUnit, "DecalUnit");
PLATFORM_COMPONENT_KIND(FlareUnit, "FlareUnit");
PLATFORM_COMPONENT_KIND(DecalTile, "DecalTile");

// The object's own copy of the template material, given to its mesh renderer.
std::shared_ptr<platform::TexturedMaterial> OwnCopy(platform::SceneObject& object,
                                                    const std::shared_ptr<platform::TexturedMaterial>& templ) {
    auto copy = templ ? templ->Clone() : std::make_shared<platform::TexturedMaterial>();
    object.GetOrAddComponent<platform::MeshRenderer>()->material = copy;
    return copy;
}

}  // namespace

void DecalUnit::Awake() {
    material_ = OwnCopy(*gameObject(), decalMaterialTemplate);
    material_->SetTexture("_MainTex", decalTexture);
}

void DecalUnit::OnValidate() {
    // Before Awake there is no material to update, and Awake applies decalTexture itself.
    if (material_) material_->SetTexture("_MainTex", decalTexture);
}

void DecalUnit::SetTexture(std::shared_ptr<platform::Texture> texture) {
    // decalTexture is left as it is, which lets OnValidate bring the first picture back.
    material_->SetTexture("_MainTex", std::move(texture));
}

void FlareUnit::Awake() { material_ = OwnCopy(*gameObject(), flareMaterialTemplate); }

void FlareUnit::SetTexture(std::shared_ptr<platform::Texture> texture) {
    material_->SetTexture("_BaseMap", std::move(texture));
}

}  // namespace game
