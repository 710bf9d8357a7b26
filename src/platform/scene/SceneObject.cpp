/*
 * Holds the scene tree and the life of its components. Creating, moving or switching an object
 * updates cached active flags down its subtree, and hooks then read those flags instead of
 * climbing the parents. Attached components join the shared scene lists that the main loop walks.
 * Destruction is either immediate, or queued as weak pointers until the main loop applies the
 * queue late in the frame. Changes to the tree raise one counter, by which readers can tell
 * whether a cached result still holds.
 */
#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/core/ServiceRegistry.h"
#include "platform/scene/SceneState.h"

namespace platform {

namespace {
// Never reset, so that a count kept from an earlier world cannot match a later one.
std::uint64_t treeChanges = 0;
void NoteTreeChange() { ++treeChanges; }
}  // namespace

namespace detail {
namespace {
// Destroys every scene object when the world goes, first (ServiceRegistry::Stage::Scene), so
// their OnDestroy finds everything else it may use still there.
struct SceneCloser {
    SceneCloser() = default;
    SceneCloser(const SceneCloser&) = delete;
    SceneCloser& operator=(const SceneCloser&) = delete;
    ~SceneCloser() {
        // Find, unlike Scene(), makes no new state while the world is being dropped.
        auto* scene = ServiceRegistry::Find<SceneState>();
        if (!scene) return;
        // Walks a copy, because DestroyImmediate detaches each root and so erases it from roots
        // during the loop.
        for (auto& root : std::vector(scene->roots)) SceneObject::DestroyImmediate(root.get());
        scene->roots.clear();
        for (auto* list : {&scene->components, &scene->starting, &scene->updating, &scene->lateUpdating})
            list->Clear();
        scene->pendingObjectDestroys.clear();
        scene->pendingComponentDestroys.clear();
    }
};
}  // namespace

SceneState& Scene() {
    return ServiceRegistry::FindOrMake<SceneState>(
        [] {
            // Made together with the state, so a world that has a scene also has the closer that
            // empties it.
            ServiceRegistry::FindOrMake<SceneCloser>(ServiceRegistry::Stage::Scene);
            return std::make_shared<SceneState>();
        },
        ServiceRegistry::Stage::World);
}

// Runs OnDisable only if the component was active, then OnDestroy, and marks it destroyed after
// both. RefreshActive comes last because it reads destroyed_: it clears the cached active flag and
// wakes a sleeping component. A second call returns at once. The owner's components_ still holds
// the component afterwards; callers erase it.
void DestroyComponentNow(Component& component) {
    if (component.IsDestroyed()) return;
    bool wasActive = component.IsActiveAndEnabled();
    if (wasActive) component.OnDisable();
    component.OnDestroy();
    component.destroyed_ = true;
    NoteTreeChange();
    component.RefreshActive();
}

void WakeComponent(Component& component) {
    component.asleep_ = false;
    if (auto* scene = ServiceRegistry::Find<SceneState>())
        for (auto* list : {&scene->starting, &scene->updating, &scene->lateUpdating}) list->Wake(component);
}

void ApplyPendingDestroys() {
    auto& scene = Scene();
    // The queue is moved out first, since an OnDestroy may queue more. A component queued during
    // this loop waits for the next call.
    auto components = std::move(scene.pendingComponentDestroys);
    scene.pendingComponentDestroys.clear();
    for (auto& weak : components)
        if (auto c = weak.lock()) {
            DestroyComponentNow(*c);
            if (auto* owner = c->gameObject()) {
                owner->components_.erase(std::remove(owner->components_.begin(), owner->components_.end(), c),
                                         owner->components_.end());
                NoteTreeChange();
            }
        }
    // Taken only after the components are done, so an object queued by a component's OnDestroy
    // above still goes in this same pass. One queued during the loop below waits for the next. An
    // object queued twice, or already destroyed along with its parent, is skipped.
    auto objects = std::move(scene.pendingObjectDestroys);
    scene.pendingObjectDestroys.clear();
    for (auto& weak : objects)
        if (auto o = weak.lock(); o && !o->IsDestroyed()) SceneObject::DestroyImmediate(o.get());
}
}  // namespace detail

namespace {
struct LayerNames {
    std::map<std::string, int, std::less<>> table{{"Default", 0}, {"UI", 5}, {"Hidden", 31}};
};
std::map<std::string, int, std::less<>>& LayerTable() { return ServiceRegistry::FindOrMake<LayerNames>().table; }
}  // namespace

int Layers::NameToLayer(std::string_view name) {
    auto it = LayerTable().find(name);
    return it == LayerTable().end() ? -1 : it->second;
}
// Registering a known name overwrites its number.
void Layers::Register(std::string_view name, int layer) { LayerTable()[std::string(name)] = layer; }

void Component::Configure(const nlohmann::json&) {}
// By default the other component is ignored and only the settings count.
void Component::ConfigureLike(const Component&, const nlohmann::json& settings) { Configure(settings); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // Under an inactive object only the flag changes and no hook runs. OnEnable then comes from
    // NotifyActive, once the object turns active.
    bool objectActive = owner_ && owner_->ActiveInHierarchy();
    enabled_ = enabled;
    NoteTreeChange();
    // Refreshed before the hook, so that OnEnable or OnDisable already sees the new active state.
    RefreshActive();
    if (!objectActive || destroyed_) return;
    if (enabled)
        OnEnable();
    else
        OnDisable();
}

// Recomputes the cached flag from the component's own flag, its destruction and its owner's chain.
// Must be called after any of these changes. A sleeping component is woken when it is active
// again, and also when it is destroyed.
void Component::RefreshActive() {
    const bool active = enabled_ && !destroyed_ && owner_ && owner_->ActiveInHierarchy();
    if (active != activeAndEnabled_) NoteTreeChange();
    activeAndEnabled_ = active;
    if (asleep_ && (activeAndEnabled_ || destroyed_)) detail::WakeComponent(*this);
}

void SceneObject::RefreshComponents() {
    for (auto& component : components_) component->RefreshActive();
}

// An object whose chain flag stays leaves its subtree's as they are.
void SceneObject::RefreshChain() {
    // Needs the parent's flag to be up to date, which is why the walk goes from parent to child.
    // Under an inactive parent, switching the object's own flag leaves chain false, and the walk
    // ends here.
    const bool chain = activeSelf_ && (!parent_ || parent_->chainActive_);
    if (chain == chainActive_) return;
    chainActive_ = chain;
    RefreshComponents();
    for (auto& child : children_) child->RefreshChain();
}

SceneObject::SceneObject(std::string name) : name_(std::move(name)), instanceId_(detail::Scene().nextInstanceId++) {}

SceneObject::~SceneObject() = default;

std::uint64_t SceneObject::TreeChanges() { return treeChanges; }

void SceneObject::SetName(std::string name) {
    name_ = std::move(name);
    NoteTreeChange();
}

SceneObject* SceneObject::Create(std::string name, SceneObject* parent) {
    std::shared_ptr<SceneObject> object(new SceneObject(std::move(name)));
    if (parent) {
        object->parent_ = parent;
        // The layer is copied once; a later SetLayer on the parent does not reach the child.
        object->layer_ = parent->layer_;
        parent->children_.push_back(object);
    } else {
        detail::Scene().roots.push_back(object);
    }
    // chainActive_ starts as true, so this turns it off for a child made under an inactive parent.
    object->RefreshChain();
    NoteTreeChange();
    return object.get();
}

std::vector<SceneObject*> SceneObject::Roots() {
    std::vector<SceneObject*> out;
    for (auto& r : detail::Scene().roots) out.push_back(r.get());
    return out;
}

namespace {
// The first active object named `name` in the subtree, in walk order; a search runs no code of
// the scene's, so the tree stays as it is while it runs.
SceneObject* FindActive(const std::shared_ptr<SceneObject>& object, std::string_view name) {
    // An inactive object hides its whole subtree from the search.
    if (!object->ActiveSelf()) return nullptr;
    if (object->Name() == name) return object.get();
    for (auto& child : object->Children())
        if (SceneObject* found = FindActive(child, name)) return found;
    return nullptr;
}
}  // namespace

SceneObject* SceneObject::FindByName(std::string_view name) {
    for (auto& root : detail::Scene().roots)
        if (SceneObject* found = FindActive(root, name)) return found;
    return nullptr;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    bool parentActive = !parent_ || parent_->ActiveInHierarchy();
    activeSelf_ = active;
    NoteTreeChange();
    // The whole subtree gets its new flags before any hook runs, so hooks see a consistent state.
    // If the parent is inactive, nothing effectively changed and no hook is called.
    RefreshChain();
    if (parentActive) NotifyActive(active);
}

void SceneObject::NotifyActive(bool active) {
    // Hooks may add or remove components and children, so copies are walked, which also keep the
    // entries alive. A component added by a hook is not in the copy; Attach handles its OnEnable.
    for (auto& c : std::vector(components_))
        if (c->enabled_ && !c->destroyed_) active ? c->OnEnable() : c->OnDisable();
    for (auto& child : std::vector(children_))
        if (child->activeSelf_) child->NotifyActive(active);
}

void SceneObject::SetParent(SceneObject* parent) {
    // Keeps the object alive between Detach, which erases the old owner's pointer, and the push
    // into the new list.
    auto self = shared_from_this();
    Detach();
    parent_ = parent;
    RefreshChain();
    if (parent)
        parent->children_.push_back(self);
    else
        detail::Scene().roots.push_back(self);
    NoteTreeChange();
}

std::vector<std::shared_ptr<SceneObject>>& SceneObject::Siblings() const {
    return parent_ ? parent_->children_ : detail::Scene().roots;
}

int SceneObject::GetSiblingIndex() const {
    const auto& siblings = Siblings();
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return -1;
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    const int current = GetSiblingIndex();
    if (current < 0) return;
    auto self = siblings[static_cast<size_t>(current)];
    siblings.erase(siblings.begin() + current);
    // The index counts in the list without the object. With A, B, C, D, moving A to 2 leaves B, C,
    // D and gives B, C, A, D. Negative values become 0, and values past the end become the end.
    const size_t at = std::min(static_cast<size_t>(std::max(index, 0)), siblings.size());
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(at), std::move(self));
    NoteTreeChange();
}

void SceneObject::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size())); }

void SceneObject::Detach() {
    // Must be fetched before parent_ is cleared, or it would name the roots instead of the
    // parent's children. Afterwards the object is in neither list, so the caller must hold it or
    // place it again.
    auto& siblings = Siblings();
    auto self = shared_from_this();
    if (const auto at = std::find(siblings.begin(), siblings.end(), self); at != siblings.end()) siblings.erase(at);
    parent_ = nullptr;
    NoteTreeChange();
    RefreshChain();
}

// For "a/b" the first round looks for "a" and leaves "b", the second finds "b" and leaves nothing.
// An empty path gives this object. Inactive children match too. Among children of the same name
// only the first is followed, even if the rest of the path exists under another.
SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* current = this;
    while (current && !path.empty()) {
        auto slash = path.find('/');
        auto name = path.substr(0, slash);
        const SceneObject* next = nullptr;
        for (auto& child : current->children_)
            if (child->name_ == name) {
                next = child.get();
                break;
            }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<SceneObject*>(current);
}

// Rotation is not applied. A local x of 1 under a parent at x 10 with scale 2 gives 1 * 2 + 10 =
// 12.
Vector3 SceneObject::Position() const {
    Vector3 p = localPosition;
    for (const SceneObject* o = parent_; o; o = o->parent_) {
        p = {p.x * o->localScale.x + o->localPosition.x, p.y * o->localScale.y + o->localPosition.y,
             p.z * o->localScale.z + o->localPosition.z};
    }
    return p;
}

void SceneObject::DontDestroyOnLoad() {
    // The mark goes on the root, because a scene load checks only roots and destroys or keeps
    // their trees whole.
    SceneObject* root = this;
    while (root->parent_) root = root->parent_;
    root->keep_ = true;
}

Component* SceneObject::AddComponent(std::shared_ptr<Component> component) {
    Component* raw = component.get();
    Attach(std::move(component));
    return raw;
}

// The owner, active flag and lists are set before Awake, so Awake can already use them. Awake runs
// even on an inactive object. The active state is read again after it, so a component that
// disables itself in Awake gets no OnEnable. Start is left to the main loop.
void SceneObject::Attach(std::shared_ptr<Component> component) {
    component->owner_ = this;
    component->RefreshActive();
    components_.push_back(component);
    NoteTreeChange();
    const int order = component->ExecutionOrder();
    auto& scene = detail::Scene();
    scene.components.Add(component, order);
    scene.starting.Add(component, order);
    if (component->updates_) scene.updating.Add(component, order);
    if (component->lateUpdates_) scene.lateUpdating.Add(component, order);
    component->Awake();
    if (component->IsActiveAndEnabled()) component->OnEnable();
}

void SceneObject::Walk(bool includeInactive, const std::function<void(const SceneObject&)>& visit) const {
    if (!includeInactive && !activeSelf_) return;
    visit(*this);
    // A reading walk (the visit sees each object as const), so the child lists are walked in place.
    for (const auto& child : children_) child->Walk(includeInactive, visit);
}

void SceneObject::Destroy(SceneObject* object) {
    // A weak pointer, so the queue does not prolong the object's life.
    if (object) detail::Scene().pendingObjectDestroys.push_back(object->weak_from_this());
}

void SceneObject::Destroy(Component* component) {
    if (component) detail::Scene().pendingComponentDestroys.push_back(component->weak_from_this());
}

void SceneObject::DestroyImmediate(Component* component) {
    if (!component || component->IsDestroyed()) return;
    // Erasing from components_ may drop the last owner, so this holds the component until the end.
    auto keepAlive = component->shared_from_this();
    detail::DestroyComponentNow(*component);
    if (SceneObject* owner = component->gameObject())
        std::erase_if(owner->components_, [component](const auto& c) { return c.get() == component; });
    NoteTreeChange();
}

void SceneObject::DestroyTree() {
    for (size_t i = children_.size(); i-- > 0;) {
        // A child's hooks may shrink the list, so the index is checked again before use.
        if (i < children_.size()) children_[i]->DestroyTree();
    }
    for (auto& c : std::vector(components_)) detail::DestroyComponentNow(*c);
    destroyed_ = true;
    NoteTreeChange();
    // A component that a hook attached during the loop is not in the copy; this refresh turns it
    // inactive.
    RefreshComponents();
}

void SceneObject::DestroyImmediate(SceneObject* object) {
    if (!object || object->destroyed_) return;
    auto keepAlive = object->shared_from_this();
    object->DestroyTree();
    // Detached only after the hooks, so that they can still reach the parent. Descendants stay
    // linked to the object and are released with it.
    object->Detach();
}

}  // namespace platform
