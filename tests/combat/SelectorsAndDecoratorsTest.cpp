/*
 * Covers how abilities pick their targets, how state decorators rewrite a damage record, and how
 * flag components on a unit are read. Selector tests run on a small battlefield, since the lists
 * depend on who stands on which side and who is alive. Decorator tests need no battle: a record
 * goes in and the returned one is checked. Several cases compare pointers, because callers share
 * the list objects that selectors hand out.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "combat/Health.h"
#include "combat/ability/AbilityDamageAction.h"
#include "combat/ability/CombatTargetAssigner.h"
#include "combat/ability/CombatUnitFlags.h"
#include "combat/ability/Conditions.h"
#include "combat/ability/StateDecorators.h"
#include "combat/ability/TargetSelectors.h"
#include "combat/unit/Unit.h"
#include "platform/scene/SceneObject.h"
#include "support/BattleHarness.h"

using namespace game;
using test::BattleHarness;
using Kind = TargettedActionTargetType;

namespace {

class SelectorTest : public test::BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        hero = &battle->AddHero(test::HeroLevelRow(1, 1), 0);
        ally = &battle->AddHero(test::HeroLevelRow(2, 1), 1);
        monster = &battle->AddMonster(test::MonsterRow(10, 10), test::MonsterLevelRow(10, 1), 0);
        fallen = &battle->AddMonster(test::MonsterRow(11, 11), test::MonsterLevelRow(11, 1), 1);
        // Health 0 leaves this monster on the field but dead, so each list of living units has
        // someone to leave out.
        fallen->health->SetCurValue(0);
    }
    // Returns a copy of the list, so a result stays valid after the local selector is gone and is
    // not changed by a later call.
    CombatUnitList Select(BattleHarness::Combatant& caster, std::vector<Kind> kinds) {
        AssignTargetSelector selector(caster.unit, caster.unit->CombatTargetAssigner.get());
        selector.SetTargetTypes(std::move(kinds));
        return *selector.GetTargets();
    }

    BattleHarness::Combatant* hero = nullptr;
    BattleHarness::Combatant* ally = nullptr;
    BattleHarness::Combatant* monster = nullptr;
    BattleHarness::Combatant* fallen = nullptr;
};

// Hits start out yellow, so a decorator that recolours the record shows up in the checks.
DamageInfoPtr Hit(float damage, DamageType type = DamageType::Physical) {
    return std::make_shared<DamageInfo>(type, damage, DamageColor::Yellow);
}

}  // namespace

TEST_F(SelectorTest, KindsAreTakenInFixedOrderWithDuplicates) {
    // The caster is put among its own targets so that asking for Caster and Target yields it
    // twice; the selector does not remove duplicates.
    hero->unit->CombatTargetAssigner->Targets = {hero->unit, monster->unit};
    struct Case {
        const char* name;
        std::vector<Kind> kinds;
        CombatUnitList expected;
    };
    const Case cases[] = {
        {"All selects nobody", {Kind::All}, {}},
        {"caster among its own targets twice",
         {Kind::Caster, Kind::Target},
         {hero->unit, hero->unit, monster->unit}},
        {"caster first whatever the order", {Kind::EnemyAll, Kind::Caster}, {hero->unit, monster->unit}},
        {"hero's own side", {Kind::OurAll}, {hero->unit, ally->unit}},
        {"alive enemies only", {Kind::EnemyAll}, {monster->unit}},
    };
    for (const Case& c : cases) EXPECT_EQ(Select(*hero, c.kinds), c.expected) << c.name;
    // Sides are relative to the caster: for the monster the heroes are the enemies, and its own
    // side leaves out the fallen monster.
    EXPECT_EQ(Select(*monster, {Kind::EnemyAll}), (CombatUnitList{hero->unit, ally->unit}));
    EXPECT_EQ(Select(*monster, {Kind::OurAll}), CombatUnitList{monster->unit});
}

TEST_F(SelectorTest, OneListObjectIsRefilledByEveryCall) {
    AssignTargetSelector selector(hero->unit, hero->unit->CombatTargetAssigner.get());
    selector.SetTargetTypes({Kind::Caster});
    CombatUnitListPtr first = selector.GetTargets();
    selector.SetTargetTypes({Kind::EnemyAll});
    CombatUnitListPtr second = selector.GetTargets();
    // Both calls return the same list object, so a caller that kept the first result now sees the
    // monster instead of the caster. Anyone who needs the old targets must copy them before the
    // next call.
    EXPECT_EQ(first, second);
    EXPECT_EQ(*first, CombatUnitList{monster->unit});
}

TEST_F(SelectorTest, SelectOtherHandsOutTheParentActionsOwnList) {
    AbilityDamageAction parent("Parent", hero->unit, Hit(-1));
    AbilityDamageAction child("Child", hero->unit, Hit(-1));
    SelectOtherTargetSelector other(hero->unit, &child);
    // The child has no parent action yet, and there is no list to fall back on, so this throws
    // instead of returning an empty one.
    EXPECT_THROW(other.GetTargets(), std::logic_error);
    child.ParentAction = &parent;
    parent.TargetUnits->push_back(monster->unit);
    // Compares the pointers, not the contents: a change to the parent's targets is seen at once by
    // whoever holds this list.
    EXPECT_EQ(other.GetTargets(), parent.TargetUnits);
    EXPECT_EQ(*CasterTargetSelector(hero->unit, &child).GetTargets(), CombatUnitList{hero->unit});
    EXPECT_TRUE(ActionEventTargetSelector(hero->unit, &child).GetTargets()->empty());
}

TEST(StateDecoratorTest, ImmuneAndResistance) {
    ImmuneDamageStateDecorator immune(nullptr, {DamageType::Physical});
    EXPECT_EQ(immune.Decorate(Hit(-10))->Damage, 0);
    EXPECT_EQ(immune.Decorate(Hit(-10, DamageType::Poison))->Damage, -10);

    struct Case {
        const char* name;
        std::vector<ResistanceInfo> entries;
        float damage, expected;
    };
    // Entries apply one after the other: -10 x 0.5 + 2 = -3, where the reverse order would give
    // -4. An Add may push a hit past zero, as -3 + 5 = 2 shows. But once the damage is exactly 0
    // the rest is skipped, so the last case stays at 0 instead of reaching 5.
    const Case cases[] = {
        {"two entries in order",
         {{ValueModifierType::Mul, DamageType::Physical, 0.5f},
          {ValueModifierType::Add, DamageType::Physical, 2}},
         -10,
         -3},
        {"add without clamp", {{ValueModifierType::Add, DamageType::Physical, 5}}, -3, 2},
        {"other damage type", {{ValueModifierType::Mul, DamageType::Poison, 0}}, -10, -10},
        {"stops at zero",
         {{ValueModifierType::Mul, DamageType::Physical, 0},
          {ValueModifierType::Add, DamageType::Physical, 5}},
         -10,
         0},
    };
    for (const Case& c : cases) {
        ResistanceDamageStateDecorator resistance(nullptr, c.entries);
        EXPECT_EQ(resistance.Decorate(Hit(c.damage))->Damage, c.expected) << c.name;
    }
}

TEST(StateDecoratorTest, BuffDamageScalesRoundsTowardZeroAndDisarms) {
    BuffDamageStateDecorator buff(nullptr, ValueModifierType::Mul, 1.2f);
    EXPECT_TRUE(buff.IsReady);
    auto record = buff.Decorate(Hit(-10));
    EXPECT_FLOAT_EQ(record->Damage, -12);
    EXPECT_EQ(record->DamageColor, DamageColor::Red);
    EXPECT_TRUE(buff.IsTriggered);
    EXPECT_FALSE(buff.IsReady);

    buff.Config(ValueModifierType::Mul, 3);
    // -57.3 x 3 = -171.9, cut toward zero to -171; rounding down or to the nearest would give
    // -172.
    EXPECT_EQ(buff.Decorate(Hit(-57.3f))->Damage, -171);

    buff.Config(ValueModifierType::Add, -5);
    // A hit of 0 gets neither the -5 nor the red colour, yet the buff is not ready afterwards.
    auto nothing = buff.Decorate(Hit(0));
    EXPECT_EQ(nothing->Damage, 0);
    EXPECT_EQ(nothing->DamageColor, DamageColor::Yellow);
    EXPECT_FALSE(buff.IsReady);
}

class FlagTest : public test::CombatFixture {};

TEST_F(FlagTest, FlagsAndElementalCondition) {
    auto* object = NewObject("unit");
    auto* flag = object->AddComponent<ElementalFlag>();
    flag->ElementalType = ElementalType::Ice;
    auto* unit = object->AddComponent<Unit>();
    // The flag is looked up through the unit, though it sits beside it as a component of the same
    // object. A kind that is absent gives null.
    EXPECT_EQ(GetFlag<ElementalFlag>(*unit), flag);
    EXPECT_EQ(GetFlag<UnitTypeFlag>(*unit), nullptr);
    // One matching element in the list is enough.
    EXPECT_TRUE(ElementalCondition(unit, true, {ElementalType::Fire, ElementalType::Ice}).IsSatisfied(unit));
    EXPECT_FALSE(ElementalCondition(unit, true, {ElementalType::Fire}).IsSatisfied(unit));

    auto* plain = NewObject("plain")->AddComponent<Unit>();
    // A unit with no elemental flag is an error for the condition, not a plain false.
    EXPECT_THROW(ElementalCondition(plain, true, {}).IsSatisfied(plain), std::logic_error);

    auto* doubled = NewObject("doubled");
    doubled->AddComponent<ElementalFlag>();
    doubled->AddComponent<ElementalFlag>();
    // Two flags of one kind would make the answer ambiguous, so the lookup throws instead of
    // taking the first.
    EXPECT_THROW(GetFlag<ElementalFlag>(*doubled->AddComponent<Unit>()), std::logic_error);
}
