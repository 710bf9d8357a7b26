#include "combat/unit/DamageMergeCache.h"

#include "combat/Rounding.h"

namespace game {

bool DamageMergeCache::CheckCacheEnabled(const DamageInfo& record) {
    return record.ElementalType != ElementalType::Physical && !record.IsCritical;
}

DamageInfoPtr DamageMergeCache::AddDamageCache(const DamageInfoPtr& record) {
    for (const auto& entry : damageCache) {
        if (entry->ElementalType != record->ElementalType || entry->CombatUnit != record->CombatUnit)
            continue;
        entry->Damage += RoundHalfEven(record->Damage);
        entry->AbsorbShield += RoundHalfEven(record->AbsorbShield);
        entry->DamageColor = record->DamageColor;
        entry->DamageCount += 1;
        return entry;
    }
    damageCache.push_back(record->Clone());
    return damageCache.back();
}

void DamageMergeCache::CleanupDamageCache(DamageInfo& entry) {
    entry.Damage = 0;
    entry.AbsorbShield = 0;
    entry.DamageCount = 0;
}

void DamageMergeCache::CleanupDamageCache() {
    for (auto& entry : damageCache) entry->CombatUnit = nullptr;
    damageCache.clear();
}

}  // namespace game
