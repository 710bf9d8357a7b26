#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <type_traits>
#include <utility>

#include "platform/scene/ComponentKind.h"

namespace platform {

class SceneObject;
class Component;
namespace detail {
void DestroyComponentNow(Component& component);
void ApplyPendingDestroys();
void WakeComponent(Component& component);
}  // namespace detail

// Behaviour attached to a scene object. The main loop calls the hooks: Awake when added,
// OnEnable/OnDisable as the object becomes active or inactive in the hierarchy, Start before the
// first Update, Update and LateUpdate once per frame while active, the application hooks, and
// OnDestroy when the object or the component goes.
class Component : public std::enable_shared_from_this<Component> {
public:
    virtual ~Component() = default;

    SceneObject* gameObject() const { return owner_; }
    bool IsDestroyed() const { return destroyed_; }
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return activeAndEnabled_; }

    // Settings from a template description; the default ignores them.
    virtual void Configure(const nlohmann::json& settings);
    // The same settings for a copy of `prototype`, a component of the same kind that the template
    // configured with them already: a kind whose settings are costly to read may take what the
    // prototype made of them. The default reads them again.
    virtual void ConfigureLike(const Component& prototype, const nlohmann::json& settings);
    // Lower runs earlier in each frame phase.
    virtual int ExecutionOrder() const { return 0; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // A component whose kind has no Update (or LateUpdate) leaves the main loop's list of it after
    // the first call.
    virtual void Update() { updates_ = false; }
    virtual void LateUpdate() { lateUpdates_ = false; }
    virtual void OnDisable() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnDestroy() {}

    // This component as a T (a class it derives from, or an interface it also has), or null. What
    // its class is, is kept from the first question on, so asking again searches no class tree.
    template <typename T>
    T* As() {
        return const_cast<T*>(std::as_const(*this).template As<T>());
    }
    template <typename T>
    const T* As() const {
        using Plain = std::remove_const_t<T>;
        if constexpr (std::is_base_of_v<Plain, Component>) {
            return this;
        } else {
            if (!Is<Plain>()) return nullptr;
            if constexpr (requires(const Component* c) { static_cast<const Plain*>(c); })
                return static_cast<const Plain*>(this);
            else
                return dynamic_cast<const Plain*>(this);
        }
    }

    // Called where a component of kind T is made: a kind that leaves Update or LateUpdate to this
    // class stays out of the main loop's list of that phase from the start, and the component
    // shares the answers of its class to what it is.
    template <typename T>
    void NoteKind() {
        updates_ = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
        lateUpdates_ = !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
        static ComponentKind kind;
        kind_ = &kind;
    }

private:
    template <typename T>
    bool Is() const {
        const int question = ComponentKind::Question<T>();
        const int answer = kind_ ? kind_->Answer(question) : -1;
        if (answer >= 0) return answer == 1;
        const bool is = dynamic_cast<const T*>(this) != nullptr;
        return kind_ ? kind_->Learn(question, is) : is;
    }

    friend class SceneObject;
    friend class MainLoop;
    friend class ComponentList;
    friend void detail::DestroyComponentNow(Component& component);
    friend void detail::WakeComponent(Component& component);
    // Sets activeAndEnabled_ anew; called wherever what it sums up changes.
    void RefreshActive();
    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool started_ = false;
    bool destroyed_ = false;
    bool updates_ = true;
    bool lateUpdates_ = true;
    // Enabled, not destroyed, and on an object active in the hierarchy: kept up to date so that the
    // main loop's walks skip inactive components for the price of one read.
    bool activeAndEnabled_ = false;
    // Set aside by a list of the main loop while inactive, to be taken back when active or destroyed.
    bool asleep_ = false;
    // The answers of the component's class, shared by every component of it; none for a component
    // made elsewhere than AddComponent or the kind table, which is searched at each question.
    ComponentKind* kind_ = nullptr;
};

// A handle that reads as empty once its object is destroyed.
template <typename T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(const std::shared_ptr<T>& object) : object_(object) {}
    explicit Weak(T* object) {
        if (object) object_ = std::static_pointer_cast<T>(object->shared_from_this());
    }

    T* Get() const { return Lock().get(); }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    std::shared_ptr<T> Lock() const {
        auto locked = object_.lock();
        return locked && !locked->IsDestroyed() ? locked : nullptr;
    }

private:
    std::weak_ptr<T> object_;
};

}  // namespace platform
