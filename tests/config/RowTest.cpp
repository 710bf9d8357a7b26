/*
 * Pins the text form of table rows and the rules for changing a row after it is loaded. Rows come
 * from the sample data by way of SampleOf, from a table built in the test or straight from a
 * constructor, and are mostly compared through ToString, so a changed field order or number format
 * shows up as a different string. The last test covers derived equipment values, whose setters act
 * on the shared row and are therefore visible through the table as well.
 */
#include <gtest/gtest.h>

#include <string>

#include "config/TableFixtures.h"
#include "config/tables/TableTypes.h"

namespace game {
namespace {

using nlohmann::json;

// Builds a one-row table from the sample data and returns its row. The table is a temporary that
// is gone after the statement; the returned pointer shares ownership and keeps the row alive.
template <typename Tb>
RowPtr<typename Tb::RowType> SampleOf() {
    return Tb(json::array({test::SampleRow(std::string(Tb::Info.file))})).DataList().at(0);
}

TEST(RowTest, ToStringListsFieldsInReadOrder) {
    // A comma follows each field, the last one included, while list elements have commas only
    // between them.
    EXPECT_EQ(Pair(3, 10).ToString(), "{ Type:3,Value:10,}");
    // Vector components print with two decimals, unlike plain floats, where 0.5 stays 0.5 and 1
    // has no decimal point.
    EXPECT_EQ(SampleOf<TbBuffAffect>()->ToString(),
              "{ Id:1,Type:0,Target:11,ImpactCount:1,BuffTypes:[1],BuffParams:[0.5],Interval:1,ImpactFxId:2,"
              "FxOffset:(0.00, 1.50, 0.00),Desc:atk up,}");
    EXPECT_EQ(SampleOf<TbMonster>()->ToString(),
              "{ Id:1000,LevelId:1,Name:slime,Career:0,ElementalType:1,ShieldId:1,SkillIds:[{ Type:5,Value:2,}],"
              "Model:,Icon:i,GrowFactor:1,Desc:d,}");
    // Booleans print as True or False, and a named enum value prints as its name.
    EXPECT_EQ(SampleOf<item::TbItem>()->ToString(),
              "{ Id:1,Name:potion,Desc:heals,Price:10,UpgradeToItemId:0,ExpireTime:3,BatchUseable:True,Quality:BLUE,"
              "ExchangeStream:{ Id:1,Num:2,},ExchangeList:[{ Id:3,Num:4,}],ExchangeColumn:{ Id:5,Num:6,},}");
    // The two level rows share most fields in one order; only the monster row has the shield switch,
    // its attach unit, the skill interval and the dizzy duration.
    EXPECT_EQ(SampleOf<TbMonsterLevel>()->ToString(),
              "{ Id:1,Lv:1,LvFactor:1,Hp:101,ShieldValid:0,ShieldAttachUnit:1,Shield:300,ShieldFactor:0,"
              "SkillUseInterval:0,Attack:25,CountPerAttack:1,AttackFrequency:1,AttackInterval:1,Defense:5,Dodge:0,"
              "Counter:0,CriticalRate:0,CriticalDamageRate:0,Suck:0,PostwarHealing:0,MaxStar:3,Exp:0,"
              "StarDebuffDizzyDuration:1,CombatDelay:0,PhysicalResistance:0.1,WaterResistance:0.1,"
              "FireResistance:0.1,IceResistance:0.1,ThunderResistance:0.1,GrassResistance:0.1,}");
    EXPECT_EQ(SampleOf<TbHeroLevel>()->ToString(),
              "{ Id:1,Lv:1,LvFactor:1,Hp:100,Shield:0,ShieldFactor:0,Attack:10,CountPerAttack:1,AttackFrequency:1,"
              "AttackInterval:1,Defense:5,Dodge:0.1,Counter:0.1,CriticalRate:0.1,CriticalDamageRate:0.5,Suck:0,"
              "PostwarHealing:0,MaxStar:3,Exp:0,CombatDelay:0.5,PhysicalResistance:0.1,WaterResistance:0.1,"
              "FireResistance:0.1,IceResistance:0.1,ThunderResistance:0.1,GrassResistance:0.1,}");
    // Absent optional and nested rows print nothing; a non-member enum value prints as its number.
    item::Item bare(2, "n", "d", 0, 0, std::nullopt, false, static_cast<item::EQuality>(7), nullptr, {}, nullptr);
    EXPECT_EQ(bare.ToString(),
              "{ Id:2,Name:n,Desc:d,Price:0,UpgradeToItemId:0,ExpireTime:,BatchUseable:False,Quality:7,"
              "ExchangeStream:,ExchangeList:[],ExchangeColumn:,}");
    // Floats in their shortest round-trip form.
    SkillLevel level(1, 2, 0.1f, 3, 1.25f, 25, {7, 8}, {}, "");
    EXPECT_EQ(level.ToString(), "{ Id:1,Lv:2,PowerRate:0.1,ImpactCount:3,Cd:1.25,Cost:25,BuffIds:[7,8],PassiveIds:[],Desc:,}");
}

TEST(RowTest, AllFieldConstructorMatchesTheJsonReader) {
    auto fromJson = SampleOf<TbAbyssUnit>();
    // The arguments follow the order in which the fields are read and printed; swapped ones would
    // show up in the text.
    AbyssUnit direct(1, 1, 0, 1);
    EXPECT_EQ(direct.ToString(), fromJson->ToString());
    EXPECT_EQ(AbyssUnit::DeserializeAbyssUnit(test::SampleRow("tbabyssunit"))->ToString(), direct.ToString());
    // A default-built row has zero numbers and empty strings. The expected beginning is 24
    // characters long, so the remaining fields are left open.
    EXPECT_EQ(Equip().ToString().substr(0, 24), "{ Id:0,Name:,Category:0,");
    EXPECT_EQ(Prop().Icon, "");
}

TEST(RowTest, EquipDerivedFieldsChangeOnlyThroughNamedSetters) {
    TbEquip equips(json::array({test::SampleRow("tbequip")}));
    RowPtr<Equip> equip = equips.Get(1);
    EXPECT_FLOAT_EQ(equip->CriticalRate, 0.03f);

    equip->SetCriticalRate(0.04f);
    // The result tells whether the name belongs to a derived value. Hp and AttackFrequency do not,
    // so the calls are refused, and Hp is still 100 further down.
    EXPECT_TRUE(equip->SetDerivedAttr("WindBonus", 0.5f));
    EXPECT_FALSE(equip->SetDerivedAttr("Hp", 1));
    EXPECT_FALSE(equip->SetDerivedAttr("AttackFrequency", 1));
    // Every holder of the shared row sees the new values, also through the table.
    EXPECT_FLOAT_EQ(equips.Get(1)->CriticalRate, 0.04f);
    EXPECT_FLOAT_EQ(equips.Get(1)->WindBonus, 0.5f);
    EXPECT_EQ(equips.Get(1)->Hp, 100);

    ASSERT_EQ(Equip::DerivedAttrNames().size(), 16u);
    // Sets all 16 names to 2, after which the 16 fields are read one by one. A name tied to the
    // wrong field would leave some field at its old value.
    for (auto name : Equip::DerivedAttrNames()) EXPECT_TRUE(equip->SetDerivedAttr(name, 2.0f)) << name;
    // Converting each field to float gives the braced list a single element type.
    for (float value : {float(equip->CriticalRate), float(equip->CriticalDamageRate), float(equip->HpPercent),
                        float(equip->AttackPercent), float(equip->DefensePercent), float(equip->PhysicalBonus),
                        float(equip->WaterBonus), float(equip->FireBonus), float(equip->IceBonus),
                        float(equip->ThunderBonus), float(equip->GrassBonus), float(equip->WindBonus),
                        float(equip->ElementalMastery), float(equip->Counter), float(equip->Dodge), float(equip->Suck)})
        EXPECT_EQ(value, 2.0f);
    // These two are not among the derived names, so they keep their sample values after the loop.
    EXPECT_FLOAT_EQ(equip->CoolingDown, 0.17f);
    EXPECT_FLOAT_EQ(equip->StarDebuffDizzyDuration, 0.5f);
}

}  // namespace
}  // namespace game
