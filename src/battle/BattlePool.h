#pragma once
#include <memory>

#include "platform/scene/Component.h"

namespace platform {
class SceneObject;
class Template;
}  // namespace platform

namespace game {

// Components of a pooled instance that want to know when the pool hands it out or takes it back.
class PoolHooks {
public:
    virtual ~PoolHooks() = default;
    virtual void OnSpawned() {}
    virtual void OnDespawned() {}
};

// The battle's pooled instances of templates: a spawn reuses an instance of the same template
// that was given back (it keeps its component state), else instantiates one; a given-back
// instance is hidden under the kept pool root. A spawn without a template fails and gives none.
class BattlePool {
public:
    static platform::SceneObject* Spawn(const std::shared_ptr<const platform::Template>& source,
                                        platform::SceneObject* parent, bool keepWorldPose);
    static void Despawn(platform::SceneObject* instance);
    // Gives the instance back after `seconds` of real time, unless it was given back before.
    static void DespawnAfter(platform::SceneObject* instance, float seconds);
    static bool IsSpawned(const platform::SceneObject* instance);
    static size_t IdleCount();
    // Forgets every instance (test isolation; the scene objects go with the world).
    static void Reset();
};

}  // namespace game
