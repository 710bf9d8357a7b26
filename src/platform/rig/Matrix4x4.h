#pragma once
#include <array>

#include "platform/core/Vector.h"

namespace platform {

class SceneObject;

// A 4×4 affine transform, row-major, applied to column vectors. Scene objects here move and scale
// but do not rotate positions, so the world matrices built from them are translation and scale.
struct Matrix4x4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Matrix4x4 TranslateScale(Vector3 translation, Vector3 scale);
    static Matrix4x4 LocalToWorld(const SceneObject& object);
    static Matrix4x4 WorldToLocal(const SceneObject& object);

    Vector3 MultiplyPoint(Vector3 point) const;
    Vector3 MultiplyVector(Vector3 vector) const;
    Matrix4x4 operator*(const Matrix4x4& other) const;
    friend bool operator==(const Matrix4x4&, const Matrix4x4&) = default;
};

}  // namespace platform
