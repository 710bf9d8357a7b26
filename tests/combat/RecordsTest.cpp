/*
 * Checks the records for skills, passives and shields against small config tables and worked
 * numbers. Skill and passive records hold an id and a level and find their rows through the
 * ConfigManager singleton, so the fixture installs the tables before a test makes a record. Shield
 * tests need no tables: a shield pairs its points with an element gauge, and the factor from
 * Attachment decides how many points a hit costs.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <stdexcept>

#include "combat/element/Attachment.h"
#include "combat/records/PassiveVo.h"
#include "combat/records/ShieldVo.h"
#include "combat/records/SkillVo.h"
#include "config/ConfigManager.h"
#include "platform/scene/SceneObject.h"
#include "support/CombatFixture.h"
#include "support/CombatRows.h"

using namespace game;

namespace {

class SkillRecordTest : public test::CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        Tables tables;
        tables.Set(TbSkill({test::SkillRow(7)}));
        // The gaps matter: skill 7 has no row for level 5, and level 4 has a cooldown of 0, which
        // gives the cooldown tests both of their awkward cases.
        tables.Set(TbSkillLevel(
            {test::SkillLevelRow(7, 2, 6), test::SkillLevelRow(7, 3, 4), test::SkillLevelRow(7, 4, 0)}));
        tables.Set(TbPassiveSkill({test::PassiveSkillRow(9, "PassiveBase")}));
        tables.Set(TbPassiveSkillLevel(
            {test::PassiveSkillLevelRow(9, 1, 0.2f), test::PassiveSkillLevelRow(9, 2, 0.4f)}));
        ConfigManager::Instance().SetTables(std::make_shared<const Tables>(std::move(tables)));
    }
    void TearDown() override {
        // The manager outlives the test, so the tables are taken out again; otherwise the next
        // test would find these rows.
        ConfigManager::Instance().SetTables(nullptr);
        CombatFixture::TearDown();
    }
};

}  // namespace

TEST_F(SkillRecordTest, LevelChangeDropsTheKeptLevelRow) {
    SkillVo skill(7, 2);
    EXPECT_EQ(skill.SkillLevel()->Cd, 6);
    EXPECT_EQ(skill.SkillConfig()->Id, 7);
    // SkillLevel() was already read at level 2, so a row kept from that call would be stale here.
    skill.SetLv(3);
    EXPECT_EQ(skill.SkillLevel()->Lv, 3);
    skill.SetLv(0);
    EXPECT_FALSE(skill.Enabled());
    EXPECT_EQ(skill.SkillLevel(), nullptr);
    // An unknown skill id throws, while a missing level row only gives null.
    EXPECT_THROW(SkillVo(8, 1).SkillConfig(), std::exception);
    // Equality and hash use the id alone, so two levels of one skill are the same key in a hashed
    // container.
    EXPECT_EQ(SkillVo(7, 1), SkillVo(7, 3));
    EXPECT_EQ(std::hash<SkillVo>()(SkillVo(7, 1)), std::hash<int>()(7));
}

TEST_F(SkillRecordTest, CooldownShare) {
    struct Case {
        int lv;
        float cd, share;
    };
    // level 2 has Cd 6, level 4 has Cd 0, level 5 has no row
    for (const Case& c :
         {Case{2, 1.5f, 0.25f}, Case{2, -0.1f, 0}, Case{2, 7, 1}, Case{4, 1, 0}, Case{5, 1, 0}}) {
        SkillVo skill(7, c.lv);
        skill.cd = c.cd;
        // The share is cd over the row's Cd, held within 0 and 1: 1.5 / 6 = 0.25, -0.1 gives 0 and
        // 7 gives 1. A Cd of 0 or a missing row gives 0 instead of a division.
        EXPECT_FLOAT_EQ(skill.cdNormalize(), c.share) << c.lv << " " << c.cd;
    }
}

TEST_F(SkillRecordTest, CoolingdownStartsFromTheLevelRowAndResetEndsIt) {
    SkillVo skill(7, 2);
    skill.Coolingdown();
    EXPECT_TRUE(skill.coolingdown);
    EXPECT_EQ(skill.cd, 6);
    skill.Reset();
    EXPECT_FALSE(skill.coolingdown);
    EXPECT_EQ(skill.cd, 0);
    // Starting a cooldown needs the level row and throws without it, unlike cdNormalize, which
    // answers 0 for the same level.
    EXPECT_THROW(SkillVo(7, 5).Coolingdown(), std::logic_error);
}

TEST_F(SkillRecordTest, PassiveRecordLooksUpItsRows) {
    PassiveVo passive(9, 1);
    EXPECT_EQ(passive.PassiveSkillConfig()->ClassName, "PassiveBase");
    EXPECT_FLOAT_EQ(passive.PassiveSkillLevel()->AffectAttrValue, 0.2f);
    passive.SetLv(2);
    EXPECT_FLOAT_EQ(passive.PassiveSkillLevel()->AffectAttrValue, 0.4f);
    passive.SetLv(3);
    EXPECT_EQ(passive.PassiveSkillLevel(), nullptr);
}

TEST(ShieldVoTest, SetDataBuildsAnEndlessNoCdGauge) {
    ShieldVo shield(5, ElementalType::Fire, 2, 100);
    ASSERT_NE(shield.AttachmentData, nullptr);
    EXPECT_EQ(shield.AttachmentData->attachType, AttachType::NoCd);
    EXPECT_EQ(shield.AttachmentData->elementalType, ElementalType::Fire);
    EXPECT_EQ(shield.AttachmentData->currentAttachUnit, 2);
    EXPECT_EQ(shield.AttachmentData->attenuationUnit, 0);
    EXPECT_EQ(shield.AttachmentData->attachDuration, std::numeric_limits<float>::max());
    EXPECT_EQ(shield.CurrentShield, 100);
    // Amount() is the gauge's 2 units, not the 100 shield points.
    EXPECT_EQ(shield.Amount(), 2);
    EXPECT_EQ(ShieldVo().ShieldNormailize(), 0);
    EXPECT_EQ(shield.ToString(), "ShieldVo => id: 5 CurrentShield: 100 Shield: 100 ShieldNormailize: 1");
}

TEST(ShieldVoTest, AbsorbsByElement) {
    struct Case {
        const char* name;
        ElementalType shieldElement, hitElement;
        float points, damage, absorbed, left, result;
    };
    // One shield point covers f points of damage. At f 0.5, 100 points stop 50 of 300 and leave
    // -250; at f 2 they stop 200 and leave -100. A hit of 40 at f 0.5 costs 80 points.
    const Case cases[] = {
        {"same element, f 1.5", ElementalType::Fire, ElementalType::Fire, 100, -50, 50 / 1.5f,
         100 - 50 / 1.5f, 0},
        {"hit restrains shield, f 0.5", ElementalType::Fire, ElementalType::Water, 100, -300, 100, 0, -250},
        {"shield restrains hit, f 2", ElementalType::Fire, ElementalType::Ice, 100, -300, 100, 0, -100},
        {"wind shield is restrained by any hit", ElementalType::Wind, ElementalType::Thunder, 100, -40, 80,
         20, 0},
        {"no relation, f 1", ElementalType::Thunder, ElementalType::Physical, 10, -30, 10, 0, -20},
        {"used up exactly", ElementalType::Thunder, ElementalType::Physical, 30, -30, 30, 0, 0},
    };
    for (const Case& c : cases) {
        ShieldVo shield(1, c.shieldElement, 1, c.points);
        // A value that no case expects, so the test fails if AddShield leaves the output
        // unwritten.
        float absorbed = -1;
        // With a null aura the factor comes from the two elements alone, with no look at a
        // standing gauge.
        float rest = shield.AddShield(c.damage, Attachment::ShieldElementFactor(shield, nullptr, c.hitElement),
                                      absorbed);
        EXPECT_FLOAT_EQ(absorbed, c.absorbed) << c.name;
        EXPECT_FLOAT_EQ(shield.CurrentShield, c.left) << c.name;
        EXPECT_FLOAT_EQ(rest, c.result) << c.name;
    }
}

class ShieldAuraTest : public test::CombatFixture {};

TEST_F(ShieldAuraTest, FactorFollowsTheGaugeCopyOnTheAura) {
    auto* aura = NewObject("unit")->AddComponent<Attachment>();
    ShieldVo shield(1, ElementalType::Fire, 1, 100);
    float absorbed = 0;

    // Not yet on the aura (or already gone from it): the shield's element takes no part.
    EXPECT_EQ(Attachment::ShieldElementFactor(shield, aura, ElementalType::Fire), 1);

    // The aura gets a clone, so using up the gauge there leaves the shield's own data as it was.
    auto copy = shield.AttachmentData->Clone();
    aura->PureAttach(copy, false);
    EXPECT_EQ(Attachment::ShieldElementFactor(shield, aura, ElementalType::Fire), 1.5f);

    copy->currentAttachUnit = 0;  // reactions used the copy up
    // With the copy at 0 the factor falls back to 1, so a hit of 50 costs 50 points; at 1.5 it
    // would cost about 33.3.
    float rest = shield.AddShield(-50, Attachment::ShieldElementFactor(shield, aura, ElementalType::Fire), absorbed);
    EXPECT_EQ(rest, 0);
    EXPECT_FLOAT_EQ(absorbed, 50);
    EXPECT_FLOAT_EQ(shield.CurrentShield, 50);
    EXPECT_EQ(shield.Amount(), 1);  // the shield's own record is untouched
}
