#include "platform/scene/ComponentList.h"

#include <algorithm>
#include <optional>
#include <tuple>

namespace platform {

void ComponentList::Add(const std::shared_ptr<Component>& component, int order) {
    Entry entry{order, nextSequence_++, component.get(), component};
    if (walking_)
        added_.push_back(std::move(entry));
    else
        Insert(std::move(entry));
}

namespace {
template <typename Entry>
bool Before(const Entry& a, const Entry& b) {
    return std::tie(a.order, a.sequence) < std::tie(b.order, b.sequence);
}
}  // namespace

// An entry goes after every entry before it in order and sequence (holes keep theirs); walks under
// way at or past its place move on by one, so each still stands on the entry it visits.
void ComponentList::Insert(Entry entry) {
    auto at = entries_.end();
    if (!entries_.empty() && Before(entry, entries_.back()))
        at = std::upper_bound(entries_.begin(), entries_.end(), entry, Before<Entry>);
    const auto index = static_cast<size_t>(at - entries_.begin());
    entries_.insert(at, std::move(entry));
    for (Walking* walk = walking_; walk; walk = walk->outer)
        if (walk->index >= index) ++walk->index;
}

// Emptied during a walk, the entries are cleared in place and the walk goes over holes.
void ComponentList::Clear() {
    added_.clear();
    asleep_.clear();
    if (!walking_) {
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

void ComponentList::SetAside(size_t index) {
    Entry& entry = entries_[index];
    entry.raw->asleep_ = true;
    asleep_.push_back(std::move(entry));
    Drop(index);
}

// The search drops the entries of components gone meanwhile, whose address a new one may reuse; a
// destroyed component only leaves.
void ComponentList::Wake(const Component& component) {
    std::optional<Entry> woken;
    std::erase_if(asleep_, [&](Entry& e) {
        if (e.component.expired()) return true;
        if (e.raw != &component) return false;
        woken = std::move(e);
        return true;
    });
    if (woken && !component.IsDestroyed()) Insert(std::move(*woken));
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
