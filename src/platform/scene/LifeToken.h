#pragma once
#include <functional>
#include <memory>

namespace platform {

class Component;
class SceneObject;

// Whether the owner of scheduled work is still there. A continuation checks it after each await
// and a delayed call when it fires, and does nothing once the owner is destroyed (by its own end or
// by a scene load) or the token is cancelled (a clean-up). Copies share the cancellation; an empty
// token is never alive.
class LifeToken {
public:
    LifeToken() = default;
    static LifeToken Of(SceneObject& object);
    static LifeToken Of(Component& component);

    bool IsAlive() const;
    explicit operator bool() const { return IsAlive(); }
    void Cancel() const;
    // The callback, run only while the token is alive.
    std::function<void()> Guard(std::function<void()> callback) const;

private:
    explicit LifeToken(std::function<bool()> ownerAlive);
    std::function<bool()> ownerAlive_;
    std::shared_ptr<bool> cancelled_;
};

}  // namespace platform
