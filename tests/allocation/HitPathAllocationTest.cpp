#include <gtest/gtest.h>

#include "allocation/HeapCount.h"
#include "combat/attr/CombatUnitVo.h"
#include "platform/core/Log.h"
#include "support/RecordingPassives.h"
#include "support/ShippedFight.h"

namespace game::test {
namespace {

constexpr float FrameTime = 1.0f / 60;

// What the harness saw of the hits during the counted frames.
struct Seen {
    int criticals = 0;
    int misses = 0;
    int counters = 0;
};

class HitPathAllocationTest : public ::testing::Test {
protected:
    void SetUp() override { platform::Logger::SetEnabled(false); }
    void TearDown() override { platform::Logger::SetEnabled(true); }

    static const ShippedFightData& data() { return ShippedFightData::Get(GAME_DATA_DIR); }

    // Heap allocations made during `frames` frames. The harness's own records of each frame are
    // tallied in `seen` and dropped after it, so that only the game's allocations are counted.
    static long AllocationsOver(ShippedFight& fight, int frames, Seen& seen) {
        BattleHarness& battle = fight.battle();
        DropRecords(battle, seen);
        const long before = HeapAllocations();
        for (int i = 0; i < frames; ++i) {
            fight.driver().Frame(FrameTime);
            DropRecords(battle, seen);
        }
        return HeapAllocations() - before;
    }

    static void DropRecords(BattleHarness& battle, Seen& seen) {
        seen.misses += battle.tips->Count("MISS");
        seen.counters += battle.tips->Count("反击");
        for (auto* side : {&battle.left, &battle.right})
            for (auto& combatant : *side) seen.criticals += static_cast<int>(combatant.passives->removals.size());
        battle.DropRecords();
    }
};

// Five shipped heroes against five first-wave monsters that nobody can win, attacks only: once ten
// seconds have passed, plain, critical, dodged, countered and elemental hits (each attaching its
// gauge, merged into the target's damage numbers) allocate nothing.
TEST_F(HitPathAllocationTest, SettledFightOfAttacksAllocatesNothing) {
    ShippedFight fight(data(), 1);
    fight.AddSides(5, 5, true);
    for (auto* side : {&fight.battle().left, &fight.battle().right})
        for (auto& combatant : *side) combatant.record->SkillVos.clear();
    FightDriver& driver = fight.driver();
    driver.Start();
    Seen warmUp;
    AllocationsOver(fight, 60 * 10, warmUp);
    const int attacksBefore = driver.Summary().attacks;
    Seen seen;
    EXPECT_EQ(AllocationsOver(fight, 60 * 20, seen), 0);
    EXPECT_GT(driver.Summary().attacks - attacksBefore, 100);
    EXPECT_GT(seen.criticals, 0);
    EXPECT_GT(seen.misses, 0);
    EXPECT_GT(seen.counters, 0);
    EXPECT_FALSE(driver.IsOver());
}

}  // namespace
}  // namespace game::test
