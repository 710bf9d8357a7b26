#include <gtest/gtest.h>

#include <vector>

#include "combat/unit/DamageMergeCache.h"

using namespace game;

namespace {

// Hits of a few sources and elements on one cache; the sources are only compared, never called.
class DamageMergeCacheTest : public ::testing::Test {
protected:
    ICombatUnit* Source(int index) { return reinterpret_cast<ICombatUnit*>(&sources[index]); }
    DamageInfoPtr Hit(ElementalType element, ICombatUnit* source, float damage) {
        auto record = std::make_shared<DamageInfo>(DamageType::Physical, damage, DamageColor::Red);
        record->ElementalType = element;
        record->CombatUnit = source;
        return cache.AddDamageCache(record);
    }

    int sources[3] = {};
    DamageMergeCache cache;
};

TEST_F(DamageMergeCacheTest, HitsMergeByElementAndSourceAlone) {
    const auto water = ElementalType::Water;
    const auto fire = ElementalType::Fire;
    struct Case {
        ElementalType element;
        int source;
        float damage;
        int entry;  // the position of the entry the hit lands in
    };
    const std::vector<Case> hits = {
        {water, 0, -10, 0}, {water, 1, -20, 1}, {fire, 0, -30, 2}, {water, 0, -1, 0},
        {fire, 1, -5, 3},   {fire, 0, -2, 2},   {water, 2, -7, 4}, {water, 1, -3, 1},
    };
    for (const Case& hit : hits) {
        const DamageInfoPtr entry = Hit(hit.element, Source(hit.source), hit.damage);
        ASSERT_LT(static_cast<size_t>(hit.entry), cache.damageCache.size());
        EXPECT_EQ(entry, cache.damageCache[hit.entry]) << "the hit of " << hit.damage;
    }
    const std::vector<float> totals = {-11, -23, -32, -5, -7};
    const std::vector<int> counts = {2, 2, 2, 1, 1};
    ASSERT_EQ(cache.damageCache.size(), totals.size());
    for (size_t i = 0; i < totals.size(); ++i) {
        EXPECT_EQ(cache.damageCache[i]->Damage, totals[i]) << "entry " << i;
        EXPECT_EQ(cache.damageCache[i]->DamageCount, counts[i]) << "entry " << i;
    }
}

TEST_F(DamageMergeCacheTest, AnEntryCreditedToNoneTakesTheSourcelessHitsOnlyWhileFirst) {
    const auto water = ElementalType::Water;
    const DamageInfoPtr first = Hit(water, Source(0), -10);
    const DamageInfoPtr second = Hit(water, Source(1), -10);
    // Both sources gone: the later entry is credited to none first, then the earlier one.
    cache.SetEntrySource(*second, nullptr);
    EXPECT_EQ(Hit(water, nullptr, -1), second);
    cache.SetEntrySource(*first, nullptr);
    EXPECT_EQ(Hit(water, nullptr, -1), first);  // the front entry of the two wins
    // A new hit of a gone source's pointer starts an entry of its own.
    const DamageInfoPtr fresh = Hit(water, Source(0), -4);
    EXPECT_NE(fresh, first);
    EXPECT_EQ(cache.damageCache.size(), 3u);
    EXPECT_EQ(Hit(water, Source(0), -4), fresh);
}

TEST_F(DamageMergeCacheTest, ADroppedEntryStaysOutOfTheCache) {
    const auto ice = ElementalType::Ice;
    const DamageInfoPtr dropped = Hit(ice, Source(0), -10);
    cache.CleanupDamageCache();
    EXPECT_EQ(dropped->CombatUnit, nullptr);
    const DamageInfoPtr current = Hit(ice, Source(0), -5);
    EXPECT_NE(current, dropped);
    // The pending firing of the dropped entry credits it back to its source; the cache keeps
    // merging into the current entry.
    cache.SetEntrySource(*dropped, Source(0));
    cache.SetEntrySource(*current, nullptr);
    cache.SetEntrySource(*current, Source(0));
    EXPECT_EQ(Hit(ice, Source(0), -5), current);
    EXPECT_EQ(cache.damageCache.size(), 1u);
}

}  // namespace
