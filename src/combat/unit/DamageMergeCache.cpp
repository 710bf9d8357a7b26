/*
 * Adds up hits that share element and source, with damageCache holding the entries and firstEntry_
 * their positions in it. The two must change together: a new entry goes into both, a changed
 * source rebuilds the index, and the full clean-up empties both. A fired entry is only zeroed and
 * keeps its place, so later hits still find it.
 */
#include "combat/unit/DamageMergeCache.h"

#include <algorithm>

#include "combat/Rounding.h"

namespace game {

bool DamageMergeCache::CheckCacheEnabled(const DamageInfo& record) {
    return record.ElementalType != ElementalType::Physical && !record.IsCritical;
}

DamageInfoPtr DamageMergeCache::AddDamageCache(const DamageInfoPtr& record) {
    if (auto found = firstEntry_.find(KeyOf(*record)); found != firstEntry_.end()) {
        const DamageInfoPtr& entry = damageCache[found->second];
        // Only the hit being added is rounded; the one that opened the entry was cloned as it
        // came. An entry of -10.4 that takes a hit of -2.5 becomes -12.4.
        entry->Damage += RoundHalfEven(record->Damage);
        entry->AbsorbShield += RoundHalfEven(record->AbsorbShield);
        entry->DamageColor = record->DamageColor;
        entry->DamageCount += 1;
        return entry;
    }
    damageCache.push_back(record->Clone());
    firstEntry_.emplace(KeyOf(*record), damageCache.size() - 1);
    return damageCache.back();
}

void DamageMergeCache::SetEntrySource(DamageInfo& entry, ICombatUnit* source) {
    if (entry.CombatUnit == source) return;
    entry.CombatUnit = source;
    // Only when a source has gone; an entry dropped from the cache leaves the index alone.
    if (std::any_of(damageCache.begin(), damageCache.end(),
                    [&entry](const DamageInfoPtr& held) { return held.get() == &entry; }))
        Reindex();
}

void DamageMergeCache::Reindex() {
    firstEntry_.clear();
    for (size_t i = 0; i < damageCache.size(); ++i) firstEntry_.emplace(KeyOf(*damageCache[i]), i);
}

void DamageMergeCache::CleanupDamageCache(DamageInfo& entry) {
    entry.Damage = 0;
    entry.AbsorbShield = 0;
    entry.DamageCount = 0;
}

void DamageMergeCache::CleanupDamageCache() {
    for (auto& entry : damageCache) entry->CombatUnit = nullptr;
    damageCache.clear();
    firstEntry_.clear();
}

}  // namespace game
