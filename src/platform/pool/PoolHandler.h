#pragma once

namespace platform {

// Implemented by components that want to know when the pool hands out or takes back their object:
// OnSpawned runs after the object is activated (after OnEnable), OnDespawned before it is
// deactivated (before OnDisable). Every such component of the instance's tree is called, in tree
// order.
class PoolHandler {
public:
    virtual ~PoolHandler() = default;
    virtual void OnSpawned() {}
    virtual void OnDespawned() {}
};

}  // namespace platform
