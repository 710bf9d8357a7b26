#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/scene/Component.h"

namespace platform {

// Components in execution order, those of equal order in the order they were added. A walk
// visits the entries that were there when it began, without copying or sorting: what is added
// during a walk joins once the outermost walk ends, and an entry whose component is destroyed,
// dropped or that the walk lets go is cleared where it stands and compacted away after the walk.
class ComponentList {
public:
    void Add(const std::shared_ptr<Component>& component, int order);
    void Clear();
    size_t Size() const { return entries_.size() + added_.size(); }

    // Calls visit(component) for every live entry (active and enabled ones only when asked),
    // keeping the component alive while it runs; an entry is let go when visit returns false.
    template <typename Visit>
    void Walk(bool activeOnly, Visit visit) {
        Walking walking(*this);
        const size_t count = entries_.size();
        for (size_t i = 0; i < count; ++i) {
            Component* component = Live(i);
            if (!component || (activeOnly && !component->IsActiveAndEnabled())) continue;
            const std::shared_ptr<Component> held = entries_[i].component.lock();
            if (!visit(*held)) Drop(i);
        }
    }

private:
    struct Entry {
        int order;
        Component* raw;  // null once cleared
        std::weak_ptr<Component> component;
    };
    struct Walking {
        explicit Walking(ComponentList& list) : list(list) { ++list.walks_; }
        ~Walking() {
            if (--list.walks_ == 0) list.Settle();
        }
        Walking(const Walking&) = delete;
        Walking& operator=(const Walking&) = delete;
        ComponentList& list;
    };

    // The entry's component when it is still there, else null (and the entry is cleared).
    Component* Live(size_t index) {
        Entry& entry = entries_[index];
        if (!entry.raw) return nullptr;
        if (entry.component.expired() || entry.raw->IsDestroyed()) {
            Drop(index);
            return nullptr;
        }
        return entry.raw;
    }
    void Drop(size_t index);
    void Insert(Entry entry);
    void Settle();

    std::vector<Entry> entries_;
    std::vector<Entry> added_;  // added while walking
    int walks_ = 0;
    bool holes_ = false;
};

}  // namespace platform
