#include <gtest/gtest.h>

#include "allocation/HeapCount.h"
#include "combat/FxManager.h"
#include "combat/attr/CombatUnitVo.h"
#include "combat/element/Enchanting.h"
#include "combat/gauge/AttachmentData.h"
#include "combat/ports/FxStore.h"
#include "platform/core/Log.h"
#include "support/RecordingPassives.h"
#include "support/ShippedFight.h"

namespace game::test {
namespace {

constexpr float FrameTime = 1.0f / 60;

// Effects that play nothing and make no objects, standing in for the battle's pooled effects.
class SilentFxStore : public FxStore {
public:
    int PlayFx(int, platform::SceneObject*) override { return ++lastInstance_; }
    int PlayFx(int, const platform::Vector3&, platform::SceneObject*) override { return ++lastInstance_; }
    platform::SceneObject* GetPlayingFx(int) override { return nullptr; }
    void StopFx(platform::SceneObject*) override {}
    void StopFx(int) override {}

private:
    int lastInstance_ = 0;
};

// What the harness saw of the hits during the counted frames.
struct Seen {
    int criticals = 0;
    int misses = 0;
    int counters = 0;
    int reactions = 0;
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
            for (auto& combatant : *side) {
                seen.criticals += static_cast<int>(combatant.passives->removals.size());
                seen.reactions += static_cast<int>(combatant.passives->reactions.size());
            }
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

// The same fight with heroes of five elements, so that the monsters' auras react (amplifying hits,
// electrification ticks, overloads, their area effects and reaction effects): once settled, a
// reaction allocates nothing either.
TEST_F(HitPathAllocationTest, SettledFightWithReactionsAllocatesNothing) {
    ShippedFight fight(data(), 1);
    fight.AddSides(5, 5, true);
    BattleHarness& battle = fight.battle();
    constexpr ElementalType Elements[] = {ElementalType::Fire, ElementalType::Water, ElementalType::Ice,
                                          ElementalType::Thunder, ElementalType::Grass};
    for (auto* side : {&battle.left, &battle.right})
        for (auto& combatant : *side) combatant.record->SkillVos.clear();
    for (size_t seat = 0; seat < battle.left.size(); ++seat) {
        auto& hero = battle.left[seat];
        hero.record->ElementalType = Elements[seat % std::size(Elements)];
        hero.unit->enchanting->data->elementalType = hero.record->ElementalType;
    }
    FxManager::Instance().FxConfig.buffFxStore = std::make_shared<SilentFxStore>();
    FightDriver& driver = fight.driver();
    driver.Start();
    Seen warmUp;
    AllocationsOver(fight, 60 * 10, warmUp);
    Seen seen;
    EXPECT_EQ(AllocationsOver(fight, 60 * 20, seen), 0);
    EXPECT_GT(seen.reactions, 10);
    EXPECT_FALSE(driver.IsOver());
}

}  // namespace
}  // namespace game::test
