#pragma once
#include <functional>
#include <set>
#include <string>

#include "platform/core/Vector.h"
#include "platform/scene/Component.h"

namespace platform {

// Marks an object with a tag that trigger volumes can filter on.
class Tag : public Component {
public:
    std::string tag;

    // Settings: "tag".
    void Configure(const nlohmann::json& settings) override;
};

// A box around its object (its trigger collider's box when it has one, else `size` scaled with
// the object) that, after every frame's updates, tests the positions of active
// objects tagged `tag` and raises `onEnter` when one comes inside and `onExit` when it leaves.
// With `repeat` off each of the two fires at most once over the volume's life.
class TriggerVolume : public Component {
public:
    Vector3 size{1, 1, 1};
    std::string tag = "Player";
    bool repeat = true;
    std::function<void()> onEnter;
    std::function<void()> onExit;

    // Settings: "size" [x, y, z], "tag", "repeat".
    void Configure(const nlohmann::json& settings) override;
    void LateUpdate() override;
    bool Contains(Vector3 world) const;

private:
    std::set<int> inside_;
    bool entered_ = false;
    bool exited_ = false;
};

}  // namespace platform
