/*
 * Holds the attribute pools in one shared constant object and answers which affixes an item may
 * roll. A row's slot type maps through PoolOf to a pool index, GetAffixes turns that index into a
 * candidate list, and RandomMainAffix draws one entry with the caller's generator, whose state
 * therefore decides the result.
 */
#include "progression/equip/EquipAffix.h"

#include <stdexcept>

#include "platform/core/Random.h"

namespace game {

// A pool's position is the index that EquipTypeAffixIndexs and CommonAffixIndex refer to, so
// reordering the pools changes what each slot can roll.
EquipAffix::EquipAffix()
    : pools_{{
          {AttrType::HP},
          {AttrType::Attack},
          {AttrType::Defense},
          {AttrType::HpPercent, AttrType::AttackPercent, AttrType::DefensePercent, AttrType::ElementalMastery,
           AttrType::Counter, AttrType::Dodge, AttrType::Suck},
          {AttrType::PhysicalBonus, AttrType::WaterBonus, AttrType::FireBonus, AttrType::IceBonus,
           AttrType::ThunderBonus, AttrType::GrassBonus, AttrType::WindBonus},
          {AttrType::CriticalRate, AttrType::CriticalDamageRate},
      }} {}

const EquipAffix& EquipAffix::AffixBuilder() {
    static const EquipAffix builder;
    return builder;
}

std::vector<AttrType> EquipAffix::GetAllAffixes() const {
    std::vector<AttrType> all;
    for (const auto& pool : pools_) all.insert(all.end(), pool.begin(), pool.end());
    return all;
}

std::vector<AttrType> EquipAffix::GetAffixes(int index) const {
    if (index < 0 || index >= PoolCount)
        throw std::out_of_range("EquipAffix: no pool " + std::to_string(index));
    // Pool 4 gives 7 common plus 7 bonus attributes, 14 candidates in all; pool 0 gives HP alone.
    if (index <= CommonAffixIndex) return pools_[index];
    std::vector<AttrType> affixes = pools_[CommonAffixIndex];
    affixes.insert(affixes.end(), pools_[index].begin(), pools_[index].end());
    return affixes;
}

std::vector<AttrType> EquipAffix::GetAffixes(const Equip& row) const {
    return GetAffixes(PoolOf(row));
}

AttrType EquipAffix::RandomMainAffix(int index, platform::RandomGenerator& rolls) const {
    auto affixes = GetAffixes(index);
    // Range excludes its upper bound, so the list size can be passed as it is.
    return affixes[rolls.Range(0, static_cast<int>(affixes.size()))];
}

AttrType EquipAffix::RandomMainAffix(const Equip& row, platform::RandomGenerator& rolls) const {
    return RandomMainAffix(PoolOf(row), rolls);
}

int EquipAffix::PoolOf(const Equip& row) {
    if (row.Type < 0 || row.Type >= static_cast<int>(EquipTypeAffixIndexs.size()))
        throw std::out_of_range("EquipAffix: equipment " + std::to_string(row.Id) + " has no slot type " +
                                std::to_string(row.Type));
    return EquipTypeAffixIndexs[row.Type];
}

}  // namespace game
