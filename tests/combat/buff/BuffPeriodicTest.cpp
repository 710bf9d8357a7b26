/*
 * Runs buffs with repeating or timed effects in a battle that is stepped by hand, then reads
 * health, extra attributes, live timers and played effects. ApplyPeriodic wraps one effect row
 * into a buff on the caster, and Steps moves the clock. The expected values fix a step at 0.1 s,
 * so 20 steps make one 2 s interval. BuffLifetimeTest covers changes without ticks: whether they
 * end, and which attribute block they are taken back from.
 */
#include <gtest/gtest.h>

#include "combat/Health.h"
#include "combat/buff/BuffConsts.h"
#include "combat/buff/BuffFixture.h"
#include "combat/unit/Unit.h"
#include "platform/core/Log.h"

namespace game::test {
namespace {

class BuffPeriodicTest : public BuffFixture {
protected:
    // Negative healing takes 500 off, which leaves room to see heals: the tests count up from 500
    // of 1000.
    Combatant& WoundedHero() {
        Combatant& hero = Hero(0);
        hero.unit->Heal(-500);
        return hero;
    }
    void ApplyPeriodic(Combatant& caster, int type, AttrType code, float param, float duration, float interval,
                       int impactFxId = 0) {
        buffs().AddBuff(
            BuffRow(1, {AffectRow(1, type, BuffConsts::OurSelf, {ToInt(code)}, {param}, interval, impactFxId)}, duration),
            caster.unit);
    }
};

// Ticks fall at 2 s and 4 s. A third at 6 s would lie past the 5 s duration, so the timer ends
// with the second tick.
TEST_F(BuffPeriodicTest, HealOverTimeTicksEveryIntervalForItsDurationThenDropsItsRecord) {
    Combatant& hero = WoundedHero();
    ApplyPeriodic(hero, BuffConsts::Hot, AttrType::HP, 100, 5, 2);
    EXPECT_EQ(hero.health->CurValue(), 500) << "the first tick comes one interval later";
    EXPECT_EQ(buffs().timers.size(), 1u);
    Steps(19);
    EXPECT_EQ(hero.health->CurValue(), 500);
    Steps(1);
    EXPECT_EQ(hero.health->CurValue(), 600);
    Steps(20);
    EXPECT_EQ(hero.health->CurValue(), 700);
    EXPECT_TRUE(buffs().timers.empty()) << "two ticks, then the timer completes";
    Steps(60);
    EXPECT_EQ(hero.health->CurValue(), 700);
}

// A duration of 0 means no end: 3 s give three ticks of 10, from 1000 to 970, and more would
// follow without ClearAllTimers.
TEST_F(BuffPeriodicTest, PermanentDamageOverTimeTicksUntilTheTimersAreCleared) {
    Combatant& hero = Hero(0);
    ApplyPeriodic(hero, BuffConsts::Dot, AttrType::HP, 10, 0, 1);
    Steps(30);
    EXPECT_EQ(hero.health->CurValue(), 970);
    buffs().ClearAllTimers();
    EXPECT_TRUE(buffs().timers.empty());
    Steps(30);
    EXPECT_EQ(hero.health->CurValue(), 970);
}

// Ticks at 0.5 s and 1 s take 5 each, and the end of the duration gives back 5 once, so -5
// remains.
TEST_F(BuffPeriodicTest, AttributeOverTimeAddsAtEveryTickAndIsTakenBackOnce) {
    Combatant& hero = Hero(0);
    ApplyPeriodic(hero, BuffConsts::Dot, AttrType::Attack, 5, 1, 0.5f);
    Steps(4);
    EXPECT_EQ(Extra(hero).Attack(), 0);
    Steps(1);
    EXPECT_EQ(Extra(hero).Attack(), -5);
    Steps(5);
    EXPECT_EQ(Extra(hero).Attack(), -5) << "second tick -5, countdown end +5";
    Steps(30);
    EXPECT_EQ(Extra(hero).Attack(), -5);
}

TEST_F(BuffPeriodicTest, IntervalOfZeroOrLessAppliesOnceWithoutTimerAndIsLoggedAsBadData) {
    // Both passes expect 600, so each needs a hero at full health before the wound.
    for (float interval : {0.0f, -1.0f}) {
        Combatant& hero = WoundedHero();
        platform::LogCapture log;
        ApplyPeriodic(hero, BuffConsts::Hot, AttrType::HP, 100, 5, interval);
        EXPECT_EQ(hero.health->CurValue(), 600);
        EXPECT_TRUE(buffs().timers.empty());
        EXPECT_EQ(log.Count(platform::LogLevel::Error), 1u);
        Steps(60);
        EXPECT_EQ(hero.health->CurValue(), 600);
    }
}

TEST_F(BuffPeriodicTest, EffectShowsOnTheUnitAtEveryApplicationAndTick) {
    Combatant& hero = WoundedHero();
    ApplyPeriodic(hero, BuffConsts::Hot, AttrType::HP, 100, 4, 2, 7);
    EXPECT_TRUE(battle->buffFx->played.empty());
    Steps(40);
    ASSERT_EQ(battle->buffFx->played.size(), 2u);
    EXPECT_EQ(battle->buffFx->played[0].fxId, 7);
    EXPECT_EQ(battle->buffFx->played[0].slot, hero.object);
    // Rows without an interval apply at once, so id 7 adds its third entry without a step.
    ApplyPeriodic(hero, BuffConsts::Buff, AttrType::Attack, 1, 0, 0, 7);
    ApplyPeriodic(hero, BuffConsts::Buff, AttrType::Attack, 1, 0, 0, 0);
    EXPECT_EQ(battle->buffFx->played.size(), 3u) << "id 0 shows nothing";
}

class BuffLifetimeTest : public BuffFixture {};

TEST_F(BuffLifetimeTest, TimedChangeIsTakenBackFromTheBlockItChangedNotFromANewerRecord) {
    Combatant& hero = Hero(0);
    auto changed = hero.record->ExtraAttrVo;
    buffs().AddBuff(BuffRow(1, {AffectRow(1, BuffConsts::Buff, BuffConsts::OurSelf, {ToInt(AttrType::Attack)}, {12})}, 1),
                    hero.unit);
    // The new record gets a block of its own. A take-back through the current record would leave
    // 12 in the old block and put -12 in the new one.
    auto next = std::make_shared<CombatUnitVo>(*hero.record);
    next->ExtraAttrVo = std::make_shared<AvatarBaseVo>();
    hero.unit->InitCombatUnit(next);
    Steps(10);
    EXPECT_EQ(changed->Attack(), 0);
    EXPECT_EQ(next->ExtraAttrVo->Attack(), 0);
}

TEST_F(BuffLifetimeTest, PermanentBuffStaysAndANegativeLimitMeansNoLimit) {
    Combatant& hero = Hero(0);
    auto permanent = BuffRow(1, {AffectRow(1, BuffConsts::Buff, BuffConsts::OurSelf, {ToInt(AttrType::Attack)}, {3})}, 0, -1);
    buffs().AddBuff(permanent, hero.unit);
    buffs().AddBuff(permanent, hero.unit);
    Steps(100);
    EXPECT_EQ(Extra(hero).Attack(), 6);
}

}  // namespace
}  // namespace game::test
