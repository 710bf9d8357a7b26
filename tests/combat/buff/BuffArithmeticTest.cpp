/*
 * Checks what a single buff row does to a hero's numbers: the amount added to the extra attribute
 * block, the step at which a timed change is taken back, and the separate route for health, which
 * heals or damages instead. Two parameterised tests cover the attributes and the countdown, and
 * plain tests cover health and incomplete input. They apply rows through the shared manager, run
 * 0.1 s steps where time matters, then read the extra block or the health.
 */
#include <gtest/gtest.h>

#include "combat/Health.h"
#include "combat/buff/BuffConsts.h"
#include "combat/buff/BuffFixture.h"
#include "combat/buff/BlockAttr.h"
#include "combat/unit/Unit.h"
#include "config/ConfigManager.h"
#include "platform/core/Log.h"

namespace game::test {
namespace {

// The value of any attribute the engine may touch, read from a block.
float Read(const AvatarBaseVo& block, AttrType code) {
    if (code == AttrType::Anger) return static_cast<float>(block.CurrentAnger());
    if (BlockAttr::IsInt(code)) return static_cast<float>(BlockAttr::GetInt(block, code));
    if (BlockAttr::IsFloat(code) || code == AttrType::ShieldFactor) return BlockAttr::GetFloat(block, code);
    if (code == AttrType::WindBonus) return block.WindBonus();
    if (code == AttrType::WindResistance) return block.WindResistance();
    if (code == AttrType::CoolingDown) return block.CoolingDown();
    // A code without a branch above reads as 0, so a case that expects 0 would pass without
    // testing anything. A new attribute needs its own branch here if the block helpers don't cover
    // it.
    return 0;
}

struct ArithmeticCase {
    int type;
    AttrType code;
    float param;
    float applied;  // the block's value after the application
    float undone;   // after the 1 s countdown
};

class BuffArithmeticTest : public BuffFixture, public ::testing::WithParamInterface<ArithmeticCase> {};

// The effect type gives the sign, and the same amount is later undone. For Debuff on Defense with
// 3.9, the amount is cut to 3, the block goes to -3, and after ten steps of 0.1 s the 3 is added
// back to give 0.
TEST_P(BuffArithmeticTest, ChangesTheExtraBlockAndTakesItBackWithTheOppositeSign) {
    const ArithmeticCase& c = GetParam();
    Combatant& hero = Hero(0);
    buffs().AddBuff(BuffRow(1, {AffectRow(1, c.type, BuffConsts::OurSelf, {ToInt(c.code)}, {c.param})}, 1), hero.unit);
    EXPECT_FLOAT_EQ(Read(Extra(hero), c.code), c.applied);
    Steps(10);
    EXPECT_FLOAT_EQ(Read(Extra(hero), c.code), c.undone);
    EXPECT_EQ(hero.record->AvatarBaseVo->Attack(), 100) << "the base block is never touched";
}

INSTANTIATE_TEST_SUITE_P(
    Codes, BuffArithmeticTest,
    ::testing::Values(
        // Integer attributes take the amount truncated toward zero.
        ArithmeticCase{BuffConsts::Buff, AttrType::Attack, 12.7f, 12, 0},
        ArithmeticCase{BuffConsts::Debuff, AttrType::Defense, 3.9f, -3, 0},
        ArithmeticCase{BuffConsts::Buff, AttrType::PostwarHealing, -2.5f, -2, 0},
        // Fractional attributes take the amount; mastery and the reaction factor are plain fields.
        ArithmeticCase{BuffConsts::Debuff, AttrType::AttackPercent, 0.15f, -0.15f, 0},
        ArithmeticCase{BuffConsts::Buff, AttrType::CriticalRate, 0.25f, 0.25f, 0},
        ArithmeticCase{BuffConsts::Buff, AttrType::ElementalMastery, 80, 80, 0},
        ArithmeticCase{BuffConsts::Debuff, AttrType::ReactionFactor, 0.5f, -0.5f, 0},
        ArithmeticCase{BuffConsts::Buff, AttrType::GrassBonus, 0.3f, 0.3f, 0},
        ArithmeticCase{BuffConsts::Debuff, AttrType::PhysicalResistance, 0.4f, -0.4f, 0},
        // An unknown effect type changes nothing, and so takes nothing back.
        ArithmeticCase{7, AttrType::Dodge, 0.1f, 0, 0},
        // Anger changes the block's anger and is never taken back.
        ArithmeticCase{BuffConsts::Buff, AttrType::Anger, 30, 30, 30},
        // Codes the engine leaves alone.
        ArithmeticCase{BuffConsts::Buff, AttrType::WindBonus, 0.3f, 0, 0},
        ArithmeticCase{BuffConsts::Buff, AttrType::WindResistance, 0.3f, 0, 0},
        ArithmeticCase{BuffConsts::Buff, AttrType::CoolingDown, 0.3f, 0, 0},
        ArithmeticCase{BuffConsts::Buff, AttrType::ShieldFactor, 0.3f, 0, 0}));

// Countdown steps of 0.1 s in single precision: the step at which a timed buff ends.
struct CountdownCase {
    float duration;
    int endStep;
};

class BuffCountdownTest : public BuffFixture, public ::testing::WithParamInterface<CountdownCase> {};

TEST_P(BuffCountdownTest, TimedChangeEndsAtTheStepTheSinglePrecisionCountdownReaches) {
    Combatant& hero = Hero(0);
    buffs().AddBuff(
        BuffRow(1, {AffectRow(1, BuffConsts::Buff, BuffConsts::OurSelf, {ToInt(AttrType::Attack)}, {12.7f})},
                GetParam().duration),
        hero.unit);
    EXPECT_EQ(Extra(hero).Attack(), 12);
    Steps(GetParam().endStep - 1);
    EXPECT_EQ(Extra(hero).Attack(), 12);
    Steps(1);
    EXPECT_EQ(Extra(hero).Attack(), 0);
    Steps(20);
    EXPECT_EQ(Extra(hero).Attack(), 0) << "taken back once";
}

// Repeatedly taking 0.1f from the duration gathers rounding error. At 1 and 2 the countdown is
// over after the expected 10 and 20 steps, but at 3 and 5 a remainder is left after 30 and 50, so
// it takes one step more.
INSTANTIATE_TEST_SUITE_P(Durations, BuffCountdownTest,
                         ::testing::Values(CountdownCase{1, 10}, CountdownCase{2, 20}, CountdownCase{3, 31},
                                           CountdownCase{5, 51}));

class BuffHealthTest : public BuffFixture {};

TEST_F(BuffHealthTest, DebuffOnHealthIsAPhysicalRedHitFromNoSource) {
    Combatant& hero = Hero(0);
    DamageInfoPtr taken;
    // Starts as the hero, so the null check below proves that the listener was handed null and not
    // merely that nothing was written.
    ICombatUnit* source = hero.unit;
    hero.unit->OnTookDamage().Add([&](const DamageInfoPtr& record, ICombatUnit* from) {
        taken = record;
        source = from;
    });
    Apply(hero, BuffConsts::Debuff, BuffConsts::OurSelf, AttrType::HP, 100);
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->DamageType, DamageType::Physical);
    EXPECT_EQ(taken->DamageColor, DamageColor::Red);
    EXPECT_FLOAT_EQ(taken->Damage, -100);
    EXPECT_EQ(source, nullptr);
    EXPECT_EQ(hero.health->CurValue(), 900);
}

// The percentage is of the maximum of 1000, not of current health: 0.3 takes 300, and 0.1 at 850
// heals 100, where a share of 850 would give 85. The 150 heal is timed, so the ten steps carry it
// past its end and show that health isn't taken back.
TEST_F(BuffHealthTest, HealthAndHealthShareHealOrDamageAndAreNotTakenBack) {
    Combatant& hero = Hero(0);
    Apply(hero, BuffConsts::Debuff, BuffConsts::OurSelf, AttrType::HpPercent, 0.3f);
    EXPECT_EQ(hero.health->CurValue(), 700);
    buffs().AddBuff(BuffRow(1, {AffectRow(1, BuffConsts::Buff, BuffConsts::OurSelf, {ToInt(AttrType::HP)}, {150})}, 1),
                    hero.unit);
    EXPECT_EQ(hero.health->CurValue(), 850);
    Apply(hero, BuffConsts::Buff, BuffConsts::OurSelf, AttrType::HpPercent, 0.1f);
    EXPECT_EQ(hero.health->CurValue(), 950);
    Steps(10);
    EXPECT_EQ(hero.health->CurValue(), 950);
}

TEST_F(BuffHealthTest, ShortParameterListAppliesOnlyItsCompletePairsAndIsLogged) {
    Combatant& hero = Hero(0);
    platform::LogCapture log;
    // Codes and parameters are paired by position. Attack gets the 7, while Defense has no
    // parameter left and is skipped, with one error logged.
    buffs().AddBuff(BuffRow(1, {AffectRow(1, BuffConsts::Buff, BuffConsts::OurSelf,
                                          {ToInt(AttrType::Attack), ToInt(AttrType::Defense)}, {7})}),
                    hero.unit);
    EXPECT_EQ(Extra(hero).Attack(), 7);
    EXPECT_EQ(Extra(hero).Defense(), 0);
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 1u);
}

TEST_F(BuffHealthTest, MissingBuffRowIsLoggedAndChangesNothing) {
    Combatant& hero = Hero(0);
    auto tables = std::make_shared<Tables>();
    tables->Set(TbBuff(RowList<Buff>{BuffRow(1, {})}));
    ConfigManager::Instance().SetTables(tables);
    platform::LogCapture log;
    buffs().AddBuff(9, 1, hero.unit);
    // Row 1 exists but has no effects, which isn't an error, so the single error counted below
    // belongs to id 9.
    buffs().AddBuff(1, 1, hero.unit);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "id: 9"));
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 1u);
    // The tables are global, so leaving them set would let later tests see this test's row.
    ConfigManager::Instance().SetTables(nullptr);
}

}  // namespace
}  // namespace game::test
