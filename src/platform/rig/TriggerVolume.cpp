/*
 * Detects tagged objects entering and leaving a box by comparing the set of those inside now with
 * the set kept from the previous frame. LateUpdate gathers the new set through Contains, stores
 * it, then raises the callbacks, enter before exit.
 */
#include "platform/rig/TriggerVolume.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/input/Collider.h"
#include "platform/input/WorldTransform.h"
#include "platform/rig/RigSettings.h"
#include "platform/rig/VirtualCamera.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneObject.h"

namespace platform {
namespace {
PLATFORM_COMPONENT_KIND(Tag, "Tag");
PLATFORM_COMPONENT_KIND(TriggerVolume, "TriggerVolume");
PLATFORM_COMPONENT_KIND(VirtualCamera, "VirtualCamera");
}  // namespace

void Tag::Configure(const nlohmann::json& settings) { tag = settings.value("tag", tag); }

void TriggerVolume::Configure(const nlohmann::json& settings) {
    size = RigSettings::ReadVector3(settings, "size", size);
    tag = settings.value("tag", tag);
    repeat = settings.value("repeat", repeat);
}

bool TriggerVolume::Contains(Vector3 p) const {
    Bounds box;
    // A collider that is not a trigger is ignored here, and the box falls back to `size`.
    if (auto* collider = gameObject()->GetComponent<Collider>(); collider && collider->isTrigger)
        box = collider->bounds();
    else {
        Vector3 s = WorldTransform::Scale(*gameObject());
        box = {gameObject()->Position(), {size.x * s.x, size.y * s.y, size.z * s.z}};
    }
    Vector3 e = box.extents();
    // Points exactly on a face count as inside.
    return std::fabs(p.x - box.center.x) <= e.x && std::fabs(p.y - box.center.y) <= e.y &&
           std::fabs(p.z - box.center.z) <= e.z;
}

void TriggerVolume::LateUpdate() {
    std::set<int> now;
    for (SceneObject* root : SceneObject::Roots())
        for (Tag* t : root->GetComponentsInChildren<Tag>())
            if (t->tag == tag && t->gameObject() != gameObject() && Contains(t->gameObject()->Position()))
                now.insert(t->gameObject()->InstanceId());
    // Changes are gathered into two flags, so three objects entering in one frame raise onEnter
    // once. An object the walk no longer finds counts as having left.
    bool anyEntered = false, anyExited = false;
    for (int id : now) anyEntered |= !inside_.contains(id);
    for (int id : inside_) anyExited |= !now.contains(id);
    // Replaced even when no callback fires, so the next frame compares against this one.
    inside_ = std::move(now);
    // entered_ and exited_ are separate, so without `repeat` a first enter does not use up the
    // exit.
    if (anyEntered && (repeat || !entered_)) {
        entered_ = true;
        if (onEnter) onEnter();
    }
    if (anyExited && (repeat || !exited_)) {
        exited_ = true;
        if (onExit) onExit();
    }
}

}  // namespace platform
