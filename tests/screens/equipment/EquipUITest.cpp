#include <gtest/gtest.h>

#include "progression/equip/EquipUtils.h"
#include "screens/equipment/EquipFloatUI.h"
#include "screens/equipment/EquipScreenFixture.h"

using game::EquipType;
using game::Original;

namespace screentest {
namespace {

constexpr int kLegendarySword = 901;  // the gift code's sword

class EquipUITest : public EquipScreenTest {
protected:
    size_t BagSize() { return equip().BagEquips().size(); }
    bool IsWornNow(const game::EquipVoPtr& item) {
        const auto& worn = equip().DressEquips();
        return std::find(worn.begin(), worn.end(), item) != worn.end();
    }
};

TEST_F(EquipUITest, WearingFromTheTipAndTakingOffIntoAFullBagIsRefused) {
    auto sword = Loot(EquipType::Weapon, 1);
    Open();
    EXPECT_EQ(TextOf("Bottom_Menu/BagTotal"), "1/24");
    const int attackBefore = ShownNumber("AttackDamage/txtAttack");

    // A bag item with nothing worn of its type: no comparison card, the button wears it.
    Tap(CellIn(Bag(sword->order)));
    auto tip = Showing<game::EquipFloatUI>();
    ASSERT_NE(tip, nullptr);
    Step(2);
    EXPECT_FALSE(IsSeen("Content/LeftEquipTips"));
    EXPECT_EQ(TextOf("RightEquipTips/Top/txtName"), "精铁长剑");
    EXPECT_EQ(TextOf(std::string(kUsage) + "/buttonText"), "装备");
    Tap(kUsage);
    EXPECT_FALSE(tip->isShowing());
    EXPECT_TRUE(IsWornNow(sword));
    EXPECT_TRUE(HoldsCell(Worn(EquipType::Weapon)));
    EXPECT_FALSE(HoldsCell(Bag(0)));
    EXPECT_EQ(TextOf("Bottom_Menu/BagTotal"), "0/24");
    EXPECT_GT(ShownNumber("AttackDamage/txtAttack"), attackBefore);

    // With the bag full, taking it off is refused with the alert and nothing moves.
    for (int i = 0; i < 24; ++i) Loot(EquipType::Helmet, 0);
    Run(0.3f);
    Tap(CellIn(Worn(EquipType::Weapon)));
    ASSERT_NE(Showing<game::EquipFloatUI>(), nullptr);
    Step(2);
    EXPECT_EQ(TextOf("RightEquipTips/Top/txtDressed"), "[已装备]");
    EXPECT_FALSE(IsSeen("Content/LeftEquipTips"));
    EXPECT_EQ(TextOf(std::string(kUsage) + "/buttonText"), "卸下");
    Tap(kUsage);
    Run(0.1f);
    EXPECT_EQ(TextOf("Alert/Popup/Text_Info"), "背包已满，请先整理背包");
    EXPECT_TRUE(IsWornNow(sword));
    EXPECT_TRUE(HoldsCell(Worn(EquipType::Weapon)));
    EXPECT_EQ(BagSize(), 24u);
}

TEST_F(EquipUITest, DragsWearOnTheHeroSwapOnAWornSlotAndKeepWhatFitsNowhere) {
    auto oldSword = Loot(EquipType::Weapon, 0);
    auto newSword = Loot(EquipType::Weapon, 2);
    auto helmet = Loot(EquipType::Helmet, 1);
    Open();
    const int bareAttack = ShownNumber("AttackDamage/txtAttack");

    // Onto the hero: worn in the weapon slot.
    Drag(CellIn(Bag(oldSword->order)), kHero);
    EXPECT_TRUE(IsWornNow(oldSword));
    EXPECT_TRUE(HoldsCell(Worn(EquipType::Weapon)));
    EXPECT_FALSE(HoldsCell(Bag(0)));
    const int oldAttack = ShownNumber("AttackDamage/txtAttack");
    EXPECT_GT(oldAttack, bareAttack);

    // Onto the worn slot: the two swap, the old sword takes the new one's bag cell.
    const int newOrder = newSword->order;
    Drag(CellIn(Bag(newOrder)), Worn(EquipType::Weapon));
    EXPECT_TRUE(IsWornNow(newSword));
    EXPECT_EQ(oldSword->original, Original::Bag);
    EXPECT_EQ(oldSword->order, newOrder);
    EXPECT_TRUE(HoldsCell(Bag(newOrder)));
    EXPECT_GT(ShownNumber("AttackDamage/txtAttack"), oldAttack);

    // Onto the hero again with the slot taken: the same swap back.
    Drag(CellIn(Bag(newOrder)), kHero);
    EXPECT_TRUE(IsWornNow(oldSword));
    EXPECT_EQ(newSword->order, newOrder);
    EXPECT_EQ(ShownNumber("AttackDamage/txtAttack"), oldAttack);

    // A helmet on the ring slot, outside any element, or a worn item on an occupied bag cell:
    // nothing moves.
    const int helmetOrder = helmet->order;
    Drag(CellIn(Bag(helmetOrder)), Worn(EquipType::Ring));
    Drag(CellIn(Worn(EquipType::Weapon)), CellIn(Bag(helmetOrder)));
    EXPECT_EQ(helmet->original, Original::Bag);
    EXPECT_EQ(helmet->order, helmetOrder);
    EXPECT_TRUE(IsWornNow(oldSword));
    EXPECT_FALSE(HoldsCell(Worn(EquipType::Ring)));

    // A worn item onto an empty bag cell goes to the bag with that cell's order.
    Drag(CellIn(Worn(EquipType::Weapon)), Bag(10));
    EXPECT_EQ(oldSword->original, Original::Bag);
    EXPECT_EQ(oldSword->order, 10);
    EXPECT_TRUE(HoldsCell(Bag(10)));
    EXPECT_FALSE(HoldsCell(Worn(EquipType::Weapon)));
    EXPECT_EQ(ShownNumber("AttackDamage/txtAttack"), bareAttack);
    EXPECT_EQ(TextOf("Bottom_Menu/BagTotal"), "3/24");
}

TEST_F(EquipUITest, TheTipSwapsWithTheWornItemAndComparesWithIt) {
    auto worn = Loot(EquipType::Ring, 0);
    auto better = Loot(EquipType::Ring, 2);
    equip().DressEquip(worn, static_cast<int>(EquipType::Ring), false);
    Open();
    Tap(CellIn(Bag(better->order)));
    ASSERT_NE(Showing<game::EquipFloatUI>(), nullptr);
    Step(2);
    EXPECT_TRUE(IsSeen("Content/LeftEquipTips"));
    EXPECT_EQ(TextOf("LeftEquipTips/Top/txtName"), "旧皮指环");
    EXPECT_FALSE(IsSeen("LeftEquipTips/Bottom/BtnContent/btnUsage"));
    Tap(kUsage);
    EXPECT_TRUE(IsWornNow(better));
    EXPECT_EQ(worn->original, Original::Bag);
    EXPECT_TRUE(HoldsCell(Worn(EquipType::Ring)));
    EXPECT_TRUE(HoldsCell(Bag(worn->order)));
}

// A legendary item rolls five vice affixes: the tip lists every one of them, so what it shows is
// what wearing it adds.
TEST_F(EquipUITest, TheTipListsEveryViceAffixOfALegendaryItem) {
    auto sword = run().LootInBag(kLegendarySword);
    ASSERT_EQ(sword->ViceAttrTypes.size(), 5u);
    Open();
    Tap(CellIn(Bag(sword->order)));
    ASSERT_NE(Showing<game::EquipFloatUI>(), nullptr);
    Step(2);
    for (size_t i = 0; i < sword->ViceAttrTypes.size(); ++i) {
        const std::string line = "RightEquipTips/Attrs/Attr" + std::to_string(i + 1);
        ASSERT_TRUE(IsSeen(line)) << line;
        EXPECT_EQ(TextOf(line).rfind(game::EquipUtils::GetAttrName(sword->ViceAttrTypes[i]) + "+", 0), 0u)
            << TextOf(line);
    }
}

}  // namespace
}  // namespace screentest
