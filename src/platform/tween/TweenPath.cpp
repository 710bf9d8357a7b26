/*
 * Measures a path once, when it is made, and then answers which point lies at a given share of its
 * length. The constructor adds up straight pieces between sample points into a table of lengths
 * that never falls. Evaluate searches that table for the wanted length and turns its place back
 * into a sample for Point, which picks the stretch for Curve.
 */
#include "platform/tween/TweenPath.h"

#include <algorithm>
#include <cmath>

#include "platform/tween/ValueTween.h"

namespace platform {
namespace {
float Distance(Vector3 a, Vector3 b) {
    const float dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// The curve between p1 and p2: t = 0 gives p1 and t = 1 gives p2, while p0 and p3 only shape the
// bend.
float CatmullRom(float p0, float p1, float p2, float p3, float t) {
    const float t2 = t * t, t3 = t2 * t;
    return 0.5f * (2 * p1 + (p2 - p0) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t2 + (3 * p1 - p0 - 3 * p2 + p3) * t3);
}
}  // namespace

TweenPath::TweenPath(std::vector<Vector3> points, PathType type, int resolution)
    : points_(std::move(points)), type_(type), resolution_(type == PathType::Linear ? 1 : std::max(1, resolution)) {
    if (points_.empty()) return;
    // Four points at resolution 10 make 30 samples and, with the 0 at the front, 31 lengths. A
    // single point makes no samples, so Point is not called for it.
    const size_t samples = (points_.size() - 1) * static_cast<size_t>(resolution_);
    lengths_.assign(1, 0);
    Vector3 last = points_.front();
    for (size_t i = 1; i <= samples; ++i) {
        const Vector3 at = Point(static_cast<float>(i) / static_cast<float>(resolution_));
        lengths_.push_back(lengths_.back() + Distance(last, at));
        last = at;
    }
}

Vector3 TweenPath::Curve(size_t stretch, float t) const {
    const size_t last = points_.size() - 1;
    const Vector3& p1 = points_[stretch];
    const Vector3& p2 = points_[std::min(stretch + 1, last)];
    if (type_ == PathType::Linear) return TweenMath::Lerp(p1, p2, t);
    // A missing neighbour at either end of the path is replaced by the end point itself.
    const Vector3& p0 = points_[stretch == 0 ? 0 : stretch - 1];
    const Vector3& p3 = points_[std::min(stretch + 2, last)];
    return {CatmullRom(p0.x, p1.x, p2.x, p3.x, t), CatmullRom(p0.y, p1.y, p2.y, p3.y, t),
            CatmullRom(p0.z, p1.z, p2.z, p3.z, t)};
}

Vector3 TweenPath::Point(float sample) const {
    const size_t stretches = points_.size() - 1;
    // Needs at least two points. The path's very end belongs to the last stretch: with four
    // points, sample 3 is stretch 2 at t = 1.
    const size_t stretch = std::min(static_cast<size_t>(sample), stretches - 1);
    return Curve(stretch, sample - static_cast<float>(stretch));
}

Vector3 TweenPath::Evaluate(float share) const {
    if (points_.empty()) return {};
    if (points_.size() == 1 || Length() <= 0) return points_.front();
    const float wanted = std::clamp(share, 0.0f, 1.0f) * Length();
    // With lengths 0, 1, 3 and share 0.5, the wanted 1.5 lies under entry 2, a quarter along its
    // piece, so at resolution 1 the sample is 1.25.
    const auto above = std::lower_bound(lengths_.begin(), lengths_.end(), wanted);
    if (above == lengths_.begin()) return points_.front();
    if (above == lengths_.end()) return points_.back();
    const size_t i = static_cast<size_t>(above - lengths_.begin());
    const float piece = lengths_[i] - lengths_[i - 1];
    const float along = piece > 0 ? (wanted - lengths_[i - 1]) / piece : 0;
    return Point((static_cast<float>(i - 1) + along) / static_cast<float>(resolution_));
}

}  // namespace platform
