/*
 * Reuses scene objects built from templates. A spawn takes an idle instance or builds one, places
 * it, activates it and runs its hooks; a despawn runs the hooks, deactivates it and parks it under
 * the pool's root. The instance table is the authority on each object's state, while the idle
 * lists may hold outdated entries and are checked against it. Objects are held by weak handles, so
 * one destroyed elsewhere drops out when it is next looked up.
 */
#include "platform/pool/ObjectPool.h"

#include <unordered_map>
#include <vector>

#include "platform/assets/Template.h"
#include "platform/async/Scheduler.h"
#include "platform/core/Log.h"
#include "platform/core/ServiceRegistry.h"
#include "platform/input/WorldTransform.h"
#include "platform/pool/PoolHandler.h"
#include "platform/scene/MainLoop.h"
#include "platform/scene/SceneObject.h"

namespace platform {
namespace {
// The prefab pointer is only compared and used as a key; it does not keep the template alive.
struct Instance {
    Weak<SceneObject> object;
    const Template* prefab;
    bool spawned = false;
    int generation = 0;  // counts spawns and despawns, so a delayed despawn can tell it is stale
};

struct PoolState {
    Weak<SceneObject> root;
    std::unordered_map<const SceneObject*, Instance> instances;
    std::unordered_map<const Template*, std::vector<const SceneObject*>> idle;  // last in, first out
};
PoolState& State() { return WorldState<PoolState>(); }

// The key is a bare address that can outlast its object, so the weak handle decides. An entry
// whose object is gone is erased, and the address then counts as unknown to the pool.
Instance* Find(const SceneObject* object) {
    auto it = State().instances.find(object);
    if (it == State().instances.end()) return nullptr;
    if (!it->second.object) {
        State().instances.erase(it);
        return nullptr;
    }
    return &it->second;
}

// The hook is a member pointer, so one walk serves both spawning and despawning.
template <typename Hook>
void RunHooks(SceneObject& object, Hook hook) {
    for (auto* handler : object.GetComponentsInChildren<PoolHandler>(true)) (handler->*hook)();
}

// Takes the most recently parked instance that still fits. Entries for objects that are gone,
// spawned or of another template are thrown away on the way.
Instance* TakeIdle(const Template* prefab) {
    auto& idle = State().idle[prefab];
    while (!idle.empty()) {
        const SceneObject* object = idle.back();
        idle.pop_back();
        Instance* instance = Find(object);
        if (instance && instance->prefab == prefab && !instance->spawned) return instance;
    }
    return nullptr;
}

// Builds a new instance, inactive, under the root.
Instance* Build(const Template& prefab) {
    SceneObject* object = prefab.Instantiate(ObjectPool::Root());
    object->SetActive(false);
    auto& entry = State().instances[object];
    entry = {object->Handle(), &prefab, false, 0};
    // A new instance counts as idle at once, which is all Prewarm needs; a spawn has to take it
    // off again.
    State().idle[&prefab].push_back(object);
    return &entry;
}

// Resets the whole local pose to the template's, so nothing of the last use carries over. Without
// a parent the object stays under the pool's root.
void PlaceLocal(SceneObject& object, const Template::Node& pose, SceneObject* parent) {
    object.SetParent(parent ? parent : ObjectPool::Root());
    object.localPosition = pose.position;
    object.localEulerAngles = pose.rotation;
    object.localScale = pose.scale;
}

// Spawns with `place` putting the instance where it belongs before it is activated.
template <typename Place>
SceneObject* SpawnWith(const std::shared_ptr<Template>& prefab, Place place) {
    if (!prefab) {
        LogError("Pool spawn without a template");
        return nullptr;
    }
    Instance* instance = TakeIdle(prefab.get());
    // Only building is guarded: its failure is logged and gives null, while exceptions from
    // placing or from hooks reach the caller.
    try {
        if (!instance) {
            instance = Build(*prefab);
            // Build put its object at the end of the list; left there, a spawned instance would be
            // listed as idle.
            State().idle[prefab.get()].pop_back();
        }
    } catch (const std::exception& e) {
        GAME_LOG_ERROR("Pool spawn of " + prefab->name + " failed: " + e.what());
        return nullptr;
    }
    SceneObject* object = instance->object.Get();
    // Set before activation and hooks, so a hook that calls IsSpawned gets true.
    instance->spawned = true;
    ++instance->generation;
    place(*object, prefab->Root());
    object->SetActive(true);
    RunHooks(*object, &PoolHandler::OnSpawned);
    return object;
}
}  // namespace

// Made on first use, and again whenever the earlier root has been destroyed.
SceneObject* ObjectPool::Root() {
    if (SceneObject* root = State().root.Get()) return root;
    SceneObject* root = SceneObject::Create("[Pool]");
    root->DontDestroyOnLoad();
    State().root = root->Handle();
    return root;
}

SceneObject* ObjectPool::Spawn(const std::shared_ptr<Template>& prefab, SceneObject* parent) {
    return SpawnWith(prefab, [parent](SceneObject& o, const Template::Node& pose) { PlaceLocal(o, pose, parent); });
}

SceneObject* ObjectPool::Spawn(const std::shared_ptr<Template>& prefab, Vector3 position, Vector3 eulerAngles,
                               SceneObject* parent) {
    return SpawnWith(prefab, [=](SceneObject& o, const Template::Node& pose) {
        // The parent must be set first, because the world setters below work out local values from
        // it.
        PlaceLocal(o, pose, parent);
        WorldTransform::SetPosition(o, position);
        WorldTransform::SetEulerAngles(o, eulerAngles);
    });
}

SceneObject* ObjectPool::Spawn(const std::shared_ptr<Template>& prefab, SceneObject* parent, bool worldPositionStays) {
    if (!worldPositionStays) return Spawn(prefab, parent);
    return SpawnWith(prefab, [parent](SceneObject& o, const Template::Node& pose) {
        // The template's pose is first applied under the pool's root; the move that follows keeps
        // the resulting world pose under the new parent.
        PlaceLocal(o, pose, nullptr);
        WorldTransform::SetParent(o, parent ? parent : Root(), true);
    });
}

// Objects the pool does not know are destroyed instead of parked. A second despawn does nothing,
// so an instance is not listed twice.
void ObjectPool::Despawn(SceneObject* object) {
    if (!object || object->IsDestroyed()) return;
    Instance* instance = Find(object);
    if (!instance) {
        SceneObject::Destroy(object);
        return;
    }
    if (!instance->spawned) return;
    // Cleared before the hooks run, so a hook that despawns the same object returns at the check
    // above instead of recursing.
    instance->spawned = false;
    ++instance->generation;
    RunHooks(*object, &PoolHandler::OnDespawned);
    object->SetActive(false);
    object->SetParent(Root());
    State().idle[instance->prefab].push_back(object);
}

void ObjectPool::Despawn(SceneObject* object, float seconds) {
    Instance* instance = object ? Find(object) : nullptr;
    if (!instance) return Despawn(object);
    const int generation = instance->generation;
    // The generation ties the timer to this one use. Scheduled at generation 1, then despawned
    // early (2) and spawned again (3), the instance is left alone when the timer fires. The weak
    // handle covers an object destroyed meanwhile.
    Scheduler::After(seconds, true, [handle = object->Handle(), generation] {
        SceneObject* target = handle.Get();
        Instance* current = target ? Find(target) : nullptr;
        if (current && current->generation == generation) Despawn(target);
    });
}

bool ObjectPool::IsSpawned(const SceneObject* object) {
    const Instance* instance = Find(object);
    return instance && instance->spawned;
}

// Applies the same tests as TakeIdle, since the list's size would also count outdated entries.
size_t ObjectPool::IdleCount(const std::shared_ptr<Template>& prefab) {
    size_t count = 0;
    for (const SceneObject* object : State().idle[prefab.get()])
        if (const Instance* instance = Find(object); instance && instance->prefab == prefab.get() && !instance->spawned)
            ++count;
    return count;
}

// Fills up to `count` instead of adding that many: with 3 idle and a count of 5 it builds 2, with
// 7 idle none.
void ObjectPool::Prewarm(const std::shared_ptr<Template>& prefab, int count) {
    if (!prefab) return;
    for (int i = static_cast<int>(IdleCount(prefab)); i < count; ++i) Build(*prefab);
}

// Forgets the root and the instances without destroying them; an object from before is then
// unknown, and Despawn destroys it.
void ObjectPool::Reset() { State() = PoolState{}; }

}  // namespace platform
