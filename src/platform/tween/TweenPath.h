#pragma once
#include <cstddef>
#include <vector>

#include "platform/core/Vector.h"

namespace platform {

enum class PathType { Linear, CatmullRom };

// A path through way points, walked at an even speed: a share of the path is that share of its
// length. A Catmull-Rom path is curved through every point (the ends are held straight) and
// measured with `resolution` straight pieces per stretch between two points.
class TweenPath {
public:
    TweenPath(std::vector<Vector3> points, PathType type, int resolution = 10);

    Vector3 Evaluate(float share) const;
    float Length() const { return lengths_.empty() ? 0 : lengths_.back(); }

private:
    Vector3 Curve(size_t stretch, float t) const;
    Vector3 Point(float sample) const;  // sample: stretch index plus the share along it

    std::vector<Vector3> points_;
    PathType type_;
    int resolution_;
    std::vector<float> lengths_;  // path length at every sample point
};

}  // namespace platform
