/*
 * Builds passives from table rows by id and level and checks that the class name in the row
 * decides the type of the object. Each test first installs its own tables, then calls the factory,
 * which reads them. The first suite runs the common fields through every listed kind, and the
 * other tests cover fields that belong to one kind and rows that cannot be built. A failed build
 * gives a null pointer and an error in the log.
 */
#include <gtest/gtest.h>

#include <string>

#include "combat/passive/HealthSatisfyAmplify.h"
#include "combat/passive/PassiveFactory.h"
#include "support/PassiveFixture.h"
#include "combat/passive/ReactionAmplify.h"
#include "combat/passive/ShieldAmplify.h"
#include "combat/passive/StampDamageAmplify.h"
#include "platform/core/Log.h"

namespace game::test {
namespace {

class PassiveFactoryTest : public PassiveFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(PassiveFactoryTest, BuildsTheKindTheTableNamesWithTheRowsValues) {
    const std::string className = GetParam();
    // The row is stored under id 3 and level 2, and the build below must ask for the same pair.
    InstallPassiveTables({PassiveRowsOf(className, {.attr = AttrType::Dodge, .value = 0.3f, .affectType = AffectType::Debuff,
                                                    .countMax = 4, .duration = 6, .timeSolo = true, .id = 3, .lv = 2,
                                                    .effectType = 1})});
    auto passive = PassiveFactory::BuildPassiveSkill(3, 2);
    ASSERT_TRUE(passive);
    // Stored class names are compared with the names in the table, so the type name must come
    // without its namespace.
    EXPECT_EQ(platform::TypeName<PassiveBase>(), "PassiveBase");
    EXPECT_EQ(passive->ClassName, className);
    EXPECT_EQ(passive->Id, 3);
    EXPECT_EQ(passive->Lv, 2);
    EXPECT_EQ(passive->Name, "passive3");
    EXPECT_EQ(passive->EffectType, 1);
    EXPECT_EQ(passive->AffectType, AffectType::Debuff);
    EXPECT_EQ(passive->AffectAttrType, AttrType::Dodge);
    EXPECT_FLOAT_EQ(passive->AffectAttrValue, 0.3f);
    EXPECT_FLOAT_EQ(passive->Duration, 6);
    EXPECT_EQ(passive->AffectCountMax, 4);
    EXPECT_TRUE(passive->IsTimeSolo);
    EXPECT_EQ(passive->RawDesc, "desc3");
    EXPECT_EQ(passive->AffectStatus, AffectStatus::Nothing);
    // The factory leaves the caster open; the manager fills it in when the passive is added.
    EXPECT_FALSE(passive->Caster);
    // The object is of the named class.
    const bool kindMatches =
        (className == "HealthSatisfyAmplify") == (dynamic_cast<HealthSatisfyAmplify*>(passive.get()) != nullptr) &&
        (className == "ReactionAmplify") == (dynamic_cast<ReactionAmplify*>(passive.get()) != nullptr) &&
        (className == "ShieldAmplify") == (dynamic_cast<ShieldAmplify*>(passive.get()) != nullptr) &&
        (className == "StampDamageAmplify") == (dynamic_cast<StampDamageAmplify*>(passive.get()) != nullptr);
    // Each cast must succeed exactly when its name was asked for. For the four names without a
    // cast of their own, this means that all casts must fail.
    EXPECT_TRUE(kindMatches);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PassiveFactoryTest,
                         ::testing::Values("PassiveBase", "AttackDamageAmplify", "AttackWhenDamagedAmplify",
                                           "DefeatAmplify", "HealthSatisfyAmplify", "ReactionAmplify", "ShieldAmplify",
                                           "StampDamageAmplify"));

class PassiveFactoryFieldsTest : public PassiveFixture {};

TEST_F(PassiveFactoryFieldsTest, KindsTakeTheirOwnFieldsFromTheRows) {
    // The trailing arguments are the threshold and the list of type codes. The shield row passes
    // neither, so the 9, Fire and 1.5 expected below come from the helper's own values.
    InstallPassiveTables({PassiveRowsOf("HealthSatisfyAmplify", {.id = 1}, 0.9f),
                          PassiveRowsOf("ReactionAmplify", {.id = 2}, 0, {1, 2}),
                          PassiveRowsOf("StampDamageAmplify", {.id = 3}, 0, {1, 2}),
                          PassiveRowsOf("ShieldAmplify", {.id = 4})});
    auto health = std::dynamic_pointer_cast<HealthSatisfyAmplify>(PassiveFactory::BuildPassiveSkill(1, 1));
    auto reaction = std::dynamic_pointer_cast<ReactionAmplify>(PassiveFactory::BuildPassiveSkill(2, 1));
    auto stamp = std::dynamic_pointer_cast<StampDamageAmplify>(PassiveFactory::BuildPassiveSkill(3, 1));
    auto shield = std::dynamic_pointer_cast<ShieldAmplify>(PassiveFactory::BuildPassiveSkill(4, 1));
    ASSERT_TRUE(health && reaction && stamp && shield);
    EXPECT_TRUE(health->IsGE);
    EXPECT_FLOAT_EQ(health->ParamValue, 0.9f);
    EXPECT_EQ(reaction->ContextReactionTypes, (std::vector<ReactionType>{ReactionType(1), ReactionType(2)}));
    // Codes 1 and 2 are read as elements here, Water and Fire, while the same numbers in the
    // reaction row are reaction types.
    EXPECT_EQ(stamp->ContextElementalTypes, (std::vector<ElementalType>{ElementalType::Water, ElementalType::Fire}));
    EXPECT_EQ(shield->ShieldId, 9);
    EXPECT_EQ(shield->ElementalType, ElementalType::Fire);
    EXPECT_FLOAT_EQ(shield->AttachUnit, 1.5f);
}

// Three ways to fail, with one error each: a class name that no kind has, a known id at an absent
// level, and an absent id.
TEST_F(PassiveFactoryFieldsTest, UnknownClassOrMissingRowBuildsNothingAndIsLogged) {
    InstallPassiveTables({PassiveRowsOf("Amplifier", {.id = 1}), PassiveRowsOf("PassiveBase", {.id = 2})});
    platform::LogCapture log;
    EXPECT_FALSE(PassiveFactory::BuildPassiveSkill(1, 1));
    EXPECT_FALSE(PassiveFactory::BuildPassiveSkill(2, 3));
    EXPECT_FALSE(PassiveFactory::BuildPassiveSkill(5, 1));
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 3u);
    // Runs after the count, so whatever this call logs is not part of the 3. The add stands first
    // in the condition, so the list is read after it.
    EXPECT_TRUE(manager().AddPassiveSkill(2, 3) == nullptr && manager().PassiveSkills.empty());
}

}  // namespace
}  // namespace game::test
