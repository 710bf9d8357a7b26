#include "platform/rig/TriggerVolume.h"

#include <cmath>

#include "platform/input/WorldTransform.h"
#include "platform/scene/SceneObject.h"

namespace platform {

bool TriggerVolume::Contains(Vector3 p) const {
    Vector3 c = gameObject()->Position();
    Vector3 s = WorldTransform::Scale(*gameObject());
    return std::fabs(p.x - c.x) <= size.x * s.x / 2 && std::fabs(p.y - c.y) <= size.y * s.y / 2 &&
           std::fabs(p.z - c.z) <= size.z * s.z / 2;
}

void TriggerVolume::LateUpdate() {
    std::set<int> now;
    for (SceneObject* root : SceneObject::Roots())
        for (Tag* t : root->GetComponentsInChildren<Tag>())
            if (t->tag == tag && t->gameObject() != gameObject() && Contains(t->gameObject()->Position()))
                now.insert(t->gameObject()->InstanceId());
    bool anyEntered = false, anyExited = false;
    for (int id : now) anyEntered |= !inside_.contains(id);
    for (int id : inside_) anyExited |= !now.contains(id);
    inside_ = std::move(now);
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
