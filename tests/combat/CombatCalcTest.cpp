/*
 * Checks the damage formulas factor by factor and then as whole results. Records are built so that
 * unused factors are 1 and a plain hit comes to 500, which lets a case change one factor and read
 * its effect from the result. The resistance, mastery and defence curves are tested alone first,
 * since both ordinary and fusion damage are products that draw on such factors.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "combat/attr/CombatCalc.h"
#include "combat/attr/CombatUnitVo.h"

using namespace game;

namespace {

// A hero of level 10 with attack 1000 and growth 1, so that against an equal hero target every
// zone but the one under test is 1 and the defence factor is 0.5.
std::shared_ptr<CombatUnitVo> Hero(int level = 10) {
    auto record = std::make_shared<CombatUnitVo>();
    record->AvatarBaseVo = std::make_shared<AvatarBaseVo>();
    record->Level = level;
    record->AvatarBaseVo->SetAttack(1000);
    record->AvatarBaseVo->GrowFactor = 1;
    return record;
}

// Built from Hero, so it keeps attack 1000 and growth 1 and differs in the monster flag and the
// defence value.
std::shared_ptr<CombatUnitVo> Monster(int defense) {
    auto record = Hero();
    record->IsMonster = true;
    record->AvatarBaseVo->SetDefense(defense);
    return record;
}

}  // namespace

// The curve has three parts. Below 0 half the value is added, so -0.5 gives 1 + 0.25 = 1.25. From
// 0 it is 1 - r, and from 0.75 it is 1 / (1 + 4r), so 1 gives 1 / 5. At 0.75 the last two agree on
// 0.25, so the curve has no jump there.
TEST(CombatCalcTest, ResistanceCurve) {
    struct Case {
        float resistance, factor;
    };
    for (const Case& c : {Case{0.75f, 0.25f}, Case{1, 0.2f}, Case{-0.5f, 1.25f}, Case{0, 1}, Case{0.5f, 0.5f},
                          Case{0.8f, 1 / 4.2f}}) {
        EXPECT_FLOAT_EQ(CombatCalc::CalcResistanceFactor(c.resistance), c.factor) << c.resistance;
    }
}

TEST(CombatCalcTest, MasteryCurves) {
    // Amplify gives 2.78 x 100 / (100 + 1400), and Fusion 16 x 100 / (100 + 2000). None is served
    // by the Fusion curve.
    EXPECT_FLOAT_EQ(CombatCalc::ConvertElementalMastery2Factor(100, ReactionCategory::Amplify),
                    278.0f / 1500);
    EXPECT_FLOAT_EQ(CombatCalc::ConvertElementalMastery2Factor(100, ReactionCategory::Fusion),
                    1600.0f / 2100);
    EXPECT_FLOAT_EQ(CombatCalc::ConvertElementalMastery2Factor(100, ReactionCategory::None), 1600.0f / 2100);
}

TEST(CombatCalcTest, DefenceFactor) {
    struct Case {
        const char* name;
        std::shared_ptr<CombatUnitVo> caster, target;
        float decrease, ignore, factor;
    };
    // Heroes are compared by level and monsters by defence: 100 against 300 gives 300 / 400 =
    // 0.75. When both defences come to 0, be it by value, full cut or full ignore, the factor is
    // 0.5 instead of 0 / 0.
    const Case cases[] = {
        {"hero 40 vs 10", Hero(40), Hero(10), 0, 0, 0.44f},
        {"equal heroes", Hero(10), Hero(10), 0, 0, 0.5f},
        {"hero with cut", Hero(10), Hero(10), 0.5f, 0, 1 - 110.0f / 165},
        {"hero with cut and ignore", Hero(10), Hero(10), 0.5f, 0.5f, 1 - 110.0f / 137.5f},
        {"monster 100 vs 300", Monster(100), Monster(300), 0, 0, 0.75f},
        {"monster both 0", Monster(0), Monster(0), 0, 0, 0.5f},
        {"monster 0 with full cut", Monster(0), Monster(300), 1, 0, 0.5f},
        {"monster 0 with full ignore", Monster(0), Monster(300), 0, 1, 0.5f},
    };
    for (const Case& c : cases) {
        // The cut and the ignore share belong to the caster, though they act on the target's
        // defence.
        c.caster->ExtraAttrVo->SetDecreaseDefense(c.decrease);
        c.caster->ExtraAttrVo->SetIgnoreDefense(c.ignore);
        float factor = CombatCalc::ConvertDefense2DecreaseDamage(*c.caster, *c.target);
        EXPECT_FLOAT_EQ(factor, c.factor) << c.name;
        // A zero divisor would show up here as an infinite or undefined damage, even if the factor
        // alone were compared loosely.
        EXPECT_TRUE(
            std::isfinite(CombatCalc::CalcDamage(*c.caster, *c.target, ElementalType::Fire, false, 1)))
            << c.name;
    }
}

TEST(CombatCalcTest, DamageZones) {
    // The multiplier, mastery and reaction factor form M for elemental hits; the critical,
    // element, resistance and skill values are factors of their own.
    struct Case {
        const char* name;
        ElementalType element;
        float multiplier, mastery, reactionFactor, criticalBonus, waterBonus, targetWaterResistance, skill;
        bool crit;
        float expected;
    };
    // A plain hit is 1000 x 0.5 = 500. An element bonus of 0.2 makes it 500 x 1.2 = 600, a
    // resistance of 0.75 makes it 500 x 0.25 = 125, and a reaction factor of 0.5 gives M = 1 x (0
    // + 1 + 0.5), so 750.
    const Case cases[] = {
        {"physical ignores mastery and reaction bonus", ElementalType::Physical, 1, 100, 0.5f, 0, 0, 0, 1,
         false, 500},
        {"physical keeps a pending multiplier", ElementalType::Physical, 2, 100, 0.5f, 0, 0, 0, 1, false,
         1000},
        // M = 1 x (278 / 1500 + 1) = 1.18533; 500 x M = 592.67
        {"elemental without pending reaction", ElementalType::Water, 1, 100, 0, 0, 0, 0, 1, false, 593},
        // M = 2 x (1600 / 2100 + 1) = 3.52381; 500 x M = 1761.9
        {"elemental with pending multiplier 2", ElementalType::Water, 2, 100, 0, 0, 0, 0, 1, false, 1762},
        {"reaction bonus adds to M", ElementalType::Water, 1, 0, 0.5f, 0, 0, 0, 1, false, 750},
        {"critical bonus", ElementalType::Physical, 1, 0, 0, 0.5f, 0, 0, 1, true, 750},
        {"critical bonus unused without crit", ElementalType::Physical, 1, 0, 0, 0.5f, 0, 0, 1, false, 500},
        {"element bonus joins growth", ElementalType::Water, 1, 0, 0, 0, 0.2f, 0, 1, false, 600},
        {"target resistance", ElementalType::Water, 1, 0, 0, 0, 0, 0.75f, 1, false, 125},
        {"negative resistance", ElementalType::Water, 1, 0, 0, 0, 0, -0.5f, 1, false, 625},
        {"skill multiplier", ElementalType::Physical, 1, 0, 0, 0, 0, 0, 2.5f, false, 1250},
    };
    for (const Case& c : cases) {
        auto caster = Hero();
        auto target = Hero();
        // The values are spread over the three blocks, so a formula that read one block alone
        // would miss some of them.
        caster->AvatarBaseVo->ReactionBaseMultipler = c.multiplier;
        caster->EquipAttrVo->ElementalMastery = c.mastery;
        caster->ExtraAttrVo->ReactionFactor = c.reactionFactor;
        caster->EquipAttrVo->SetCriticalDamageRate(c.criticalBonus);
        caster->ExtraAttrVo->SetWaterBonus(c.waterBonus);
        target->AvatarBaseVo->SetWaterResistance(c.targetWaterResistance);
        // Exact comparison works because the result is a whole number after rounding up: 592.67
        // becomes 593.
        EXPECT_EQ(CombatCalc::CalcDamage(*caster, *target, c.element, c.crit, c.skill), c.expected) << c.name;
    }
}

TEST(CombatCalcTest, DamageIsRoundedUp) {
    auto caster = Hero();
    auto target = Hero();
    caster->AvatarBaseVo->SetAttack(24);
    // 24 x 0.5 is exactly 12 and stays 12, while the next line's 12.00012 goes up to 13, so the
    // rounding is neither to nearest nor a plain add of 1.
    EXPECT_EQ(CombatCalc::CalcDamage(*caster, *target, ElementalType::Physical, false, 1), 12);
    EXPECT_EQ(CombatCalc::CalcDamage(*caster, *target, ElementalType::Physical, false, 1.00001f), 13);
}

TEST(CombatCalcTest, FusionDamage) {
    struct Case {
        float mastery, reactionFactor, resistance, multiplier;
        int lvFactor;
        float expected;
    };
    // ceiling(0.75 x 4 x 10 x 1) = 30; mastery 2000 gives F = 8: (1 x 2 x 10) x (8 + 1 + 1) = 200
    for (const Case& c :
         {Case{0, 0, 0.25f, 4, 10, 30}, Case{2000, 1, 0, 2, 10, 200}, Case{0, 0, 0, 1.2f, 7, 9}}) {
        auto caster = Hero();
        auto target = Hero();
        caster->AvatarBaseVo->ElementalMastery = c.mastery;
        caster->AvatarBaseVo->ReactionFactor = c.reactionFactor;
        // Fusion damage is based on this factor and not on attack, so the hero's attack of 1000
        // leaves no trace in the expected values.
        caster->AvatarBaseVo->LvFactor = c.lvFactor;
        target->ExtraAttrVo->SetFireResistance(c.resistance);
        // The last case gives 1.2 x 7 = 8.4, rounded up to 9. With mastery 2000 the curve gives 16
        // x 2000 / 4000 = 8.
        EXPECT_EQ(CombatCalc::CalcFusionDamage(*caster, *target, ElementalType::Fire, c.multiplier),
                  c.expected)
            << c.mastery << " " << c.multiplier;
    }
}
