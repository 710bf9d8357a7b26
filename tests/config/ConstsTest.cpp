/*
 * Pins entries of the constant tables: attribute and element names, multipliers, colours, sprite
 * paths and reaction effect ids. Most lookups go by the integer code of an enum, so the tests pick
 * places where a shifted index would show, such as repeated entries, empty strings and codes with
 * no entry. The name lookups throw for a code they do not cover, while the effect lookup answers
 * 0.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "config/Consts.h"
#include "config/FxConsts.h"
#include "config/ResConsts.h"

namespace game {
namespace {

TEST(ConstsTest, AttributeAndElementNames) {
    EXPECT_EQ(Consts::GetAttrName(AttrType::HpPercent), "生命");
    EXPECT_EQ(Consts::GetAttrName(AttrType::HP), "生命");
    EXPECT_EQ(Consts::GetAttrName(AttrType::DefensePercent), Consts::GetAttrName(AttrType::Defense));
    EXPECT_EQ(Consts::GetAttrName(AttrType::ShieldFactor), "护盾强效");
    EXPECT_EQ(Consts::GetAttrName(AttrType::WindResistance), "风元素抗性");
    // Reads the array directly, where this slot is an empty string.
    EXPECT_EQ(Consts::AttrNames[29], std::string());
    // A code without a name throws, unlike Physical below, which is covered and has an empty name.
    for (AttrType outside : {AttrType::None, AttrType::AttackDamage, AttrType::Damage})
        EXPECT_THROW(Consts::GetAttrName(outside), std::out_of_range);

    EXPECT_EQ(Consts::GetElementalName(ElementalType::Physical), "");
    EXPECT_EQ(Consts::GetElementalName(ElementalType::Wind), "风");
    // Raw integer codes, as table rows hold them, are accepted as well.
    EXPECT_EQ(Consts::GetElementalName(3), "冰");
    for (ElementalType outside : {ElementalType::Surge, ElementalType::Burn, ElementalType::Freeze})
        EXPECT_THROW(Consts::GetElementalName(outside), std::out_of_range);
}

TEST(ConstsTest, AttrMultipliersKeepFillOrderAndOnlyTheirAttributes) {
    const auto& dict = Consts::AttrMultiplyDict;
    ASSERT_EQ(dict.size(), 19u);
    // Iteration follows the order of filling, so the first and last entries are fixed.
    EXPECT_EQ(dict.begin()->attr, AttrType::CriticalRate);
    EXPECT_EQ((dict.end() - 1)->attr, AttrType::Defense);
    EXPECT_EQ(dict.at(AttrType::CriticalDamageRate), 2.0f);
    EXPECT_EQ(dict[AttrType::DefensePercent], 1.87f);
    EXPECT_EQ(dict.at(AttrType::ElementalMastery), 600.0f);
    EXPECT_EQ(dict.at(AttrType::HP), 2500.0f);
    // The next float above 1870, not 1870 itself.
    EXPECT_EQ(dict.at(AttrType::Defense), std::nextafter(1870.0f, 2000.0f));
    EXPECT_FALSE(dict.contains(AttrType::AttackFrequency));
    EXPECT_THROW(dict.at(AttrType::Anger), std::out_of_range);
}

TEST(ConstsTest, DisplayTablesThatRepeatOrStepOutsideTheRange) {
    // The entries are C strings, so their text is compared; whether equal literals share one
    // address is up to the compiler.
    EXPECT_STREQ(Consts::ShopCellFrames[0], Consts::ShopCellFrames[1]);
    EXPECT_STREQ(Consts::ShopCellFrames[2], "Sprites/Common/character_list_frame_green.png");
    EXPECT_EQ(Consts::ElementalColors[ToInt(ElementalType::Water)], Consts::ElementalColors[ToInt(ElementalType::Wind)]);
    // A component above 1 is kept as it is and not clamped.
    EXPECT_GT(Consts::ReactionColors[ToInt(ReactionType::Burning)].r, 1.0f);
    EXPECT_EQ(Consts::ReactionColors[ToInt(ReactionType::Spread)], Color::From255(245, 138, 43, 255));
    EXPECT_EQ(Consts::EquipColors[1], Color::From255(10, 155, 255, 255));
    EXPECT_STREQ(ResConsts::ElementalIconUrls[ToInt(ElementalType::Physical)], "");
    EXPECT_STREQ(ResConsts::ElementalIconUrls[ToInt(ElementalType::Freeze)], "");
    EXPECT_STREQ(ResConsts::ElementalIconUrls[ToInt(ElementalType::Burn)], "Sprites/Elemental/burning.png");
    EXPECT_STREQ(ResConsts::BlessSlotFrames[2], ResConsts::BlessSlotFrames[3]);
    EXPECT_FLOAT_EQ(Consts::AffixAttrRandomFactors[3], 0.975f);
}

TEST(ConstsTest, ReactionEffectIds) {
    struct Case {
        int reaction;
        int fx;
    };
    // Besides codes with and without an effect, the list has -1 and 99, which must give 0 rather
    // than index past a table.
    const Case cases[] = {{0, 0}, {1, 0}, {2, 5}, {3, 4}, {4, 0}, {5, 0}, {6, 3},
                          {7, 6}, {8, 0}, {13, 0}, {14, 0}, {-1, 0}, {99, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(FxConsts::GetReactionFxId(static_cast<ReactionType>(c.reaction)), c.fx) << c.reaction;
    EXPECT_EQ(FxConsts::GetReactionFxId(ReactionType::Burning), FxConsts::BurningBlossomFxId);
}

}  // namespace
}  // namespace game
