#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/scene/Component.h"

namespace platform {

// Components in execution order, those of equal order in the order they were added. A walk
// visits the entries that were there when it began, without copying or sorting: what is added
// during a walk joins once the outermost walk ends, and an entry whose component is destroyed,
// dropped or that the walk lets go is cleared where it stands and compacted away after the walk.
// A walk of active components only sets aside each inactive one it meets, so later walks pass over
// nothing that has nothing to do; Wake puts it back in its place when it is active again (or
// destroyed, to be dropped by the next walk), and a walk under way meets it if its place is ahead.
class ComponentList {
public:
    void Add(const std::shared_ptr<Component>& component, int order);
    void Clear();
    size_t Size() const { return entries_.size() + added_.size() + asleep_.size(); }

    // Calls visit(component) for every live entry (active and enabled ones only when asked),
    // keeping the component alive while it runs; an entry is let go when visit returns false.
    template <typename Visit>
    void Walk(bool activeOnly, Visit visit) {
        Walking walking(*this);
        for (size_t& i = walking.index; i < entries_.size(); ++i) {
            Component* component = Live(i);
            if (!component) continue;
            if (activeOnly && !component->IsActiveAndEnabled()) {
                SetAside(i);
                continue;
            }
            const std::shared_ptr<Component> held = entries_[i].component.lock();
            if (!visit(*held)) Drop(i);
        }
    }

    // Puts the component back in its place if this list set it aside.
    void Wake(const Component& component);

private:
    struct Entry {
        int order;
        uint64_t sequence;  // the order added, among entries of equal order
        Component* raw;     // null once cleared
        std::weak_ptr<Component> component;
    };
    // The walks under way, the innermost first, each at the entry it visits.
    struct Walking {
        explicit Walking(ComponentList& list) : list(list), outer(list.walking_) { list.walking_ = this; }
        ~Walking() {
            list.walking_ = outer;
            if (!outer) list.Settle();
        }
        Walking(const Walking&) = delete;
        Walking& operator=(const Walking&) = delete;
        ComponentList& list;
        Walking* outer;
        size_t index = 0;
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
    void SetAside(size_t index);
    void Insert(Entry entry);
    void Settle();

    std::vector<Entry> entries_;
    std::vector<Entry> added_;   // added while walking
    std::vector<Entry> asleep_;  // set aside while inactive
    uint64_t nextSequence_ = 0;
    Walking* walking_ = nullptr;
    bool holes_ = false;
};

}  // namespace platform
