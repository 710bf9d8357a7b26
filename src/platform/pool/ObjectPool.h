#pragma once
#include <memory>

#include "platform/core/Vector.h"

namespace platform {

class SceneObject;
class Template;

// Instances of templates that are reused instead of destroyed. Idle instances wait, inactive,
// under the pool's root object, which is kept across scene loads; an instance spawned without a
// parent lives under that root too (at the world origin), so it also outlives a scene load. An
// instance keeps its components' state between uses; its Awake does not run again. A spawn puts
// the instance at the template's local pose (or at the given world pose), activates it and runs the
// spawn hooks; it fails, returning none with a logged line, when there is no template or the
// template cannot be built. Despawning runs the despawn hooks, deactivates the instance and moves
// it, children and all, back under the root.
class ObjectPool {
public:
    static SceneObject* Spawn(const std::shared_ptr<Template>& prefab, SceneObject* parent = nullptr);
    // At a world position and rotation, under `parent` (or the root).
    static SceneObject* Spawn(const std::shared_ptr<Template>& prefab, Vector3 position, Vector3 eulerAngles,
                              SceneObject* parent = nullptr);
    // Under `parent`; with `worldPositionStays` the template's pose is a world pose kept through the
    // parenting, otherwise it is the local pose under the parent.
    static SceneObject* Spawn(const std::shared_ptr<Template>& prefab, SceneObject* parent, bool worldPositionStays);

    // An instance that is not the pool's is destroyed instead; despawning an idle one does nothing.
    static void Despawn(SceneObject* instance);
    // After `seconds` of real time, unless the instance is despawned (or despawned and spawned
    // again) before then.
    static void Despawn(SceneObject* instance, float seconds);

    static bool IsSpawned(const SceneObject* instance);
    static size_t IdleCount(const std::shared_ptr<Template>& prefab);
    static void Prewarm(const std::shared_ptr<Template>& prefab, int count);
    static SceneObject* Root();

    static void Reset();  // forgets every instance (tests, world reset)
};

}  // namespace platform
