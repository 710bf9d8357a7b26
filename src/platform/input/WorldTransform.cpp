#include "platform/input/WorldTransform.h"

namespace platform {
namespace {
Vector3 Times(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
}  // namespace

Vector3 WorldTransform::Scale(const SceneObject& object) {
    Vector3 scale = object.localScale;
    for (const SceneObject* o = object.Parent(); o; o = o->Parent()) scale = Times(scale, o->localScale);
    return scale;
}

void WorldTransform::SetPosition(SceneObject& object, Vector3 world) {
    const SceneObject* parent = object.Parent();
    if (!parent) {
        object.localPosition = world;
        return;
    }
    const Vector3 scale = Scale(*parent);
    const Vector3 origin = parent->Position();
    object.localPosition = {(world.x - origin.x) / scale.x, (world.y - origin.y) / scale.y,
                            (world.z - origin.z) / scale.z};
}

}  // namespace platform
