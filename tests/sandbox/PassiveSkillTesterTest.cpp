/*
 * Feeds the tester's sample passive skills to a hero and reads the resulting bonuses, letting
 * frames or seconds pass where a bonus depends on health or runs out.
 */
#include <gtest/gtest.h>

#include "combat/Health.h"
#include "support/PassiveFixture.h"
#include "sandbox/combat/PassiveSkillTester.h"

namespace game::test {
namespace {

class PassiveSkillTesterTest : public PassiveFixture {
protected:
    PassiveSkillTester tester;
};

TEST_F(PassiveSkillTesterTest, SameAttackDamageSampleAddedThreeTimesCountsThrice) {
    EXPECT_FLOAT_EQ(tester.TestAttackDamageAmplify(), 400);
}

TEST_F(PassiveSkillTesterTest, DefeatSamplesHealAndStackTheHeldPursuitTwice) {
    // A negative heal takes health away first, so that the healing from the samples can show.
    hero->unit->Heal(-500);
    tester.TestDefeatAmplify(hero->actor);
    EXPECT_EQ(hero->unit->PassiveSkillManager, tester.passiveSkillManager);
    EXPECT_EQ(hero->health->CurValue(), 600);
    EXPECT_FLOAT_EQ(Extra().AttackPercent(), 2);
    Seconds(10);
    EXPECT_FLOAT_EQ(Extra().AttackPercent(), 0);
}

TEST_F(PassiveSkillTesterTest, HealthSamplesFollowTheHealthRatio) {
    tester.TestHealthSatisfyAmplify(hero->actor);
    Frames(1, 0.5f);
    EXPECT_FLOAT_EQ(Extra().CriticalRate(), 0.2f);
    EXPECT_FLOAT_EQ(Extra().Suck(), 0);
    // Written straight to the record; the bonuses swap only after the next frame has evaluated the
    // new ratio.
    hero->record->Health = 500;
    Frames(1, 0.5f);
    EXPECT_FLOAT_EQ(Extra().CriticalRate(), 0);
    EXPECT_FLOAT_EQ(Extra().Suck(), 0.2f);
}

}  // namespace
}  // namespace game::test
