#pragma once
#include <string>
#include <vector>

#include "platform/core/Vector.h"
#include "platform/scene/Component.h"

namespace platform {

// A smooth path through waypoints given in its object's frame. Positions are waypoint units:
// position i is waypoint i, fractions lie between two waypoints on a curve through all of them.
class SmoothPath : public Component {
public:
    std::vector<Vector3> waypoints;

    // Settings: "waypoints", a list of points [x, y, z] in the object's frame.
    void Configure(const nlohmann::json& settings) override;
    float MinPos() const { return 0; }
    float MaxPos() const { return waypoints.empty() ? 0 : static_cast<float>(waypoints.size() - 1); }
    // The world point at a position, clamped to the path's ends; the object's origin when empty.
    Vector3 EvaluatePosition(float position) const;
};

// Runs its object along a path at `speed` waypoint units per second of scaled time, stopping at
// the path's end. A cart from a scene file names its path's object; the path is found by that name
// when first needed.
class DollyCart : public Component {
public:
    SmoothPath* path = nullptr;
    float position = 0;
    float speed = 0;

    // Settings: "path" (the name of the object holding the smooth path), "position", "speed".
    void Configure(const nlohmann::json& settings) override;
    void Start() override { ResolvePath(); }
    void Update() override;
    // The path, looked up by the configured name while none is set.
    SmoothPath* ResolvePath();

private:
    std::string pathName_;
};

}  // namespace platform
