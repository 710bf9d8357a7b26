#pragma once
#include <cstddef>
#include <functional>
#include <unordered_map>
#include <vector>

#include "combat/DamageInfo.h"

namespace game {

// The merge cache of the hits a combatant takes: rapid elemental hits from one source add up in
// one entry, so one number shows for them. Entries are found by element and source through an
// index, so a hit costs the same however many sources and elements have hit the combatant.
class DamageMergeCache {
public:
    std::vector<DamageInfoPtr> damageCache;

    // Only elemental hits that are not critical merge.
    static bool CheckCacheEnabled(const DamageInfo& record);
    // The entry of the record's element and source with the record added in (halves rounded to
    // even), or a new entry copied from the record.
    DamageInfoPtr AddDamageCache(const DamageInfoPtr& record);
    // Credits `entry` to `source` from now on (a fired entry whose source has gone is credited to
    // none), so the hits that follow find it under that source.
    void SetEntrySource(DamageInfo& entry, ICombatUnit* source);
    // A fired entry is zeroed, its count included, so the next hit it merges counts from 1.
    static void CleanupDamageCache(DamageInfo& entry);
    // Every entry dropped, its source link cleared first.
    void CleanupDamageCache();

private:
    struct Key {
        ElementalType element;
        const ICombatUnit* source;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const {
            return std::hash<const void*>{}(key.source) ^ static_cast<size_t>(key.element);
        }
    };
    static Key KeyOf(const DamageInfo& entry) { return {entry.ElementalType, entry.CombatUnit}; }
    // Indexes the entries anew, the first of each element and source winning, as a walk from the
    // front would find them.
    void Reindex();

    // Per element and source, the position in damageCache of the first entry of them.
    std::unordered_map<Key, size_t, KeyHash> firstEntry_;
};

}  // namespace game
