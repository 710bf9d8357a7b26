/*
 * Tests the passives that add a condition or a different result to the base behaviour. Attack and
 * stamp damage kinds return a scaled hit and leave attributes alone. The others change the hero's
 * extra attributes, each with its own trigger: a repeating health check, a listed reaction, or a
 * call that also sets up a shield. The tests create the conditions directly, by writing the health
 * record or putting element gauges on the monster.
 */
#include <gtest/gtest.h>

#include "combat/Health.h"
#include "combat/element/AttachMonitor.h"
#include "combat/element/Attachment.h"
#include "combat/passive/AttackDamageAmplify.h"
#include "combat/passive/HealthSatisfyAmplify.h"
#include "support/PassiveFixture.h"
#include "combat/passive/ReactionAmplify.h"
#include "combat/passive/ShieldAmplify.h"
#include "combat/passive/StampDamageAmplify.h"
#include "combat/records/ShieldVo.h"
#include "combat/unit/Unit.h"
#include "platform/scene/SceneObject.h"

namespace game::test {
namespace {

class PassiveKindsTest : public PassiveFixture {
protected:
    // Puts a gauge of that element on the monster's aura.
    void GiveMonsterGauge(ElementalType element) {
        // Reuses an aura that is already there, so a second call puts another gauge beside the
        // first.
        auto* aura = monster->object->GetOrAddComponent<Attachment>();
        monster->unit->attachMonitor->attachment = platform::Weak<Attachment>(aura);
        auto gauge = std::make_shared<AttachmentData>();
        gauge->elementalType = element;
        aura->attachments.push_back(gauge);
    }
    // Assumes a maximum of 1000, so 0.89 becomes 890. It writes the record directly, without a
    // heal or a hit.
    void SetHealthRatio(float ratio) { hero->record->Health = static_cast<int>(ratio * 1000); }
};

// Unlike the base class in Multiply mode, this kind returns the whole hit and not the increment:
// 100 becomes 130, or 70 for a debuff. Another attribute leaves the hit unchanged.
TEST_F(PassiveKindsTest, AttackDamageScalesTheHitOnlyOnAttackDamage) {
    auto buff = Make<AttackDamageAmplify>(
        {.attr = AttrType::AttackDamage, .value = 0.3f, .amplifyType = AmplifyType::Multiply});
    auto debuff = Make<AttackDamageAmplify>({.attr = AttrType::AttackDamage, .value = 0.3f,
                                             .affectType = AffectType::Debuff, .amplifyType = AmplifyType::Multiply});
    auto elsewhere = Make<AttackDamageAmplify>({.attr = AttrType::Damage, .value = 0.3f, .amplifyType = AmplifyType::Multiply});
    EXPECT_FLOAT_EQ(buff->Amplify(100.0f), 130);
    EXPECT_FLOAT_EQ(debuff->Amplify(100.0f), 70);
    EXPECT_FLOAT_EQ(elsewhere->Amplify(100.0f), 100);
    // Init makes the passive act on attack damage although it was made for another attribute, so
    // 100 now becomes 130.
    elsewhere->Init();
    EXPECT_FLOAT_EQ(elsewhere->Amplify(100.0f), 130);
    EXPECT_EQ(buff->AffectStatus, AffectStatus::Nothing);
}

// Damage is negative here, so a stronger hit is a lower number: -100 times 1.4 is -140. A Fire
// gauge alone changes nothing; the Water gauge added beside it does.
TEST_F(PassiveKindsTest, StampDamageActsOnEveryRecordOnceATargetCarriesAListedElement) {
    auto stamp = Make<StampDamageAmplify>({.attr = AttrType::Damage, .value = 0.4f, .amplifyType = AmplifyType::Multiply});
    stamp->ContextElementalTypes = {ElementalType::Water};
    EXPECT_FLOAT_EQ(stamp->Amplify(-100.0f), -100);
    GiveMonsterGauge(ElementalType::Fire);
    EXPECT_FLOAT_EQ(stamp->Amplify(-100.0f), -100);
    GiveMonsterGauge(ElementalType::Water);
    EXPECT_FLOAT_EQ(stamp->Amplify(-100.0f), -140);
    // An empty list matches no element, though both gauges are still on the monster.
    stamp->ContextElementalTypes.clear();
    EXPECT_FALSE(stamp->IsSatisfied());
}

struct HealthCase {
    bool isGE;
    float ratio;
    bool holds;
};

class HealthSatisfyTest : public PassiveKindsTest, public ::testing::WithParamInterface<HealthCase> {};

TEST_P(HealthSatisfyTest, ConditionComparesTheHealthRatioWithTheThreshold) {
    auto passive = Make<HealthSatisfyAmplify>({.attr = AttrType::CriticalRate, .value = 0.2f});
    passive->IsGE = GetParam().isGE;
    passive->ParamValue = 0.9f;
    SetHealthRatio(GetParam().ratio);
    EXPECT_EQ(passive->IsSatisfied(), GetParam().holds);
}

INSTANTIATE_TEST_SUITE_P(Ratios, HealthSatisfyTest,
                         ::testing::Values(HealthCase{true, 1, true}, HealthCase{true, 0.9f, true},
                                           HealthCase{true, 0.89f, false}, HealthCase{false, 0.89f, true},
                                           HealthCase{false, 0.9f, false}));

// TakeEffect starts the poll and changes nothing by itself. Each frame of 0.5 s then runs one
// check, which adds the stack or takes it back.
TEST_F(PassiveKindsTest, HealthSatisfyPollsEveryHalfSecondAndFollowsTheCondition) {
    auto passive = Make<HealthSatisfyAmplify>({.attr = AttrType::CriticalRate, .value = 0.2f});
    passive->IsGE = true;
    passive->ParamValue = 0.9f;
    passive->TakeEffect();
    passive->TakeEffect();  // one poll only
    EXPECT_FLOAT_EQ(Extra().CriticalRate(), 0);
    Frames(1, 0.5f);
    EXPECT_FLOAT_EQ(Extra().CriticalRate(), 0.2f);
    SetHealthRatio(0.89f);
    Frames(1, 0.5f);
    EXPECT_FLOAT_EQ(Extra().CriticalRate(), 0);
    SetHealthRatio(1);
    Frames(2, 0.5f);
    EXPECT_FLOAT_EQ(Extra().CriticalRate(), 0.2f) << "one stack while the condition holds";
    passive->Cleanup();
    EXPECT_EQ(passive->timer, 0);
    EXPECT_FLOAT_EQ(Extra().CriticalRate(), 0);
    // Keeps the condition true, so a poll that outlived Cleanup would show up as 0.2.
    SetHealthRatio(1);
    Frames(2, 0.5f);
    EXPECT_FLOAT_EQ(Extra().CriticalRate(), 0);
}

// With a threshold of 0, a missing maximum read as ratio 0 would pass the comparison; it has to
// fail instead.
TEST_F(PassiveKindsTest, HealthSatisfyFailsWithoutMaximumHealth) {
    auto passive = Make<HealthSatisfyAmplify>({.attr = AttrType::CriticalRate, .value = 0.2f});
    passive->IsGE = true;
    passive->ParamValue = 0;
    hero->record->AvatarBaseVo->MaxHealth = 0;
    hero->record->Health = 0;
    EXPECT_FALSE(passive->IsSatisfied());
}

// The Thaw at 6 s is refused as a second stack but still recorded as the current reaction. The end
// stays at 12 s, and only a stack taken after that starts a new 12 s.
TEST_F(PassiveKindsTest, ReactionAmplifyStacksOnListedReactionsAndRefusedStacksDoNotRestartIt) {
    auto passive = Make<ReactionAmplify>({.attr = AttrType::AttackPercent, .value = 0.4f, .duration = 12});
    passive->ContextReactionTypes = {ReactionType::Evaporate, ReactionType::Thaw};
    passive->TakeEffect(ReactionType::Electrification);
    EXPECT_FLOAT_EQ(Extra().AttackPercent(), 0);
    passive->TakeEffect(ReactionType::Evaporate);
    EXPECT_FLOAT_EQ(Extra().AttackPercent(), 0.4f);
    Seconds(6);
    passive->TakeEffect(ReactionType::Thaw);
    EXPECT_EQ(passive->CurrentReactionType, ReactionType::Thaw);
    Seconds(6);
    EXPECT_FLOAT_EQ(Extra().AttackPercent(), 0) << "ends 12 s after the first evaporate";
    passive->TakeEffect(ReactionType::Evaporate);
    Seconds(11);
    EXPECT_FLOAT_EQ(Extra().AttackPercent(), 0.4f);
    Seconds(1);
    EXPECT_FLOAT_EQ(Extra().AttackPercent(), 0);
}

TEST_F(PassiveKindsTest, ShieldAmplifyRaisesTheFactorAndSetsUpTheShieldOnlyOnShieldFactor) {
    hero->record->AvatarBaseVo->Shield = 100;
    auto wrong = Make<ShieldAmplify>({.attr = AttrType::Attack, .value = 0.5f});
    wrong->ShieldId = 9;
    wrong->TakeEffect();
    EXPECT_EQ(Extra().Attack(), 0);
    // Accepts a record with no shield or with a different one; only a shield with id 9 would be
    // wrong.
    EXPECT_TRUE(!hero->record->ShieldVo || hero->record->ShieldVo->Id != 9);

    auto shield = Make<ShieldAmplify>({.attr = AttrType::ShieldFactor, .value = 0.5f});
    shield->ShieldId = 9;
    shield->ElementalType = ElementalType::Water;
    shield->AttachUnit = 2;
    shield->TakeEffect();
    EXPECT_FLOAT_EQ(Extra().ShieldFactor, 0.5f);
    ASSERT_TRUE(hero->record->ShieldVo);
    EXPECT_EQ(hero->record->ShieldVo->Id, 9);
    // The raised factor is already in force when the shield is set up: 100 times (1 + 0.5) is 150.
    EXPECT_FLOAT_EQ(hero->record->ShieldVo->Shield, 150);

    // Overwrites the id so that a second set-up can be told from the first.
    hero->record->ShieldVo->Id = 0;
    shield->TakeEffect();
    EXPECT_FLOAT_EQ(Extra().ShieldFactor, 0.5f) << "the stack is refused at the maximum";
    EXPECT_EQ(hero->record->ShieldVo->Id, 9) << "the shield is set up all the same";
}

}  // namespace
}  // namespace game::test
