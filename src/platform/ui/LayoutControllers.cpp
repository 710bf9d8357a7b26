#include "platform/ui/LayoutControllers.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "platform/core/ServiceRegistry.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TreeMark.h"

namespace platform {
namespace {
struct Entry {
    Component* controller;
    LayoutControllers::Kind kind;
};

// The controllers of the world, dropped with it. A controller that outlives the world (one kept
// by a template of the parse cache) finds no list to leave. The last scene order worked out is
// kept until the tree or the list changes.
struct Listed {
    std::vector<Entry> entries;
    std::vector<Component*> ordered;
    TreeMark ordering;
};

Listed& TheList() { return WorldState<Listed>(); }

// Where a scene walk meets the controller, as a key that sorts in walk order: the root's place among
// the scene's roots, the kind, one more than the sibling index of each object down from the root,
// then 0 (an object comes before its children) and the component's place on its object. Empty
// when a walk of the active scene would not meet it.
std::vector<size_t> WalkKey(const Entry& entry, const std::unordered_map<const SceneObject*, size_t>& roots) {
    const Component& controller = *entry.controller;
    const SceneObject* object = controller.gameObject();
    if (!object || controller.IsDestroyed() || !controller.enabled()) return {};
    const auto& components = object->Components();
    const auto at = std::find_if(components.begin(), components.end(),
                                 [&](const auto& c) { return c.get() == &controller; });
    std::vector<size_t> key{static_cast<size_t>(at - components.begin()), 0};
    for (; object->Parent(); object = object->Parent()) {
        if (!object->ActiveSelf()) return {};
        key.push_back(static_cast<size_t>(object->GetSiblingIndex()) + 1);
    }
    const auto root = roots.find(object);
    if (!object->ActiveSelf() || root == roots.end()) return {};
    key.push_back(static_cast<size_t>(entry.kind));
    key.push_back(root->second);
    std::reverse(key.begin(), key.end());
    return key;
}
}  // namespace

void LayoutControllers::Add(Component& controller, Kind kind) {
    Listed& listed = TheList();
    listed.entries.push_back({&controller, kind});
    listed.ordering.Drop();
}

void LayoutControllers::Remove(Component& controller) {
    Listed* listed = ServiceRegistry::Find<Listed>();
    if (!listed) return;
    auto& entries = listed->entries;
    entries.erase(std::remove_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.controller == &controller; }),
                  entries.end());
    listed->ordering.Drop();
}

std::vector<Component*> LayoutControllers::InSceneOrder() {
    Listed& listed = TheList();
    if (listed.ordering.Holds()) return listed.ordered;
    std::unordered_map<const SceneObject*, size_t> roots;
    for (SceneObject* root : SceneObject::Roots()) roots.emplace(root, roots.size());
    std::vector<std::pair<std::vector<size_t>, Component*>> met;
    for (const Entry& entry : listed.entries)
        if (auto key = WalkKey(entry, roots); !key.empty()) met.emplace_back(std::move(key), entry.controller);
    std::sort(met.begin(), met.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    listed.ordered.clear();
    for (auto& [key, controller] : met) listed.ordered.push_back(controller);
    listed.ordering.Mark();
    return listed.ordered;
}

}  // namespace platform
