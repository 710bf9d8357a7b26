/*
 * Tests the list of passives a character holds and the moments at which fights make use of it.
 * Adding goes through rules on id, level and stack limit that decide whether a new object, the
 * held one or nothing enters the list. The Process and Amplify calls then run over the entries of
 * a kind, and removal cleans them up. PassiveHooksTest reaches the same calls through real
 * attacks, and EquipPassivesTest fills the list from worn items.
 */
#include <gtest/gtest.h>

#include "combat/Health.h"
#include "combat/element/AttachMonitor.h"
#include "combat/element/Attachment.h"
#include "combat/passive/AttackDamageAmplify.h"
#include "combat/passive/AttackWhenDamagedAmplify.h"
#include "combat/passive/DefeatAmplify.h"
#include "support/PassiveFixture.h"
#include "combat/passive/StampDamageAmplify.h"
#include "combat/unit/Unit.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/SceneObject.h"

namespace game::test {
namespace {

class PassiveSkillManagerTest : public PassiveFixture {
protected:
    // Despite the name, the condition is met only once GiveMonsterFire has run; until then no
    // target carries the listed element.
    std::shared_ptr<StampDamageAmplify> SatisfiedStamp(float value) {
        auto stamp = Make<StampDamageAmplify>({.attr = AttrType::Damage, .value = value, .amplifyType = AmplifyType::Multiply});
        stamp->ContextElementalTypes = {ElementalType::Fire};
        return stamp;
    }
    void GiveMonsterFire() {
        auto* aura = monster->object->GetOrAddComponent<Attachment>();
        monster->unit->attachMonitor->attachment = platform::Weak<Attachment>(aura);
        auto gauge = std::make_shared<AttachmentData>();
        gauge->elementalType = ElementalType::Fire;
        aura->attachments.push_back(gauge);
    }
};

// With effectType 1, a second passive of a held id is handed back as given but stays out of the
// list. A caller cannot tell from the returned pointer that nothing was added.
TEST_F(PassiveSkillManagerTest, UniquePassiveOfAHeldIdIsReturnedWithoutBeingAdded) {
    auto held = manager().AddPassiveSkill(Make<PassiveBase>({.id = 5, .effectType = 1}));
    auto again = Make<PassiveBase>({.id = 5, .effectType = 1});
    EXPECT_EQ(manager().AddPassiveSkill(again), again);
    EXPECT_EQ(manager().PassiveSkills, std::vector<PassiveBasePtr>{held});
}

// The new object is dropped in favour of the held one, which then stands in the list twice. Two
// entries give 2 stacks per call, so the second call would reach 4 but stops at countMax 3.
TEST_F(PassiveSkillManagerTest, StackablePassiveOfAHeldIdAndLevelAddsTheHeldObjectAgain) {
    auto held = manager().AddPassiveSkill(Make<AttackWhenDamagedAmplify>({.value = 0.1f, .countMax = 3}));
    auto same = Make<AttackWhenDamagedAmplify>({.value = 0.1f, .countMax = 3});
    EXPECT_EQ(manager().AddPassiveSkill(same), held);
    EXPECT_EQ(manager().PassiveSkills, (std::vector<PassiveBasePtr>{held, held}));
    manager().ProcessAttackWhenDamagedAmplify();
    EXPECT_EQ(held->CurrentAffectCount, 2) << "each entry triggers on its own";
    manager().ProcessAttackWhenDamagedAmplify();
    EXPECT_EQ(held->CurrentAffectCount, 3);
}

// The held object is reused only when id and level are equal and it can stack. Level 2 of id 5 and
// the second id 6, which holds a single stack, each enter the list as objects of their own.
TEST_F(PassiveSkillManagerTest, OtherLevelsAndNonStackablePassivesAddNewObjects) {
    auto held = manager().AddPassiveSkill(Make<PassiveBase>({.countMax = 3, .id = 5}));
    auto otherLevel = Make<PassiveBase>({.countMax = 3, .id = 5, .lv = 2});
    auto single = Make<PassiveBase>({.id = 6});
    auto singleAgain = Make<PassiveBase>({.id = 6});
    manager().AddPassiveSkill(otherLevel);
    manager().AddPassiveSkill(single);
    EXPECT_EQ(manager().AddPassiveSkill(singleAgain), singleAgain);
    EXPECT_EQ(manager().PassiveSkills, (std::vector<PassiveBasePtr>{held, otherLevel, single, singleAgain}));
    EXPECT_EQ(manager().GetPassiveSkill(5), held);
    EXPECT_EQ(manager().GetPassiveSkill(5, 2), nullptr) << "only the first passive of the id is looked at";
    EXPECT_EQ(manager().GetPassiveSkill(7), nullptr);
}

TEST_F(PassiveSkillManagerTest, PassiveAddedWithoutCasterGetsTheManagersCaster) {
    auto passive = Make<PassiveBase>({.attr = AttrType::Attack, .value = 3});
    passive->Caster = nullptr;
    // The caster has to be filled in before the effect runs, since the attribute change goes
    // through it.
    manager().AddAndTakeEffectPassiveSkill(passive);
    EXPECT_EQ(passive->Caster.Get(), static_cast<AnimationActionController*>(hero->actor));
    EXPECT_EQ(Extra().Attack(), 3);
}

// AttrType::None matches both attributes. The kind is compared by its stored name, so asking for
// the base class does not return derived kinds.
TEST_F(PassiveSkillManagerTest, TypedLookupGoesByKindAndAttribute) {
    auto critical = Make<AttackWhenDamagedAmplify>({.attr = AttrType::CriticalRate});
    auto dodge = Make<AttackWhenDamagedAmplify>({.attr = AttrType::Dodge});
    auto otherKind = Make<DefeatAmplify>({.attr = AttrType::CriticalRate});
    for (const auto& p : std::vector<PassiveBasePtr>{critical, dodge, otherKind}) manager().AddPassiveSkill(p);
    EXPECT_EQ(manager().GetPassiveSkills<AttackWhenDamagedAmplify>(AttrType::CriticalRate),
              std::vector<std::shared_ptr<AttackWhenDamagedAmplify>>{critical});
    EXPECT_EQ(manager().GetPassiveSkills<AttackWhenDamagedAmplify>(AttrType::None).size(), 2u);
    EXPECT_TRUE(manager().GetPassiveSkills<PassiveBase>(AttrType::None).empty()) << "the stored class name decides";
}

// Each passive works on the original 100, and the increments 30 and 20 are added to give 150.
// Chaining the factors would give 156.
TEST_F(PassiveSkillManagerTest, AttackDamagePassivesAddTheirIncrementsOfTheSameHit) {
    EXPECT_FLOAT_EQ(manager().AmplifyAttackDamage(100), 100);
    auto first = Make<AttackDamageAmplify>(
        {.attr = AttrType::AttackDamage, .value = 0.3f, .amplifyType = AmplifyType::Multiply, .id = 1});
    auto second = Make<AttackDamageAmplify>(
        {.attr = AttrType::AttackDamage, .value = 0.2f, .amplifyType = AmplifyType::Multiply, .id = 2});
    manager().AddPassiveSkill(first);
    manager().AddPassiveSkill(second);
    EXPECT_FLOAT_EQ(manager().AmplifyAttackDamage(100), 150);
}

// Here the second passive works on the result of the first: -100 becomes -140, then -210. Adding
// increments of the original hit would give -190.
TEST_F(PassiveSkillManagerTest, StampDamagePassivesChainWhenSatisfied) {
    manager().AddPassiveSkill(SatisfiedStamp(0.4f));
    auto second = SatisfiedStamp(0.5f);
    // Different ids keep the same-id rules of AddPassiveSkill out of this test.
    second->Id = 2;
    manager().AddPassiveSkill(second);
    EXPECT_FLOAT_EQ(manager().AmplifyStampDamage(-100), -100) << "no target carries fire yet";
    GiveMonsterFire();
    EXPECT_FLOAT_EQ(manager().AmplifyStampDamage(-100), -210);
}

TEST_F(PassiveSkillManagerTest, RemovingAllCleansEachEntryUpAndEmptiesTheList) {
    auto once = Make<PassiveBase>({.attr = AttrType::Attack, .value = 2, .id = 1});
    auto twice = Make<PassiveBase>({.attr = AttrType::Defense, .value = 3, .countMax = 2, .id = 2});
    manager().AddPassiveSkill(once);
    manager().AddPassiveSkill(twice);
    // Has the id and level of twice, so twice enters the list a second time and this object is
    // dropped. Two entries of 3 explain the 6 below.
    manager().AddPassiveSkill(Make<PassiveBase>({.attr = AttrType::Defense, .value = 3, .countMax = 2, .id = 2}));
    manager().ProcessPassiveBase();
    EXPECT_EQ(Extra().Attack(), 2);
    EXPECT_EQ(Extra().Defense(), 6);
    // The object listed twice must lose its stacks only once, so Defense ends at 0 and not at -6.
    manager().RemoveAllPassiveSkills();
    EXPECT_TRUE(manager().PassiveSkills.empty());
    EXPECT_EQ(Extra().Attack(), 0);
    EXPECT_EQ(Extra().Defense(), 0);
    EXPECT_FALSE(twice->Caster);
}

class PassiveHooksTest : public PassiveSkillManagerTest {};

// Five stacks of 0.2 bring the rate to 1.0, so the attack is critical with the scripted draws. The
// passives leave the list before the hit lands, so the hit cannot give them a new stack and the
// rate stays at 0.
TEST_F(PassiveHooksTest, CriticalNormalAttackRemovesTheCriticalOnHitPassivesBeforeTheHit) {
    auto focus = Make<AttackWhenDamagedAmplify>({.attr = AttrType::CriticalRate, .value = 0.2f, .countMax = 5});
    manager().AddPassiveSkill(focus);
    for (int i = 0; i < 5; ++i) manager().ProcessAttackWhenDamagedAmplify();
    EXPECT_NEAR(hero->record->CriticalRate(), 1.0f, 1e-6f);

    platform::Random::ScriptValues({0.5f, 1, 1});
    hero->unit->CastAttack(monster->unit);
    EXPECT_TRUE(manager().PassiveSkills.empty());
    EXPECT_NEAR(hero->record->CriticalRate(), 0, 1e-6f);
}

TEST_F(PassiveHooksTest, DamagingHitsAddOnHitStacksAndKillsByHitsAloneCountForDefeat) {
    auto focus = Make<AttackWhenDamagedAmplify>({.attr = AttrType::Dodge, .value = 0.1f, .countMax = 5, .id = 1});
    auto reap = Make<DefeatAmplify>({.attr = AttrType::Attack, .value = 10, .countMax = 5, .id = 2});
    manager().AddPassiveSkill(focus);
    manager().AddPassiveSkill(reap);
    // Fixed draws keep the attack from depending on chance; three more are queued before the next
    // attack.
    platform::Random::ScriptValues({1, 1, 1});
    hero->unit->CastAttack(monster->unit);
    EXPECT_EQ(focus->CurrentAffectCount, 1);
    EXPECT_EQ(reap->CurrentAffectCount, 0);

    // A hit from no source (as buffs deal) kills without a defeat stack.
    auto& other = battle->AddMonster(MonsterRow(11, 10), MonsterLevelRow(10, 1), 1);
    // Negative damage takes health away, so -5000 kills. The null source is what sets this death
    // apart from one caused by an attack, and reap stays at 0.
    other.unit->TakeDamage(std::make_shared<DamageInfo>(DamageType::Physical, -5000.0f, DamageColor::Red), nullptr);
    EXPECT_TRUE(other.health->IsDead());
    EXPECT_EQ(reap->CurrentAffectCount, 0);

    // With one health left the next hit is fatal, and this time the hero is its source, so reap
    // gains a stack worth 10 attack.
    monster->health->SetCurValue(1);
    platform::Random::ScriptValues({1, 1, 1});
    hero->unit->CastAttack(monster->unit);
    EXPECT_EQ(reap->CurrentAffectCount, 1);
    EXPECT_EQ(Extra().Attack(), 10);
}

class EquipPassivesTest : public PassiveFixture {};

TEST_F(EquipPassivesTest, WornItemsWithAPassiveAddItAndTheOthersArePassedOver) {
    InstallPassiveTables({PassiveRowsOf("PassiveBase", {.attr = AttrType::Attack, .value = 7, .id = 1}),
                          PassiveRowsOf("NoSuchKind", {.id = 2})});
    // Each pair is a passive id and a level. Level 0 means no passive and is skipped without a log
    // entry, {2, 1} names an unknown class, {3, 1} has no row, and {1, 1} alone is added.
    player->dressEquips = {{0, 0}, {1, 1}, {1, 0}, {2, 1}, {3, 1}};
    platform::LogCapture log;
    manager().ConfigEquipPassiveSkills();
    ASSERT_EQ(manager().PassiveSkills.size(), 1u);
    // The cast gives both sides the same pointer type, so the comparison is between controllers.
    EXPECT_EQ(manager().PassiveSkills[0]->Caster.Get(), static_cast<AnimationActionController*>(hero->actor));
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 2u) << "an unknown class name and a missing row are logged";
    manager().ProcessPassiveBase();
    EXPECT_EQ(Extra().Attack(), 7);
}

// The worn item has a valid row and would be added for a manager with a caster; a null caster
// alone keeps the list empty.
TEST_F(EquipPassivesTest, ManagerWithoutCasterAddsNothing) {
    InstallPassiveTables({PassiveRowsOf("PassiveBase", {.id = 1})});
    player->dressEquips = {{1, 1}};
    PassiveSkillManager orphan(nullptr);
    orphan.ConfigEquipPassiveSkills();
    EXPECT_TRUE(orphan.PassiveSkills.empty());
}

}  // namespace
}  // namespace game::test
