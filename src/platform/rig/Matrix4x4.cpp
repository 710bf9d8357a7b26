/*
 * Builds the affine matrices that take points between an object's frame and the world, and applies
 * or multiplies them. LocalToWorld and WorldToLocal both go through TranslateScale, so rotation
 * never enters.
 */
#include "platform/rig/Matrix4x4.h"

#include "platform/input/WorldTransform.h"
#include "platform/scene/SceneObject.h"

namespace platform {

Matrix4x4 Matrix4x4::TranslateScale(Vector3 t, Vector3 s) {
    return {{s.x, 0, 0, t.x, 0, s.y, 0, t.y, 0, 0, s.z, t.z, 0, 0, 0, 1}};
}

Matrix4x4 Matrix4x4::LocalToWorld(const SceneObject& object) {
    return TranslateScale(object.Position(), WorldTransform::Scale(object));
}

Matrix4x4 Matrix4x4::WorldToLocal(const SceneObject& object) {
    Vector3 s = WorldTransform::Scale(object);
    // A zero scale has no inverse, so that axis gets 0 and its points collapse to local 0 instead
    // of dividing by zero.
    Vector3 inv{s.x != 0 ? 1 / s.x : 0, s.y != 0 ? 1 / s.y : 0, s.z != 0 ? 1 / s.z : 0};
    Vector3 p = object.Position();
    // The offset is scaled too, since the matrix scales before it translates: position 10 and
    // scale 2 give factor 0.5 and offset -5, taking world 14 to local 2.
    return TranslateScale({-p.x * inv.x, -p.y * inv.y, -p.z * inv.z}, inv);
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    Vector3 v = MultiplyVector(p);
    return {v.x + m[3], v.y + m[7], v.z + m[11]};
}

Vector3 Matrix4x4::MultiplyVector(Vector3 p) const {
    return {m[0] * p.x + m[1] * p.y + m[2] * p.z, m[4] * p.x + m[5] * p.y + m[6] * p.z,
            m[8] * p.x + m[9] * p.y + m[10] * p.z};
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += m[row * 4 + k] * o.m[k * 4 + col];
            r.m[row * 4 + col] = sum;
        }
    return r;
}

}  // namespace platform
