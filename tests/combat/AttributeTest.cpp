/*
 * Checks the attribute blocks and the combat record that adds them up. A block stores single
 * values and announces writes through OnAttrUpdated. The record combines its own base block with
 * an equipment and an extra block, and derives totals such as attack, health and shield on
 * request. Further tests cover anger, stars and rebirth on the record, and the display helpers
 * that turn a code and a record into a number or text.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "combat/attr/AttrUtils.h"
#include "combat/attr/AvatarBaseVo.h"
#include "combat/attr/CombatUnitVo.h"
#include "combat/records/ShieldVo.h"
#include "platform/core/Log.h"

using namespace game;

namespace {

// The equipment and extra blocks come with the record, while the base block has to be supplied
// before a total is read from it.
std::shared_ptr<CombatUnitVo> RecordWithBase() {
    auto record = std::make_shared<CombatUnitVo>();
    record->AvatarBaseVo = std::make_shared<AvatarBaseVo>();
    return record;
}

// One setter call and the code it has to raise. The write is a function so that setters with int
// and float parameters fit one table.
struct AnnounceCase {
    const char* name;
    std::function<void(AvatarBaseVo&)> write;
    AttrType expected;
};

}  // namespace

TEST(AvatarBaseVoTest, AnnouncingWritesRaiseTheirOwnCode) {
    // The code does not always carry the setter's name: SetCurrentAnger raises Anger.
    const std::vector<AnnounceCase> cases = {
        {"Attack", [](AvatarBaseVo& b) { b.SetAttack(5); }, AttrType::Attack},
        {"Defense", [](AvatarBaseVo& b) { b.SetDefense(5); }, AttrType::Defense},
        {"HpPercent", [](AvatarBaseVo& b) { b.SetHpPercent(0.1f); }, AttrType::HpPercent},
        {"CriticalDamageRate", [](AvatarBaseVo& b) { b.SetCriticalDamageRate(1); },
         AttrType::CriticalDamageRate},
        {"StarDebuffDizzyDuration", [](AvatarBaseVo& b) { b.SetStarDebuffDizzyDuration(1); },
         AttrType::StarDebuffDizzyDuration},
        {"PostwarHealing", [](AvatarBaseVo& b) { b.SetPostwarHealing(3); }, AttrType::PostwarHealing},
        {"CurrentAnger", [](AvatarBaseVo& b) { b.SetCurrentAnger(3); }, AttrType::Anger},
        {"GrassBonus", [](AvatarBaseVo& b) { b.SetGrassBonus(0.1f); }, AttrType::GrassBonus},
        {"WindBonus", [](AvatarBaseVo& b) { b.SetWindBonus(0.1f); }, AttrType::WindBonus},
        {"WindResistance", [](AvatarBaseVo& b) { b.SetWindResistance(0.1f); }, AttrType::WindResistance},
        {"CoolingDown", [](AvatarBaseVo& b) { b.SetCoolingDown(0.1f); }, AttrType::CoolingDown},
        {"IgnoreDefense", [](AvatarBaseVo& b) { b.SetIgnoreDefense(0.1f); }, AttrType::IgnoreDefense},
    };
    for (const auto& c : cases) {
        AvatarBaseVo block;
        std::vector<AttrType> heard;
        block.OnAttrUpdated.Add([&](AttrType code) { heard.push_back(code); });
        c.write(block);
        // The list must hold exactly one code, so a setter that announces twice fails just as a
        // silent one does.
        EXPECT_EQ(heard, std::vector<AttrType>{c.expected}) << c.name;
    }
}

TEST(AvatarBaseVoTest, PlainMembersAndClearAnnounceNothing) {
    AvatarBaseVo block;
    int heard = 0;
    block.OnAttrUpdated.Add([&](AttrType) { ++heard; });
    // These are public fields written directly, so no setter runs that could announce the change.
    block.ElementalMastery = 10;
    block.ReactionFactor = 1;
    block.MaxHealth = 5;
    // Clear resets values that have announcing setters, yet listeners hear nothing of it. Whoever
    // shows these values has to refresh after a Clear.
    block.Clear();
    EXPECT_EQ(heard, 0);
}

TEST(AvatarBaseVoTest, BonusListIsOneObjectRefreshedAfterWrites) {
    AvatarBaseVo block;
    // The address is kept across the writes below to show that the list is refilled in place and
    // not replaced.
    const std::vector<float>* first = &block.BonusList();
    EXPECT_EQ(*first, std::vector<float>(7, 0.0f));
    block.SetWindBonus(0.3f);
    block.SetGrassBonus(0.2f);
    const std::vector<float>& second = block.BonusList();
    EXPECT_EQ(&second, first);
    // A place in the list is the element's number: grass is 5, wind is 6, and fire is 2 in the
    // resistance list below.
    EXPECT_FLOAT_EQ(second[5], 0.2f);
    EXPECT_FLOAT_EQ(second[6], 0.3f);
    block.SetFireResistance(0.4f);
    EXPECT_FLOAT_EQ(block.ResistanceList()[2], 0.4f);
    // Bonuses and resistances live in separate lists, so reading one after a resistance write
    // leaves the wind bonus at 0.3.
    EXPECT_FLOAT_EQ(block.BonusList()[6], 0.3f);
}

// The direct read gives each element what the list holds at its place, so a switch arm wired to
// the wrong field shows; an element past the seven throws as the list does.
TEST(AvatarBaseVoTest, ResistanceReadsWhatTheListHoldsForEachElement) {
    AvatarBaseVo block;
    block.SetPhysicalResistance(0.1f);
    block.SetWaterResistance(0.2f);
    block.SetFireResistance(0.3f);
    block.SetIceResistance(0.4f);
    block.SetThunderResistance(0.5f);
    block.SetGrassResistance(0.6f);
    block.SetWindResistance(0.7f);
    for (int element = 0; element < AvatarBaseVo::ElementCount; ++element)
        EXPECT_EQ(block.Resistance(static_cast<ElementalType>(element)), block.ResistanceList()[element])
            << "element " << element;
    for (ElementalType past : {ElementalType::Surge, ElementalType::Burn, ElementalType::Freeze})
        EXPECT_THROW(block.Resistance(past), std::out_of_range);
}

TEST(AvatarBaseVoTest, ClearZeroesSumsKeepsPercentagesAndTakesAngerFromOldCap) {
    AvatarBaseVo block;
    block.SetCriticalDamageRate(1.5f);
    block.SetDodge(0.3f);
    block.Health = 40;
    block.SetHpPercent(0.25f);
    block.MaxAnger = 200;
    block.ReactionBaseMultipler = 2;
    block.Shield = 7;
    block.Lv = 9;
    // Switched off on purpose, since Clear is expected to turn announcements on again.
    block.enableAttrUpdatedInvoke = false;
    block.Clear();
    EXPECT_EQ(block.CriticalDamageRate(), 0);
    EXPECT_EQ(block.Dodge(), 0);
    EXPECT_EQ(block.Health, 0);
    // HpPercent survives Clear, unlike the dodge and critical damage values above.
    EXPECT_FLOAT_EQ(block.HpPercent(), 0.25f);
    EXPECT_EQ(block.MaxAnger, 0);
    // Current anger ends at the cap that held before Clear, 200, although the cap itself is now 0.
    // The order matters: with the cap zeroed first, the old 200 would be lost.
    EXPECT_EQ(block.CurrentAnger(), 200);
    EXPECT_EQ(block.ReactionBaseMultipler, 1);
    // Shield and Lv are left alone by Clear, so a block that is reused keeps them until they are
    // written again.
    EXPECT_EQ(block.Shield, 7);
    EXPECT_EQ(block.Lv, 9);
    EXPECT_TRUE(block.enableAttrUpdatedInvoke);

    AvatarBaseVo negativeCap;
    negativeCap.MaxAnger = -5;
    negativeCap.Clear();
    // With a cap of -5 the larger of 0 and the cap is 0, so anger does not turn negative here.
    EXPECT_EQ(negativeCap.CurrentAnger(), 0);
}

TEST(AvatarBaseVoTest, CurrentAngerStoresTheLargerOfValueAndCap) {
    struct Case {
        int cap, written, stored;
    };
    // The cap works as a lower bound here: 30 under a cap of 200 is stored as 200, -5 under a cap
    // of 0 as 0, and 30 over a cap of 0 stays 30.
    for (const Case& c : {Case{0, 30, 30}, Case{0, -5, 0}, Case{200, 30, 200}}) {
        AvatarBaseVo block;
        block.MaxAnger = c.cap;
        block.SetCurrentAnger(c.written);
        EXPECT_EQ(block.CurrentAnger(), c.stored) << c.cap << " " << c.written;
    }
}

TEST(AvatarBaseVoTest, AnnouncementsGatedBySwitch) {
    AvatarBaseVo block;
    int heard = 0;
    block.OnAttrUpdated.Add([&](AttrType) { ++heard; });
    // The switch silences the announcement and nothing else; the value is still stored, as the
    // last check shows.
    block.enableAttrUpdatedInvoke = false;
    block.SetAttack(3);
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(block.Attack(), 3);
}

TEST(CombatUnitVoTest, PercentagePartsRoundHalvesToEven) {
    struct Case {
        float percent;
        int extra;
    };
    // 10 x 0.25 = 2.5 -> 2; 10 x 0.75 = 7.5 -> 8; 10 x 0.35 = 3.5 -> 4
    for (const Case& c : {Case{0.25f, 2}, Case{0.75f, 8}, Case{0.35f, 4}}) {
        auto record = RecordWithBase();
        record->AvatarBaseVo->MaxHealth = 10;
        // The percentage sits in the equipment block but is taken of the base block's maximum of
        // 10.
        record->EquipAttrVo->SetHpPercent(c.percent);
        EXPECT_EQ(record->MaxHealthExtra(), c.extra) << c.percent;
        EXPECT_EQ(record->MaxHealth(), 10 + c.extra);
    }
}

TEST(CombatUnitVoTest, WeaponAttackMovesIntoTheBaseAndThePercentageBasis) {
    auto record = RecordWithBase();
    record->AvatarBaseVo->SetAttack(100);
    // The weapon's 50 is already inside the equipment's 70. It counts towards the base, so the
    // extra part has to give it up again, or the total would hold it twice.
    record->AttackWeaponBase = 50;
    record->EquipAttrVo->SetAttack(70);  // includes the weapon's 50
    record->ExtraAttrVo->SetAttack(5);
    record->ExtraAttrVo->SetAttackPercent(0.1f);
    EXPECT_EQ(record->AttackBase(), 150);
    EXPECT_EQ(record->AttackExtra(), 40);  // 70 + 5 + R(0.1 x 150) - 50
    // 100 base + 70 equipment + 5 extra + 15 from the percentage, which is a tenth of 150 and not
    // of 100.
    EXPECT_EQ(record->Attack(), 190);
    EXPECT_EQ(record->AttackBase() + record->AttackExtra(), record->Attack());

    record->AvatarBaseVo->SetDefense(40);
    record->EquipAttrVo->SetDefensePercent(0.5f);
    // 40 + 0.5 x 40 = 60; defence has no weapon share in this test.
    EXPECT_EQ(record->Defense(), 60);
}

TEST(CombatUnitVoTest, SumsAndTheTwoBlockAngerStatistics) {
    auto record = RecordWithBase();
    record->AvatarBaseVo->SetDodge(0.1f);
    record->EquipAttrVo->SetDodge(0.2f);
    record->ExtraAttrVo->SetDodge(0.3f);
    EXPECT_FLOAT_EQ(record->Dodge(), 0.6f);
    record->AvatarBaseVo->SetWaterBonus(0.1f);
    record->ExtraAttrVo->SetWaterBonus(0.2f);
    // The elemental getters add up the blocks as well: 0.1 from the base and 0.2 from the extra
    // block.
    EXPECT_FLOAT_EQ(record->GetBonus(ElementalType::Water), 0.3f);
    record->EquipAttrVo->SetIceResistance(0.4f);
    EXPECT_FLOAT_EQ(record->GetResistance(ElementalType::Ice), 0.4f);

    record->AvatarBaseVo->MaxAnger = 200;
    // The large equipment values are there to be left out. The cap is 200 + 10 from the base and
    // extra blocks, and the gain stays at the base block's 25.
    record->EquipAttrVo->MaxAnger = 1000;
    record->ExtraAttrVo->MaxAnger = 10;
    record->AvatarBaseVo->AngerDelta = 25;
    record->EquipAttrVo->AngerDelta = 100;
    EXPECT_EQ(record->MaxAnger(), 210);
    EXPECT_EQ(record->AngerDelta(), 25);

    record->AvatarBaseVo->Shield = 100;
    record->EquipAttrVo->Shield = 20;
    record->ExtraAttrVo->ShieldFactor = 0.5f;
    // The shield factor scales the sum of the blocks: (100 + 20) x (1 + 0.5) = 180.
    EXPECT_FLOAT_EQ(record->Shield(), 180);

    record->Id = 1001;
    record->Seat = 2;
    // 1001 x 10000 + 2 x 1000 = 10012000, so the seat takes the thousands place under the id.
    EXPECT_EQ(record->InstanceId(), 10012000);
}

TEST(CombatUnitVoTest, AngerGainIsCappedWithoutLowerBound) {
    auto record = RecordWithBase();
    record->AvatarBaseVo->MaxAnger = 200;
    record->AvatarBaseVo->AngerDelta = 25;
    // A new record starts with 50 anger, before any gain.
    EXPECT_EQ(record->CurrentAnger, 50);
    record->CurrentAnger = 190;
    // Without an argument the gain is AngerDelta: 190 + 25 = 215, cut to the cap of 200.
    record->Angry();
    EXPECT_EQ(record->CurrentAnger, 200);
    // A negative gain is subtracted in full, 200 - 300 = -100, with no floor at 0.
    record->Angry(-300);
    EXPECT_EQ(record->CurrentAnger, -100);
    // At -100 even a cost of 0 is not covered.
    EXPECT_FALSE(record->CheckEnoughAnger(0));
}

TEST(CombatUnitVoTest, HealthNormalizedAndDeath) {
    auto record = RecordWithBase();
    // The maximum is still 0 here, and the ratio is given as 0 instead of dividing by it.
    EXPECT_EQ(record->HealthNormalized(), 0);
    record->AvatarBaseVo->MaxHealth = 100;
    record->Health = 150;
    // Health may exceed the maximum, but the ratio stops at 1: 150 of 100 does not give 1.5.
    EXPECT_EQ(record->HealthNormalized(), 1);
    record->Health = 25;
    EXPECT_FLOAT_EQ(record->HealthNormalized(), 0.25f);
    EXPECT_FALSE(record->IsDead());
    record->Health = 0;
    EXPECT_TRUE(record->IsDead());
}

TEST(CombatUnitVoTest, StarWritesAnnounceTheNewCount) {
    auto record = RecordWithBase();
    std::vector<int> heard;
    record->OnStarUpdated.Add([&](int stars) { heard.push_back(stars); });
    record->SetCurrentStar(2);
    // Repeats the announcement with the current count and without a new write, which is why the
    // list holds 2 twice.
    record->FireOnStarUpdated();
    EXPECT_EQ(heard, (std::vector<int>{2, 2}));
    record->AvatarBaseVo->MaxStar = 2;
    EXPECT_TRUE(record->IsFullStar());
}

TEST(CombatUnitVoTest, ShieldEnabledAndRebirthRefillsHealthAndShield) {
    auto record = RecordWithBase();
    // A record without a shield object answers false, so callers may ask before one is set.
    EXPECT_FALSE(record->CheckShieldEnabled());
    record->ShieldVo = std::make_shared<ShieldVo>(3, ElementalType::Fire, 2, 100);
    EXPECT_TRUE(record->CheckShieldEnabled());
    record->ShieldVo->CurrentShield = 0;
    // Both the shield amount and its gauge are emptied, so that Rebirth has to restore the two of
    // them.
    record->ShieldVo->AttachmentData->currentAttachUnit = 0;
    EXPECT_FALSE(record->CheckShieldEnabled());
    record->AvatarBaseVo->MaxHealth = 80;
    record->Health = 0;
    record->Rebirth();
    EXPECT_EQ(record->Health, 80);
    // The shield returns to the 100 and the gauge to the 2 units it was built with, while health
    // returns to the maximum of 80.
    EXPECT_EQ(record->ShieldVo->CurrentShield, 100);
    EXPECT_EQ(record->ShieldVo->Amount(), 2);
    EXPECT_TRUE(record->CheckShieldEnabled());

    auto offShield = RecordWithBase();
    // The first argument of 0 keeps the shield disabled although it is built with an amount of
    // 100.
    offShield->ShieldVo = std::make_shared<ShieldVo>(0, ElementalType::Fire, 1, 100);
    EXPECT_FALSE(offShield->CheckShieldEnabled());
}

TEST(AttrUtilsTest, DisplayValuesByCode) {
    auto record = RecordWithBase();
    record->Health = 42;
    record->AvatarBaseVo->SetAttack(7);
    record->AvatarBaseVo->ElementalMastery = 2.5f;
    record->AvatarBaseVo->SetCriticalRate(0.125f);
    record->AvatarBaseVo->SetThunderResistance(0.5f);
    EXPECT_EQ(AttrUtils::GetAttrValue_Int(AttrType::HP, *record), 42);
    // The fraction is dropped for a float kind shown as an integer: 2.5 is given as 2.
    EXPECT_EQ(AttrUtils::GetAttrValue_Int(AttrType::ElementalMastery, *record), 2);
    EXPECT_EQ(AttrUtils::GetAttrValue_Int(AttrType::Dodge, *record), 0);
    // The test writes no anger cap, so this text does not come from a value set above.
    EXPECT_EQ(AttrUtils::GetAttrValueStr(AttrType::PowerMax, *record), "200");
    EXPECT_EQ(AttrUtils::GetAttrValueStr(AttrType::Attack, *record), "7");
    // The fraction is shown in hundredths, 0.125 x 100 = 12.5, with the digits the format asks
    // for. The last argument decides on the percent sign, so the next line gives a bare "50".
    EXPECT_EQ(AttrUtils::GetAttrValueStr(AttrType::CriticalRate, *record, "0.0", true), "12.5%");
    EXPECT_EQ(AttrUtils::GetAttrValueStr(AttrType::ThunderResistance, *record, "0", false), "50");
}

TEST(AttrUtilsTest, UnservedFloatCodeLogsAndGivesZero) {
    auto record = RecordWithBase();
    // Attack holds 7, so a result of 0 shows that the float read does not fall back to the integer
    // value.
    record->AvatarBaseVo->SetAttack(7);
    platform::LogCapture capture;
    EXPECT_EQ(AttrUtils::GetAttrValue_Float(AttrType::Attack, *record), 0);
    EXPECT_TRUE(capture.Contains("GetAttrValue attrType: Attack"));
    EXPECT_TRUE(capture.Contains("return GetAttrValue attrType: Attack"));
}
