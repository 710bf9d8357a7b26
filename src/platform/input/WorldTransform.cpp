/*
 * Converts between local and world placement by walking up the parent chain. Reading combines the
 * values of all parents, and setting takes the parent's share out again, so an object without a
 * parent has equal local and world values. Nothing is cached, so a change to a parent shows in the
 * next call.
 */
#include "platform/input/WorldTransform.h"

namespace platform {
namespace {
Vector3 Times(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
Vector3 Plus(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vector3 Minus(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
// A zero divisor returns the value unchanged, which keeps infinities out of a local scale.
float Over(float a, float b) { return b != 0 ? a / b : a; }
}  // namespace

Vector3 WorldTransform::EulerAngles(const SceneObject& object) {
    Vector3 angles = object.localEulerAngles;
    for (const SceneObject* o = object.Parent(); o; o = o->Parent()) angles = Plus(angles, o->localEulerAngles);
    return angles;
}

// A world angle of 90 under parents that add up to 30 is stored as 60; angles are not wrapped.
void WorldTransform::SetEulerAngles(SceneObject& object, Vector3 world) {
    object.localEulerAngles = object.Parent() ? Minus(world, EulerAngles(*object.Parent())) : world;
}

void WorldTransform::SetParent(SceneObject& object, SceneObject* parent, bool worldPositionStays) {
    // The world values must be read before the parent changes, since they are derived from it.
    const Vector3 position = object.Position(), angles = EulerAngles(object), scale = Scale(object);
    object.SetParent(parent);
    if (!worldPositionStays) return;
    SetPosition(object, position);
    SetEulerAngles(object, angles);
    const Vector3 outer = parent ? Scale(*parent) : Vector3{1, 1, 1};
    // A world scale of 6 under an outer scale of 2 becomes a local 3.
    object.localScale = {Over(scale.x, outer.x), Over(scale.y, outer.y), Over(scale.z, outer.z)};
}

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
    // Undoes the parent's origin, then its scale: world x 16 under a parent at 10 with scale 2
    // gives local x 3.
    const Vector3 scale = Scale(*parent);
    const Vector3 origin = parent->Position();
    object.localPosition = {(world.x - origin.x) / scale.x, (world.y - origin.y) / scale.y,
                            (world.z - origin.z) / scale.z};
}

}  // namespace platform
