/*
 * Keeps spawned instances of templates for reuse, in one static table keyed by object address.
 * Spawn takes an idle instance of the same template or builds one, places it, activates it and
 * then tells its hooks; Despawn does the reverse and parks the object under a root that survives
 * scene changes. Records hold weak handles, so an object destroyed elsewhere is noticed and never
 * handed out.
 */
#include "battle/BattlePool.h"

#include <map>
#include <vector>

#include "platform/assets/Template.h"
#include "platform/async/Scheduler.h"
#include "platform/scene/SceneObject.h"

namespace game {
namespace {

// One pooled object: the template it came from, whether it is handed out, and how many times it
// has been.
struct PooledInstance {
    const platform::Template* source = nullptr;
    platform::Weak<platform::SceneObject> object;
    bool spawned = false;
    // Goes up with each spawn, so a delayed give-back can tell the use it was meant for from a
    // later one.
    int generation = 0;
};

struct PoolState {
    platform::Weak<platform::SceneObject> root;
    std::map<const platform::SceneObject*, PooledInstance> instances;
};

PoolState& State() {
    static PoolState state;
    return state;
}

// Created on first need, and again if the earlier root was destroyed.
platform::SceneObject* Root() {
    auto& state = State();
    if (!state.root) {
        auto* root = platform::SceneObject::Create("PoolRoot");
        root->DontDestroyOnLoad();
        state.root = root->Handle();
    }
    return state.root.Get();
}

// Only components that also implement PoolHooks are told; the others are passed over.
void Notify(platform::SceneObject& instance, bool spawned) {
    for (auto& component : instance.Components())
        if (auto* hooks = dynamic_cast<PoolHooks*>(component.get()))
            spawned ? hooks->OnSpawned() : hooks->OnDespawned();
}

// Records of destroyed objects are erased on the way, up to the first match; a search that finds
// nothing has therefore cleared them all.
PooledInstance* FindIdle(const platform::Template* source) {
    for (auto it = State().instances.begin(); it != State().instances.end();) {
        if (!it->second.object) {
            it = State().instances.erase(it);
            continue;
        }
        if (!it->second.spawned && it->second.source == source) return &it->second;
        ++it;
    }
    return nullptr;
}

// The record of a live pooled instance (an address may be reused once an object is gone).
PooledInstance* EntryOf(const platform::SceneObject* instance) {
    if (!instance) return nullptr;
    auto found = State().instances.find(instance);
    if (found == State().instances.end() || found->second.object.Get() != instance) return nullptr;
    return &found->second;
}

}  // namespace

platform::SceneObject* BattlePool::Spawn(const std::shared_ptr<const platform::Template>& source,
                                         platform::SceneObject* parent, bool keepWorldPose) {
    if (!source) return nullptr;
    PooledInstance* entry = FindIdle(source.get());
    platform::SceneObject* instance = nullptr;
    if (entry) {
        instance = entry->object.Get();
    } else {
        instance = source->Instantiate(Root());
        instance->SetActive(false);
        // The record starts at generation 0 and not spawned; the shared steps below raise it to 1
        // and mark it, as they do for a reused instance.
        entry = &State().instances[instance];
        *entry = {source.get(), instance->Handle(), false, 0};
    }
    // Read before SetParent, since changing the parent can change the world position.
    const platform::Vector3 world = instance->Position();
    instance->SetParent(parent);
    if (keepWorldPose) {
        const platform::Vector3 origin = parent ? parent->Position() : platform::Vector3{};
        // Only the parent's position is taken off, not its rotation or scale: an instance at x 5
        // under a parent at x 2 gets local x 3.
        instance->localPosition = {world.x - origin.x, world.y - origin.y, world.z - origin.z};
    } else {
        const auto& node = source->Root();
        instance->localPosition = node.position;
        instance->localEulerAngles = node.rotation;
        instance->localScale = node.scale;
    }
    entry->spawned = true;
    ++entry->generation;
    instance->SetActive(true);
    // Hooks run last, so they see the instance placed, marked as spawned and active.
    Notify(*instance, true);
    return instance;
}

void BattlePool::Despawn(platform::SceneObject* instance) {
    PooledInstance* entry = EntryOf(instance);
    // An object the pool does not know, or one already given back, is left alone, so a second call
    // does nothing.
    if (!entry || !entry->spawned) return;
    entry->spawned = false;
    // Hooks run while the instance is still active and under its old parent.
    Notify(*instance, false);
    instance->SetActive(false);
    instance->SetParent(Root());
}

// If the instance is spawned at generation 3, given back and spawned again, it is at 4 when the
// old call arrives, and the newer use is not cut short.
void BattlePool::DespawnAfter(platform::SceneObject* instance, float seconds) {
    PooledInstance* entry = EntryOf(instance);
    if (!entry) return;
    const int generation = entry->generation;
    platform::Scheduler::After(seconds, true, [handle = instance->Handle(), generation] {
        PooledInstance* again = EntryOf(handle.Get());
        if (again && again->generation == generation) Despawn(handle.Get());
    });
}

bool BattlePool::IsSpawned(const platform::SceneObject* instance) {
    const PooledInstance* entry = EntryOf(instance);
    return entry && entry->spawned;
}

size_t BattlePool::IdleCount() {
    size_t count = 0;
    for (auto& [object, entry] : State().instances) count += entry.object && !entry.spawned;
    return count;
}

void BattlePool::Reset() { State() = {}; }

}  // namespace game
