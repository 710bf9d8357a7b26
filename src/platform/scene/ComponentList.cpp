#include "platform/scene/ComponentList.h"

#include <algorithm>


namespace platform {

void ComponentList::Add(const std::shared_ptr<Component>& component, int order) {
    Entry entry{order, component.get(), component};
    if (walks_)
        added_.push_back(std::move(entry));
    else
        Insert(std::move(entry));
}

void ComponentList::Insert(Entry entry) {
    if (entries_.empty() || entries_.back().order <= entry.order) {
        entries_.push_back(std::move(entry));
        return;
    }
    auto at = std::upper_bound(entries_.begin(), entries_.end(), entry.order,
                               [](int order, const Entry& e) { return order < e.order; });
    entries_.insert(at, std::move(entry));
}

// Emptied during a walk, the entries are cleared in place and the walk goes over holes.
void ComponentList::Clear() {
    added_.clear();
    if (!walks_) {
        entries_.clear();
        holes_ = false;
        return;
    }
    for (size_t i = 0; i < entries_.size(); ++i) Drop(i);
}

void ComponentList::Drop(size_t index) {
    entries_[index].raw = nullptr;
    entries_[index].component.reset();
    holes_ = true;
}

void ComponentList::Settle() {
    if (holes_) {
        std::erase_if(entries_, [](const Entry& e) { return !e.raw; });
        holes_ = false;
    }
    if (added_.empty()) return;
    std::vector<Entry> added = std::move(added_);
    added_.clear();
    for (auto& entry : added) Insert(std::move(entry));
}

}  // namespace platform
