#pragma once
#include <vector>

#include "combat/DamageInfo.h"

namespace game {

// The merge cache of the hits a combatant takes: rapid elemental hits from one source add up in
// one entry, so one number shows for them.
class DamageMergeCache {
public:
    std::vector<DamageInfoPtr> damageCache;

    // Only elemental hits that are not critical merge.
    static bool CheckCacheEnabled(const DamageInfo& record);
    // The entry of the record's element and source with the record added in (halves rounded to
    // even), or a new entry copied from the record.
    DamageInfoPtr AddDamageCache(const DamageInfoPtr& record);
    // A fired entry is zeroed, its count included, so the next hit it merges counts from 1.
    static void CleanupDamageCache(DamageInfo& entry);
    // Every entry dropped, its source link cleared first.
    void CleanupDamageCache();
};

}  // namespace game
