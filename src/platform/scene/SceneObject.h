#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Vector.h"
#include "platform/scene/Component.h"

namespace platform {

// Named render layers; "Default" 0, "UI" 5 and "Hidden" 31 are always there.
class Layers {
public:
    static int NameToLayer(std::string_view name);  // -1 for an unknown name
    static void Register(std::string_view name, int layer);
};

// An object of the scene tree: name, active flag, ordered children, transform, layer and
// components. The scene owns root objects, parents own their children; everyone else keeps a
// Weak handle or a pointer that it does not outlive.
class SceneObject : public std::enable_shared_from_this<SceneObject> {
public:
    static SceneObject* Create(std::string name, SceneObject* parent = nullptr);
    // The first active object with that name, searched over every root and its subtree.
    static SceneObject* FindByName(std::string_view name);
    static void Destroy(SceneObject* object);           // at the end of the frame
    static void DestroyImmediate(SceneObject* object);  // now; children last first
    static void Destroy(Component* component);
    static void DestroyImmediate(Component* component);  // now: disabled, destroyed, removed
    static std::vector<SceneObject*> Roots();
    // A count that grows whenever the tree changes shape or order, an object is renamed or turns
    // active or inactive by its own flag, or a component comes, goes or turns on or off: what a
    // reader worked out from the tree alone holds while the count stays.
    static std::uint64_t TreeChanges();

    ~SceneObject();

    const std::string& Name() const { return name_; }
    void SetName(std::string name);
    int InstanceId() const { return instanceId_; }
    bool IsDestroyed() const { return destroyed_; }
    Weak<SceneObject> Handle() { return Weak<SceneObject>(shared_from_this()); }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return chainActive_ && !destroyed_; }
    void SetActive(bool active);

    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    SceneObject* Parent() const { return parent_; }
    void SetParent(SceneObject* parent);
    const std::vector<std::shared_ptr<SceneObject>>& Children() const { return children_; }
    size_t ChildCount() const { return children_.size(); }
    SceneObject* Child(size_t index) const { return children_.at(index).get(); }
    // Place among the siblings (the roots, for a root): later siblings are drawn later, over the
    // earlier ones. An index past the end moves the object to the end.
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // Child by a "/"-separated path of names; names may hold blanks and parentheses.
    SceneObject* Find(std::string_view path) const;

    Vector3 localPosition;
    Vector3 localEulerAngles;
    Vector3 localScale{1, 1, 1};
    Vector3 Position() const;  // translation through the parents, scaled by each parent

    void DontDestroyOnLoad();
    bool KeptAcrossLoads() const { return keep_; }

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        component->template NoteKind<T>();
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    Component* AddComponent(std::shared_ptr<Component> component);

    template <typename T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* typed = c->template As<T>(); typed && !c->IsDestroyed()) return typed;
        return nullptr;
    }
    template <typename T>
    T* GetOrAddComponent() {
        if (T* found = GetComponent<T>()) return found;
        return AddComponent<T>();
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        Walk(includeInactive, [&out](const SceneObject& o) {
            for (auto& c : o.components_)
                if (auto* typed = c->template As<T>(); typed && !c->IsDestroyed()) out.push_back(typed);
        });
        return out;
    }
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        auto all = GetComponentsInChildren<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }
    const std::vector<std::shared_ptr<Component>>& Components() const { return components_; }

    // Walks this object and its subtree in order; inactive subtrees only when asked.
    void Walk(bool includeInactive, const std::function<void(const SceneObject&)>& visit) const;

private:
    friend class SceneManager;
    friend class MainLoop;
    friend void detail::ApplyPendingDestroys();
    explicit SceneObject(std::string name);
    void Attach(std::shared_ptr<Component> component);
    void Detach();
    std::vector<std::shared_ptr<SceneObject>>& Siblings() const;
    void NotifyActive(bool active);
    void DestroyTree();
    // Sets chainActive_ anew after this object's own flag or parent changed, and that of its
    // subtree and their components where it changed.
    void RefreshChain();
    void RefreshComponents();

    std::string name_;
    int instanceId_;
    bool activeSelf_ = true;
    bool destroyed_ = false;
    bool keep_ = false;
    // This object and every ancestor active by their own flags.
    bool chainActive_ = true;
    int layer_ = 0;
    SceneObject* parent_ = nullptr;
    std::vector<std::shared_ptr<SceneObject>> children_;
    std::vector<std::shared_ptr<Component>> components_;
};

}  // namespace platform
