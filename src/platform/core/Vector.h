/*
 * Plain value types whose components start at zero; the defaulted == compares them exactly, with
 * no tolerance for float rounding.
 */
#pragma once

namespace platform {

struct Vector2 {
    float x = 0, y = 0;
    friend bool operator==(const Vector2&, const Vector2&) = default;
};

struct Vector2Int {
    int x = 0, y = 0;
    friend bool operator==(const Vector2Int&, const Vector2Int&) = default;
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    friend bool operator==(const Vector3&, const Vector3&) = default;
};

}  // namespace platform
