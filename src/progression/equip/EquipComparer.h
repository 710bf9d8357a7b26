#pragma once
#include <algorithm>
#include <vector>

#include "progression/equip/EquipVo.h"
#include "progression/equip/PropVo.h"

namespace game {

// Tidy order of two items whose slots both lie in [orderStart, orderEnd): higher colour first,
// then higher passive level, then lower slot type. Items outside the range compare equal.
class EquipComparer {
public:
    EquipComparer(int orderStart, int orderEnd) : orderStart_(orderStart), orderEnd_(orderEnd) {}
    // Negative when `a` comes first, positive when `b` does, 0 when equal.
    int Compare(const EquipVo& a, const EquipVo& b) const;

private:
    int orderStart_;
    int orderEnd_;
};

// Tidy order of two stacks in the range: lower prop type first, then higher colour, then higher
// level.
class PropComparer {
public:
    PropComparer(int orderStart, int orderEnd) : orderStart_(orderStart), orderEnd_(orderEnd) {}
    int Compare(const PropVo& a, const PropVo& b) const;

private:
    int orderStart_;
    int orderEnd_;
};

// Puts the items whose slot lies in [orderStart, orderEnd) in comparer order and renumbers them
// orderStart, orderStart + 1, ...; items outside keep their slots. Returns the number renumbered.
template <typename Item, typename Comparer>
int SortBySlots(std::vector<std::shared_ptr<Item>>& items, int orderStart, int orderEnd) {
    std::vector<std::shared_ptr<Item>> inRange;
    for (const auto& item : items)
        if (item->order >= orderStart && item->order < orderEnd) inRange.push_back(item);
    const Comparer comparer(orderStart, orderEnd);
    std::stable_sort(inRange.begin(), inRange.end(),
                     [&](const auto& a, const auto& b) { return comparer.Compare(*a, *b) < 0; });
    int order = orderStart;
    for (const auto& item : inRange) item->order = order++;
    return static_cast<int>(inRange.size());
}

}  // namespace game
