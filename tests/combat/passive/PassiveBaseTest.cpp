/*
 * Covers what the base passive does by itself: turning a number into an amplified one, adding
 * stacks to a hero's extra attributes, and taking them back. TakeEffect adds a stack up to a
 * maximum. A stop, a cleanup or the end of the time removes all stacks at once. Time runs either
 * as one countdown shared by the stacks or, with timeSolo, as one timer per stack. The last suite
 * checks the text shown to players, which needs no battle.
 */
#include <gtest/gtest.h>

#include "combat/Health.h"
#include "support/PassiveFixture.h"
#include "combat/unit/Unit.h"

namespace game::test {
namespace {

// One passive setup with a float and an integer input, so both overloads of Amplify are checked on
// the same values.
struct ValueFormCase {
    AmplifyType mode;
    AffectType affect;
    bool expired;
    float value;
    float x;
    float floatResult;
    int xInt;
    int intResult;
};

class PassiveValueFormTest : public PassiveFixture, public ::testing::WithParamInterface<ValueFormCase> {};

// In ADD mode the result is x plus the signed value; in Multiply mode it is x times the signed
// value, without x itself. Buff counts as plus, Debuff and Hot as minus. Expiry flips the sign, so
// the same call undoes the change: 0.2 turns 1 into 1.2, and once expired turns 1.2 into 1.
TEST_P(PassiveValueFormTest, AddModeAddsSignedValueMultiplyModeGivesTheIncrementAlone) {
    const ValueFormCase& c = GetParam();
    auto passive = Make<PassiveBase>({.value = c.value, .affectType = c.affect, .amplifyType = c.mode});
    if (c.expired) passive->SetTimeExpired();
    EXPECT_FLOAT_EQ(passive->Amplify(c.x), c.floatResult);
    // Integer results are rounded half to even: 10 with 2.5 gives 12, 10 with 3.5 gives 14, and 7
    // times 0.5 gives 4.
    EXPECT_EQ(passive->Amplify(c.xInt), c.intResult);
}

// The case with x at -0.29999998 leaves about 3e-8 in float arithmetic, which EXPECT_FLOAT_EQ does
// not accept as 0, so Amplify has to turn such a remainder into a true zero.
INSTANTIATE_TEST_SUITE_P(
    Forms, PassiveValueFormTest,
    ::testing::Values(ValueFormCase{AmplifyType::ADD, AffectType::Buff, false, 0.2f, 1, 1.2f, 10, 10},
                      ValueFormCase{AmplifyType::ADD, AffectType::Buff, false, 2.5f, 1, 3.5f, 10, 12},
                      ValueFormCase{AmplifyType::ADD, AffectType::Buff, false, 3.5f, 1, 4.5f, 10, 14},
                      ValueFormCase{AmplifyType::ADD, AffectType::Debuff, false, 10, 100, 90, 100, 90},
                      ValueFormCase{AmplifyType::ADD, AffectType::Hot, false, 10, 100, 90, 100, 90},
                      ValueFormCase{AmplifyType::ADD, AffectType::Buff, true, 0.2f, 1.2f, 1, 12, 12},
                      ValueFormCase{AmplifyType::ADD, AffectType::Buff, false, 0.3f, -0.29999998f, 0, 0, 0},
                      ValueFormCase{AmplifyType::Multiply, AffectType::Buff, false, 0.3f, 100, 30, 100, 30},
                      ValueFormCase{AmplifyType::Multiply, AffectType::Debuff, false, 0.3f, 100, -30, 100, -30},
                      ValueFormCase{AmplifyType::Multiply, AffectType::Debuff, true, 0.5f, 5, 2.5f, 5, 2},
                      ValueFormCase{AmplifyType::Multiply, AffectType::Buff, false, 0.5f, 7, 3.5f, 7, 4}));

class PassiveStackTest : public PassiveFixture {};

// The sixth call is refused at countMax 5, and five stacks of 0.2 make 1.0. The rate is compared
// with a tolerance because repeated float sums can leave small remainders.
TEST_F(PassiveStackTest, StacksUpToTheMaximumAndStoppingTakesEveryStackBack) {
    auto passive = Make<PassiveBase>({.attr = AttrType::CriticalRate, .value = 0.2f, .countMax = 5});
    for (int i = 1; i <= 6; ++i) passive->TakeEffect();
    EXPECT_EQ(passive->CurrentAffectCount, 5);
    EXPECT_NEAR(Extra().CriticalRate(), 1.0f, 1e-6f);
    EXPECT_TRUE(passive->IsWorking());
    passive->StopTakeEffect();
    EXPECT_EQ(passive->CurrentAffectCount, 0);
    EXPECT_NEAR(Extra().CriticalRate(), 0, 1e-6f);
    EXPECT_EQ(passive->AffectStatus, AffectStatus::TimeExpired);
}

TEST_F(PassiveStackTest, IntegerAttributesRoundTheValueHalfToEven) {
    auto half = Make<PassiveBase>({.attr = AttrType::Attack, .value = 2.5f});
    auto more = Make<PassiveBase>({.attr = AttrType::Defense, .value = 3.5f});
    half->TakeEffect();
    more->TakeEffect();
    EXPECT_EQ(Extra().Attack(), 2);
    EXPECT_EQ(Extra().Defense(), 4);
}

// The mode matters when Amplify works on a number, not when an attribute changes: 5 is added as it
// stands, where a factor on an extra value of 0 would give 0.
TEST_F(PassiveStackTest, AttributeInMultiplyModeChangesByTheValueAsInAddMode) {
    auto passive = Make<PassiveBase>({.attr = AttrType::Attack, .value = 5, .amplifyType = AmplifyType::Multiply});
    passive->TakeEffect();
    EXPECT_EQ(Extra().Attack(), 5);
    passive->StopTakeEffect();
    EXPECT_EQ(Extra().Attack(), 0);
}

// Each of the three adds 100, the flat value and twice 0.1 of the 1000 maximum, so 500 becomes
// 800. A share of current health would give less.
TEST_F(PassiveStackTest, HealthPassivesHealOnceAndTakeNothingBack) {
    hero->unit->Heal(-500);
    auto flat = Make<PassiveBase>({.attr = AttrType::HP, .value = 100, .duration = 2, .timeSolo = true});
    auto share = Make<PassiveBase>({.attr = AttrType::HpPercent, .value = 0.1f, .amplifyType = AmplifyType::Multiply});
    auto shareInAddMode = Make<PassiveBase>({.attr = AttrType::HpPercent, .value = 0.1f});
    flat->TakeEffect();
    share->TakeEffect();
    shareInAddMode->TakeEffect();
    EXPECT_EQ(hero->health->CurValue(), 800);
    // Three seconds outlast the 2 s duration of flat, so its timed end is covered as well as the
    // explicit stop of share.
    Seconds(3);
    share->StopTakeEffect();
    EXPECT_EQ(hero->health->CurValue(), 800);
}

TEST_F(PassiveStackTest, DebuffLowersPerStackAndGivesItBackWhenItsTimeIsUp) {
    auto passive = Make<PassiveBase>(
        {.attr = AttrType::Attack, .value = 10, .affectType = AffectType::Debuff, .duration = 3, .timeSolo = true});
    passive->TakeEffect();
    EXPECT_EQ(Extra().Attack(), -10);
    Seconds(2);
    EXPECT_EQ(Extra().Attack(), -10);
    Seconds(1);
    EXPECT_EQ(Extra().Attack(), 0);
    EXPECT_TRUE(passive->timers.empty());
}

// When the 2 s end, two blocks are alive and the stack must come off the one it was added to.
// Going through the current record would put -0.2 into the new block.
TEST_F(PassiveStackTest, StackIsTakenBackFromTheBlockItChangedNotFromANewerRecord) {
    auto passive = Make<PassiveBase>({.attr = AttrType::CriticalRate, .value = 0.2f, .duration = 2});
    auto changed = hero->record->ExtraAttrVo;
    passive->TakeEffect();
    auto next = std::make_shared<CombatUnitVo>(*hero->record);
    next->ExtraAttrVo = std::make_shared<AvatarBaseVo>();
    hero->unit->InitCombatUnit(next);
    Seconds(2);
    EXPECT_FLOAT_EQ(changed->CriticalRate(), 0);
    EXPECT_FLOAT_EQ(next->ExtraAttrVo->CriticalRate(), 0);
}

class PassiveTimingTest : public PassiveFixture {};

// The second stack at 7 s moves the shared end from 10 s to 17 s. The refused call at 12 s does
// not move it, so both stacks still stand at 16 s and fall together at 17 s.
TEST_F(PassiveTimingTest, SharedCountdownRestartsForAllStacksAtANewStackOnly) {
    auto passive = Make<PassiveBase>({.attr = AttrType::CriticalRate, .value = 0.1f, .countMax = 2, .duration = 10});
    passive->TakeEffect();
    Seconds(7);
    passive->TakeEffect();
    EXPECT_EQ(passive->CurrentAffectCount, 2);
    Seconds(5);
    passive->TakeEffect();  // refused at the maximum: the countdown goes on
    Seconds(4);
    EXPECT_EQ(passive->CurrentAffectCount, 2);
    Seconds(1);
    EXPECT_EQ(passive->CurrentAffectCount, 0);
    EXPECT_NEAR(Extra().CriticalRate(), 0, 1e-6f);
    EXPECT_TRUE(passive->timers.empty());
    EXPECT_EQ(passive->AffectStatus, AffectStatus::TimeExpired);

    passive->TakeEffect();
    Seconds(9);
    EXPECT_EQ(passive->CurrentAffectCount, 1) << "a new stack lasts the full duration";
    Seconds(1);
    EXPECT_EQ(passive->CurrentAffectCount, 0);
}

// A duration of 2.5 s still holds at 2 s and is over at 3 s, since the countdown moves one second
// at a time.
TEST_F(PassiveTimingTest, SharedCountdownCountsWholeSeconds) {
    auto passive = Make<PassiveBase>({.attr = AttrType::Dodge, .value = 0.1f, .duration = 2.5f});
    passive->TakeEffect();
    Seconds(2);
    EXPECT_EQ(passive->CurrentAffectCount, 1);
    Seconds(1);
    EXPECT_EQ(passive->CurrentAffectCount, 0);
}

// The timers are due at 10 s and 14 s, yet the first takes both stacks. The one at 14 s must not
// push the count or the rate below zero.
TEST_F(PassiveTimingTest, OwnTimerOfEachStackTakesBackEveryStackPresentWhenItFires) {
    auto passive = Make<PassiveBase>(
        {.attr = AttrType::CriticalRate, .value = 0.1f, .countMax = 3, .duration = 10, .timeSolo = true});
    passive->TakeEffect();
    Seconds(4);
    passive->TakeEffect();
    Seconds(6);
    EXPECT_EQ(passive->CurrentAffectCount, 0);
    EXPECT_NEAR(Extra().CriticalRate(), 0, 1e-6f);
    Seconds(4);
    EXPECT_EQ(passive->CurrentAffectCount, 0) << "the second timer finds no stack";
    EXPECT_NEAR(Extra().CriticalRate(), 0, 1e-6f);
    EXPECT_TRUE(passive->timers.empty());
}

// After the inner scope the running timer is what keeps the object alive; the weak pointer watches
// it without owning it.
TEST_F(PassiveTimingTest, PassiveHeldByNobodyLivesUntilItsTimerEndsIt) {
    std::weak_ptr<PassiveBase> watched;
    {
        auto passive = Make<PassiveBase>({.attr = AttrType::Attack, .value = 4, .duration = 2, .timeSolo = true});
        passive->TakeEffect();
        watched = passive;
    }
    EXPECT_EQ(Extra().Attack(), 4);
    Seconds(2);
    EXPECT_EQ(Extra().Attack(), 0);
    Seconds(1);
    EXPECT_TRUE(watched.expired());
}

TEST_F(PassiveTimingTest, CleanupStopsTheEffectAndDropsTheCaster) {
    auto passive = Make<PassiveBase>({.attr = AttrType::Attack, .value = 4, .countMax = 2, .duration = 5});
    passive->TakeEffect();
    passive->TakeEffect();
    // The 8 points from two stacks have to come off before the caster is dropped, since without a
    // caster the attribute is out of reach.
    passive->Cleanup();
    EXPECT_EQ(Extra().Attack(), 0);
    EXPECT_FALSE(passive->Caster);
    EXPECT_TRUE(passive->timers.empty());
    passive->TakeEffect();
    EXPECT_EQ(Extra().Attack(), 0) << "without a caster the attribute form changes nothing";
}

struct DescCase {
    AttrType attr;
    float value;
    float param;
    float shieldUnits;
    const char* expected;
};

// Needs no battle fixture, because DescFormat is static and gets its values as arguments.
class PassiveDescTest : public ::testing::TestWithParam<DescCase> {};

// Plain numbers are cut, not rounded: 12.8 shows as 12. Rates become percentages, 0.25 as 25%. A
// param or shield value of 0 leaves its placeholder in the text.
TEST_P(PassiveDescTest, PlaceholdersTakeGreenValues) {
    const DescCase& c = GetParam();
    EXPECT_EQ(PassiveBase::DescFormat("{value}|{param}|{shield_attach_unit}", c.attr, c.value, c.param, c.shieldUnits),
              c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, PassiveDescTest,
    ::testing::Values(
        DescCase{AttrType::Attack, 12.8f, 0, 0, "<color=green>12</color>|{param}|{shield_attach_unit}"},
        DescCase{AttrType::CriticalRate, 0.25f, 0, 0, "<color=green>25%</color>|{param}|{shield_attach_unit}"},
        DescCase{AttrType::ElementalMastery, 40.9f, 0.9f, 2.7f,
                 "<color=green>40</color>|<color=green>90%</color>|<color=green>2</color>"}));

}  // namespace
}  // namespace game::test
