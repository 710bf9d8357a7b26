#pragma once
#include <memory>

#include "combat/passive/PassiveBase.h"

namespace game {

// Builds passive skills from the passive tables by the class name the table stores.
class PassiveFactory {
public:
    // The passive (id, lv) of the kind its row names, with the row's and level row's values and
    // no caster; nullptr (logged) for a missing row, a missing level row or an unknown class name.
    static PassiveBasePtr BuildPassiveSkill(int id, int lv);

    // A new T with default fields; id and level play no part.
    template <typename T>
    static std::shared_ptr<T> BuildPassiveSkill(int, int) {
        return std::make_shared<T>();
    }
};

}  // namespace game
