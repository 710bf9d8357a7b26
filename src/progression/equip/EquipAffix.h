#pragma once
#include <array>
#include <vector>

#include "config/enums/GameEnums.h"
#include "config/tables/EquipRows.h"
#include "config/tables/RowBase.h"

namespace platform {
class RandomGenerator;
}

namespace game {

// The affix pools of equipment: pools 0 to 2 hold one flat attribute each, pool 3 the common
// attributes, pool 4 the damage bonuses, pool 5 the critical pair. The main affix of an item is
// drawn from the pool of its slot type.
class EquipAffix {
public:
    static constexpr int CommonAffixIndex = 3;
    static constexpr int PoolCount = 6;

    // The one instance, built on first use.
    static const EquipAffix& AffixBuilder();

    // Main-affix pool by EquipType Helmet..Assistant.
    static constexpr std::array<int, 8> EquipTypeAffixIndexs{2, 4, 5, 3, 0, 5, 1, 4};

    // A new list of all pools in order (19 attributes).
    std::vector<AttrType> GetAllAffixes() const;
    // Above the common pool: the common pool followed by that pool; otherwise the pool alone.
    std::vector<AttrType> GetAffixes(int index) const;
    std::vector<AttrType> GetAffixes(const Equip& row) const;
    // A uniform pick from GetAffixes.
    AttrType RandomMainAffix(int index, platform::RandomGenerator& rolls) const;
    AttrType RandomMainAffix(const Equip& row, platform::RandomGenerator& rolls) const;

    // The pool index of a row's slot type.
    static int PoolOf(const Equip& row);

private:
    EquipAffix();
    std::array<std::vector<AttrType>, PoolCount> pools_;
};

}  // namespace game
