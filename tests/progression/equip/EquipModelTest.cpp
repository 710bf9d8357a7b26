/*
 * Checks how an item is rolled from a table row and a seed, and how its attributes, score and
 * prices follow from the result. Small tables installed before each test replace the shipped ones,
 * so expected numbers can be worked out by hand. The generator picks affixes, factors and a
 * passive skill; the item then combines those factors with its row and its intensify factor.
 * Several tests build items directly instead, to fix the factors and test the formulas alone.
 * Rolling must not disturb the shared random source, so some tests compare its draws with and
 * without a roll in between.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "config/Consts.h"
#include "platform/core/Random.h"
#include "progression/equip/EquipAffix.h"
#include "progression/equip/EquipGenerator.h"
#include "support/EquipTables.h"
#include "progression/equip/EquipUtils.h"

namespace game {
namespace {

using test::EquipRow;
using test::EquipRowSetup;

// Holds the installed tables and a generator for each test. The tables are declared first, so they
// are built before the generator and destroyed after it.
class EquipModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Forge rows are given as colour, level and factor. Each colour used here has level 1 with
        // factor 0, and colour 2 also has level 3 with 0.1 but no level 4, which the last test
        // relies on. Of the two passives, 7 carries 0 and 8 carries 1, so the tests can expect 8
        // whenever an item gets a passive.
        installed.tables()
            .Set(TbEquip({EquipRow({.id = 10, .color = 0, .type = EquipType::Helmet, .defense = 8}),
                          EquipRow({.id = 14, .color = 4, .type = EquipType::Glove, .attack = 40}),
                          EquipRow({.id = 26, .color = 2, .type = EquipType::Weapon, .attack = 100})}))
            .Set(TbForge({test::ForgeRow(0, 1, 0.0f), test::ForgeRow(4, 1, 0.0f), test::ForgeRow(2, 1, 0.0f),
                          test::ForgeRow(2, 3, 0.1f)}))
            .Set(TbPassiveSkill({test::GeneratedPassiveRow(7, 0.0f), test::GeneratedPassiveRow(8, 1.0f)}))
            .Set(TbPassiveSkillLevel({test::PassiveLevelRow(7, 1), test::PassiveLevelRow(8, 1)}));
    }

    // The next ten draws of the shared source after InitState(seed).
    static std::vector<float> SharedDraws(int seed) {
        // This resets the shared source and uses up ten draws, so a caller must seed it again with
        // the same number before the code under test runs.
        platform::Random::InitState(seed);
        std::vector<float> draws;
        for (int i = 0; i < 10; ++i) draws.push_back(platform::Random::Value());
        return draws;
    }

    test::InstalledTables installed;
    EquipGenerator generator;
};

TEST_F(EquipModelTest, AffixPoolsByIndexAndAllAffixes) {
    const EquipAffix& affixes = EquipAffix::AffixBuilder();
    EXPECT_EQ(affixes.GetAllAffixes().size(), 19u);
    struct Case {
        int index;
        size_t count;
        AttrType first;
    };
    // Each case gives the pool index, its size and its first entry; the order matters too, as the
    // first and last entries are checked.
    for (const Case& c :
         {Case{0, 1, AttrType::HP}, Case{2, 1, AttrType::Defense}, Case{3, 7, AttrType::HpPercent},
          Case{4, 14, AttrType::HpPercent}, Case{5, 9, AttrType::HpPercent}}) {
        auto pool = affixes.GetAffixes(c.index);
        EXPECT_EQ(pool.size(), c.count) << c.index;
        EXPECT_EQ(pool.front(), c.first) << c.index;
    }
    EXPECT_EQ(affixes.GetAffixes(4).back(), AttrType::WindBonus);
}

TEST_F(EquipModelTest, NewItemsByColourAndSlot) {
    struct Case {
        int id;
        size_t viceCount;
        std::vector<AttrType> mainPool;
        int passiveId;
    };
    const auto gloves = EquipAffix::AffixBuilder().GetAffixes(4);
    // The number of secondary affixes here is the colour plus one: colour 0 gives 1, colour 2
    // gives 3 and colour 4 gives 5. The colour 0 helmet gets no passive, and the other two get
    // passive 8.
    for (const Case& c :
         {Case{10, 1, {AttrType::Defense}, 0}, Case{14, 5, gloves, 8}, Case{26, 3, {AttrType::Attack}, 8}}) {
        // Several seeds are tried because the rules must hold for whatever is rolled, not for one
        // lucky result.
        for (int seed : {1001, 2002, 3003, 123456}) {
            auto item = generator.ConfigEquip(c.id, Original::Bag, 3, seed);
            EXPECT_EQ(item->order, 3);
            EXPECT_EQ(item->original, Original::Bag);
            EXPECT_EQ(item->intensifyLv, 1);
            EXPECT_TRUE(item->IsAffixGenerated);
            EXPECT_NE(std::find(c.mainPool.begin(), c.mainPool.end(), item->MainAttrType), c.mainPool.end())
                << c.id;
            ASSERT_EQ(item->ViceAttrTypes.size(), c.viceCount) << c.id;
            // A set drops duplicates, so equal sizes prove that no secondary affix repeats; the
            // next check keeps the main one out of them.
            std::set<AttrType> distinct(item->ViceAttrTypes.begin(), item->ViceAttrTypes.end());
            EXPECT_EQ(distinct.size(), c.viceCount);
            EXPECT_EQ(distinct.count(item->MainAttrType), 0u);
            EXPECT_EQ(item->PassiveSkillId, c.passiveId) << c.id;
            EXPECT_EQ(item->PassiveSkillLv, c.passiveId ? 1 : 0);
            EXPECT_EQ(item->PassiveSkill != nullptr, c.passiveId != 0);
            // One factor for the main affix and one for each secondary: a colour 4 item with 5
            // secondary affixes has 6.
            EXPECT_EQ(item->attrFactorsDict->size(), c.viceCount + 1);
        }
    }
}

TEST_F(EquipModelTest, TheSameSeedGivesTheSameItemAndLeavesTheSharedSourceAlone) {
    // The expected draws are taken first, then the source is seeded with 77 again. If building an
    // item used or reseeded the shared source, the ten draws after it would differ.
    const auto untouched = SharedDraws(77);
    platform::Random::InitState(77);
    auto first = generator.ConfigEquip(14, Original::Bag, 0, 5014);
    auto second = generator.ConfigEquip(14, Original::Bag, 0, 5014);
    std::vector<float> after;
    for (int i = 0; i < 10; ++i) after.push_back(platform::Random::Value());
    EXPECT_EQ(after, untouched);

    EXPECT_EQ(first->MainAttrType, second->MainAttrType);
    EXPECT_EQ(first->ViceAttrTypes, second->ViceAttrTypes);
    EXPECT_EQ(*first->attrFactorsDict, *second->attrFactorsDict);
    EXPECT_EQ(first->Score(), second->Score());

    // A loaded item keeps its stored affixes and rolls its factors again from the seed.
    EquipVo loaded;
    // Only the fields a save would hold are filled in. The factors are left out, so equal factors
    // below can come only from the row and the seed.
    loaded.id = 14;
    loaded.seed = 5014;
    loaded.IsAffixGenerated = true;
    loaded.MainAttrType = first->MainAttrType;
    loaded.ViceAttrTypes = first->ViceAttrTypes;
    loaded.PassiveSkillId = first->PassiveSkillId;
    loaded.PassiveSkillLv = first->PassiveSkillLv;
    generator.ConfigEquip(loaded);
    EXPECT_EQ(*loaded.attrFactorsDict, *first->attrFactorsDict);

    // Other seeds give other rolls somewhere among a handful of items.
    bool differs = false;
    // Two seeds may happen to roll alike, so up to six are tried, 6014 to 11014, stopping at the
    // first difference. Each ends in 014, in keeping with item 14.
    for (int seed = 6014; seed < 12014 && !differs; seed += 1000) {
        auto other = generator.ConfigEquip(14, Original::Bag, 0, seed);
        differs = other->ViceAttrTypes != first->ViceAttrTypes ||
                  *other->attrFactorsDict != *first->attrFactorsDict;
    }
    EXPECT_TRUE(differs);
}

TEST_F(EquipModelTest, FactorsComeFromTheTableAndSecondaryAffixesAreScaled) {
    auto item = generator.ConfigEquip(14, Original::Bag, 0, 9014);
    const auto& factors = *item->attrFactorsDict;
    // The comparison is exact, which works only while the generator multiplies the same floats as
    // entry * scale does here. Computing the factor in another way could fail this by a rounding
    // step.
    auto isTableFactor = [](float f, float scale) {
        const auto& table = Consts::AffixAttrRandomFactors;
        return std::any_of(table.begin(), table.end(), [&](float entry) { return entry * scale == f; });
    };
    EXPECT_TRUE(isTableFactor(factors.at(item->MainAttrType), 1.0f));
    // Secondary affixes get three quarters of a table factor, while the main affix gets the whole
    // one.
    for (AttrType type : item->ViceAttrTypes) EXPECT_TRUE(isTableFactor(factors.at(type), 0.75f));
}

TEST_F(EquipModelTest, FactorIndexByDraw) {
    struct Case {
        float draw;
        int index;
    };
    // Low draws give high indices, and the upper bounds belong to their band: 0.1 still gives 3
    // but 0.1001 gives 2, and 0.7 still gives 1 but 0.7001 gives 0.
    for (const Case& c : {Case{0.0f, 3}, Case{0.1f, 3}, Case{0.1001f, 2}, Case{0.3f, 2}, Case{0.5f, 1},
                          Case{0.7f, 1}, Case{0.7001f, 0}, Case{1.0f, 0}})
        EXPECT_EQ(EquipGenerator::FactorIndexOf(c.draw), c.index) << c.draw;
}

TEST_F(EquipModelTest, SeedsAreTheIdPlusThousandsAndRepeatForTheSameInitialSeed) {
    const auto untouched = SharedDraws(5);
    platform::Random::InitState(5);
    const int seed = EquipGenerator::Seed(42, 31337);
    EXPECT_EQ(seed, EquipGenerator::Seed(42, 31337));
    // The remainder is the id only while ids stay below 1000. The thousands run from 1 to 999, so
    // a seed for id 42 lies between 1042 and 999042.
    EXPECT_EQ(seed % 1000, 42);
    EXPECT_GE(seed / 1000, 1);
    EXPECT_LE(seed / 1000, 999);
    // Without an initial seed the thousands can't be predicted, so only the id part is checked.
    const int clockSeed = EquipGenerator::Seed(42);
    EXPECT_EQ(clockSeed % 1000, 42);
    std::vector<float> after;
    for (int i = 0; i < 10; ++i) after.push_back(platform::Random::Value());
    EXPECT_EQ(after, untouched);
}

// An item of row `id` with the given affixes, factors and intensify factor, linked to its row.
EquipVo ItemWith(const RowPtr<Equip>& row, AttrType main, std::vector<AttrType> vice,
                 std::map<AttrType, float> factors, float intensifyFactor) {
    EquipVo item;
    item.id = row->Id;
    item.configData = row;
    item.MainAttrType = main;
    item.ViceAttrTypes = std::move(vice);
    item.attrFactorsDict = std::move(factors);
    item.intensifyFactor = intensifyFactor;
    return item;
}

TEST_F(EquipModelTest, AttributeValuesFollowTheirFormulas) {
    auto row =
        EquipRow({.id = 30, .color = 4, .type = EquipType::Weapon, .hp = 250, .attack = 100, .defense = 40});
    // The percentage values used below are not in the row until this call derives them, so it must
    // come before the item is read.
    EquipUtils::GenerateEquipAttrs(*row);  // legendary: a = 0.06
    auto item =
        ItemWith(row, AttrType::Attack, {AttrType::HpPercent, AttrType::FireBonus, AttrType::CriticalRate},
                 {{AttrType::Attack, 0.675f},
                  {AttrType::HpPercent, 0.5f},
                  {AttrType::FireBonus, 0.5f},
                  {AttrType::CriticalRate, 0.5f}},
                 0.0f);
    EXPECT_EQ(item.Attack(), 68);  // ceil(67.5)
    EXPECT_EQ(item.Health(), 0);   // not an affix of the item
    // The rolled factor of 0.5 is ignored here and the row's 0.09 comes back whole, while the fire
    // bonus is halved from 0.09 to 0.045 and the critical rate from 0.06 to 0.03.
    EXPECT_FLOAT_EQ(item.HealthPercent(), 0.09f);
    EXPECT_FLOAT_EQ(item.FireBonus(), 0.045f);
    EXPECT_FLOAT_EQ(item.CriticalRate(), 0.03f);

    // Raising only this factor shows the three formulas apart. Attack and critical rate add it to
    // the rolled factor, 0.675 + 0.2 and 0.5 + 0.2; the health percentage multiplies by 1 + 0.2;
    // the fire bonus stays put.
    item.intensifyFactor = 0.2f;
    EXPECT_EQ(item.Attack(), 88);                         // ceil(0.875 * 100)
    EXPECT_FLOAT_EQ(item.HealthPercent(), 0.09f * 1.2f);  // the factor never plays a part
    EXPECT_FLOAT_EQ(item.FireBonus(), 0.045f);            // the intensify factor never does
    EXPECT_FLOAT_EQ(item.CriticalRate(), 0.06f * 0.7f);

    auto unrolled = ItemWith(row, AttrType::HP, {}, {}, 0.0f);
    // An absent set of factors is not the same as an empty one, so the dictionary is removed
    // altogether.
    unrolled.attrFactorsDict.reset();
    EXPECT_EQ(unrolled.Health(), 250);  // no rolled factor counts as 1
}

TEST_F(EquipModelTest, DerivedRowValuesOfALegendaryRow) {
    auto row = EquipRow({.id = 31, .color = 4, .type = EquipType::Ring});
    EquipUtils::GenerateEquipAttrs(*row);
    // All these values are multiples of a = 0.06: critical damage is 2a, the health and attack
    // percentages 1.5a, the defense percentage 1.87a, and elemental mastery 600a = 36.
    EXPECT_FLOAT_EQ(row->CriticalRate, 0.06f);
    EXPECT_FLOAT_EQ(row->CriticalDamageRate, 0.12f);
    EXPECT_FLOAT_EQ(row->HpPercent, 0.09f);
    EXPECT_FLOAT_EQ(row->AttackPercent, 0.09f);
    EXPECT_FLOAT_EQ(row->DefensePercent, 0.1122f);
    EXPECT_FLOAT_EQ(row->PhysicalBonus, 0.1122f);
    EXPECT_FLOAT_EQ(row->WindBonus, 0.09f);
    EXPECT_FLOAT_EQ(row->ElementalMastery, 36.0f);
    EXPECT_FLOAT_EQ(row->Suck, 0.06f);
    EXPECT_EQ(row->Hp, 0);  // flat values keep the table's
}

TEST_F(EquipModelTest, ScoresSumTheAffixes) {
    auto row = EquipRow({.id = 32, .color = 0, .type = EquipType::Clothes, .hp = 250, .defense = 187});
    EquipUtils::GenerateEquipAttrs(*row);  // common: a = 0.02
    struct Case {
        AttrType main;
        std::vector<AttrType> vice;
        int score;
    };
    const Case cases[] = {
        {AttrType::HP, {}, 100},                        // 250 * 100 / 2500 * 10
        {AttrType::HP, {AttrType::Defense}, 200},       // + 187 * 100 / 1870.0001 * 10, rounded
        {AttrType::HP, {AttrType::CriticalRate}, 120},  // + 0.02 * 100 / 1 * 10
        {AttrType::HP,
         {AttrType::ElementalMastery},
         120},  // mastery 12 as a whole number: 12 * 100 / 600 * 10
    };
    for (const Case& c : cases) {
        // Factors of 1 and an intensify factor of 0 make each affix worth exactly its row value,
        // so the sums in the cases can be followed by hand.
        std::map<AttrType, float> factors{{c.main, 1.0f}};
        for (AttrType type : c.vice) factors[type] = 1.0f;
        auto item = ItemWith(row, c.main, c.vice, factors, 0.0f);
        EXPECT_EQ(item.Score(), c.score) << ToInt(c.vice.empty() ? c.main : c.vice[0]);
    }
}

TEST_F(EquipModelTest, UtilityTextsPricesAndWorth) {
    EXPECT_EQ(EquipUtils::DocomposeEquipGemWorth(*EquipRow({.color = 3, .lv = 25})), 430);
    EXPECT_EQ(EquipUtils::DocomposeEquipGemWorth(*EquipRow({.color = 0, .lv = 9})), 100);
    EXPECT_EQ(EquipUtils::GemChestCost(2, 20), 1200);
    EXPECT_EQ(EquipUtils::GoldChestCost(2, 20), 2500);
    EXPECT_EQ(EquipUtils::BuildEquipIconUrl(*EquipRow({.id = 5, .color = 3, .type = EquipType::Ring})),
              "Sprites/Equip/Type5/3/icon5");
    EXPECT_EQ(EquipUtils::Color2Str(4), "传说");
    EXPECT_EQ(EquipUtils::Type2Str(7), "副手");
    // Elemental mastery is shown as a whole number even when a decimal format is asked for; dodge
    // keeps the format.
    EXPECT_EQ(EquipUtils::AttrStrFormat(AttrType::ElementalMastery, "0.0"), "0");
    EXPECT_EQ(EquipUtils::AttrStrFormat(AttrType::Dodge, "0.0"), "0.0");
    // No attribute at all still counts as a percentage, while defense is a flat number.
    EXPECT_TRUE(EquipUtils::AttrPercentSymbol(AttrType::None));
    EXPECT_FALSE(EquipUtils::AttrPercentSymbol(AttrType::Defense));
}

TEST_F(EquipModelTest, RandomEquipPicksOnlyCategoryZeroRowsOfTheColour) {
    // Replaces the equipment table for this test. Row 2 has the right colour but category 1, and
    // row 4 has the right category but another colour, so each is ruled out for one reason.
    installed.tables().Set(
        TbEquip({EquipRow({.id = 1, .color = 2}), EquipRow({.id = 2, .color = 2, .category = 1}),
                 EquipRow({.id = 3, .color = 2}), EquipRow({.id = 4, .color = 3})}));
    std::set<int> picked;
    // Fifty picks make it very unlikely that either of the two allowed rows is missed, provided
    // both are about equally likely.
    for (int i = 0; i < 50; ++i) picked.insert(EquipGenerator::RandomEquip(2)->Id);
    EXPECT_EQ(picked, (std::set<int>{1, 3}));
    // A colour without rows gives null, so callers have to check before using the result.
    EXPECT_EQ(EquipGenerator::RandomEquip(1), nullptr);
}

TEST_F(EquipModelTest, AnIntensifyLevelWithoutAForgeRowHasFactorZero) {
    auto item = generator.ConfigEquip(26, Original::Bag, 0, 4026);
    item->intensifyLv = 3;
    // The factor is a stored value: changing the level alone does not update it, so it has to be
    // loaded again after each change.
    item->LoadIntensifyFactor();
    EXPECT_FLOAT_EQ(item->intensifyFactor, 0.1f);
    item->intensifyLv = 4;
    item->LoadIntensifyFactor();
    // The missing row must bring the factor down to 0, not leave the 0.1 loaded for level 3.
    EXPECT_FLOAT_EQ(item->intensifyFactor, 0.0f);
}

}  // namespace
}  // namespace game
