/*
 * Follows an item from loot to bag, to being worn, and back or into gems, and checks the attribute
 * sums that worn items give the hero. LootProcess either places an item in the bag or decomposes
 * it by colour, while DressEquip and UndressEquip move it between the bag and the worn list and
 * refresh the hero's equipment block. The last test skips wearing and feeds hand-built items to
 * the refresh, so that the expected sums can be worked out exactly.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "combat/attr/CombatUnitVo.h"
#include "progression/equip/EquipUtils.h"
#include "support/ProgressionFixture.h"

namespace game {
namespace {

using LootAndDressTest = test::ProgressionFixture;

bool InBag(const EquipList& bag, const EquipVoPtr& item) {
    return std::find(bag.begin(), bag.end(), item) != bag.end();
}

// The colour indexes the ticked list, and an item is decomposed only if the switch is on, the list
// reaches its colour, that entry is true and the colour is not 4. With {true, true} and colour 3
// the list is too short, so the item is kept as if unticked.
TEST_F(LootAndDressTest, AutomaticDecompositionByColour) {
    struct Case {
        const char* what;
        bool autoDecompose;
        std::vector<bool> colours;
        int color;
        bool kept;
    };
    const Case cases[] = {
        {"ticked common", true, {true, true, false, false, false}, 0, false},
        {"unticked epic", true, {true, true, false, false, false}, 3, true},
        {"legendary even when ticked", true, {true, true, true, true, true}, 4, true},
        {"switched off", false, {true, true, true, true, true}, 0, true},
        {"no colour list", true, {}, 0, true},
        {"colour beyond the list", true, {true, true}, 3, true},
    };
    for (const Case& c : cases) {
        equip().SaveAutoDecomposeSetting(c.colours, c.autoDecompose);
        const int gems = player().Gem();
        const int id = EquipId(EquipType::Shoe, c.color);
        // Kept items stay in the bag from case to case, so a free slot is asked for each time.
        auto item = equip().ConfigEquip(id, Original::System, equip().AssignBagOrder(), 600 + c.color);
        const int order = item->order;
        equip().LootProcess(item, false, order);
        EXPECT_EQ(InBag(equip().BagEquips(), item), c.kept) << c.what;
        const int worth = EquipUtils::DocomposeEquipGemWorth(*item->configData);
        // A decomposed item pays its worth at once and never enters the bag; a kept one leaves the
        // gems unchanged.
        EXPECT_EQ(player().Gem(), gems + (c.kept ? 0 : worth)) << c.what;
        EXPECT_EQ(item->locked, c.color == 4) << c.what;
        if (c.kept) {
            EXPECT_EQ(item->original, Original::Bag) << c.what;
            EXPECT_EQ(item->order, order) << c.what;
        }
    }
    EXPECT_TRUE(toasts->shown.empty());
}

TEST_F(LootAndDressTest, LootingPropsStacksOnAHeldStack) {
    ASSERT_TRUE(equip().LootProp(3, 2, false));
    ASSERT_TRUE(equip().LootProp(3, 5, false));
    ASSERT_TRUE(equip().LootProp(4, 1, false));
    ASSERT_EQ(equip()._bagProps.size(), 2u);
    // The second loot adds to the held stack, 2 + 5 = 7, and takes no new slot, so prop 4 gets
    // slot 1.
    EXPECT_EQ(equip().GetPropVoInBag(3)->count, 7);
    EXPECT_EQ(equip().GetPropVoInBag(4)->order, 1);
    EXPECT_EQ(equip()._bagPropUsedOrders, (std::vector<int>{0, 1}));
    EXPECT_TRUE(equip().LootEquip(EquipId(EquipType::Ring, 2), false));
    EXPECT_EQ(equip().BagEquips().size(), 1u);
}

TEST_F(LootAndDressTest, WearingAndTakingOff) {
    auto helmet = LootInBag(EquipId(EquipType::Helmet, 1));
    auto oldRing = LootInBag(EquipId(EquipType::Ring, 0));
    auto newRing = LootInBag(EquipId(EquipType::Ring, 3));
    // Slots are noted before dressing because DressEquip overwrites order with the worn position.
    const int helmetSlot = helmet->order;
    const int newRingSlot = newRing->order;

    equip().DressEquip(helmet, 0, false);
    EXPECT_EQ(helmet->original, Original::Dress);
    EXPECT_EQ(helmet->order, 0);
    EXPECT_FALSE(InBag(equip().BagEquips(), helmet));
    EXPECT_EQ(equip().AssignBagOrder(), helmetSlot);

    equip().DressEquip(oldRing, 5, false);
    equip().DressEquip(newRing, 5, false);  // swaps with the worn ring
    EXPECT_EQ(equip().GetDressEquipVo(EquipType::Ring), newRing);
    EXPECT_EQ(oldRing->original, Original::Bag);
    // The ring coming off takes the slot the new ring left, although lower slots are free by then:
    // the helmet's and the one it had before it was first worn.
    EXPECT_EQ(oldRing->order, newRingSlot);
    EXPECT_TRUE(InBag(equip().BagEquips(), oldRing));
    EXPECT_EQ(equip().DressEquips().size(), 2u);
    EXPECT_TRUE(analytics->Sent("DressEquip", std::to_string(newRing->id)));
    // Each of the three DressEquip calls counts, the swap as one.
    EXPECT_EQ(tasks().GetTaskVo(4)->Progress, 3);
    EXPECT_EQ(players().GetPlayer()->EquipAttrVo->CurrentStar, 1);  // an epic ring carries a star

    equip().UndressEquip(EquipType::Ring, 9, false);
    EXPECT_EQ(newRing->original, Original::Bag);
    EXPECT_EQ(newRing->order, 9);
    EXPECT_EQ(equip().DressEquips(), (EquipList{helmet}));
    // Undressing refreshes the hero's block as well, so the ring's star is gone without a separate
    // call.
    EXPECT_EQ(players().GetPlayer()->EquipAttrVo->CurrentStar, 0);
    equip().UndressEquip(EquipType::Weapon, 10, false);  // nothing worn there: nothing moves
    EXPECT_EQ(equip().DressEquips(), (EquipList{helmet}));
    EXPECT_EQ(equip().BagEquips().size(), 2u);
}

TEST_F(LootAndDressTest, DecomposingAddsTheWorthAndLeavesTheItem) {
    auto item = LootInBag(EquipId(EquipType::Clothes, 3));
    const int gems = player().Gem();
    // Decomposing only pays out and reports the event. The item is still in the bag afterwards, so
    // taking it out is a separate step for the caller.
    equip().DecomposeEquip(*item);
    EXPECT_EQ(player().Gem(), gems + EquipUtils::DocomposeEquipGemWorth(*item->configData));
    EXPECT_TRUE(analytics->Sent("DecomposeEquip"));
    EXPECT_TRUE(InBag(equip().BagEquips(), item));
}

// An item of a shipped row with the affixes and factors a test chooses.
EquipVoPtr Worn(int id, AttrType main, std::vector<AttrType> vice, float factor) {
    auto item = std::make_shared<EquipVo>();
    item->id = id;
    item->original = Original::Dress;
    item->IsAffixGenerated = true;
    item->MainAttrType = main;
    item->ViceAttrTypes = std::move(vice);
    std::map<AttrType, float> factors{{main, factor}};
    // Reads the item's list because vice has been moved from by now.
    for (AttrType type : item->ViceAttrTypes) factors[type] = factor;
    item->attrFactorsDict = factors;
    return item;
}

TEST_F(LootAndDressTest, EquipmentSumsOfTheWornItems) {
    // Hero level 1: health 1200, attack 120, defence 60. Common weapon: attack 45; common helmet:
    // defence 10; epic ring: critical rate 0.05 and one star.
    auto weapon = Worn(EquipId(EquipType::Weapon, 0), AttrType::Attack, {AttrType::AttackPercent}, 1.0f);
    auto helmet = Worn(
        EquipId(EquipType::Helmet, 0), AttrType::Defense,
        {AttrType::HpPercent, AttrType::FireBonus, AttrType::WindBonus, AttrType::ElementalMastery}, 0.5f);
    auto ring = Worn(EquipId(EquipType::Ring, 3), AttrType::CriticalRate, {}, 1.0f);
    EquipList worn{weapon, helmet, ring};
    // Worn fills in the id and affixes only, so the items are configured before the sums are taken
    // from them.
    equip().ConfigEquips(worn);
    players().RefreshPlayerEquipAttr(worn);

    const auto& unit = *players().GetPlayer();
    const auto& block = *unit.EquipAttrVo;
    EXPECT_EQ(unit.AttackWeaponBase, 45);
    // The percentage applies to weapon and hero attack together: 0.03 * 165 = 4.95, and truncation
    // leaves 4.
    EXPECT_EQ(block.Attack(), 45 + 4);  // + trunc(0.03 * (45 + 120))
    EXPECT_EQ(block.MaxHealth, 36);     // trunc(0.03 * 1200)
    EXPECT_EQ(block.Health, 36);
    EXPECT_EQ(block.Defense(), 5);  // ceil(0.5 * 10)
    EXPECT_FLOAT_EQ(block.FireBonus(), 0.015f);
    EXPECT_FLOAT_EQ(block.WindBonus(), 0.0f);  // physical and wind bonuses stay out of the sum
    EXPECT_FLOAT_EQ(block.ElementalMastery, 6.0f);
    EXPECT_FLOAT_EQ(block.CriticalRate(), 0.05f);
    EXPECT_EQ(block.CurrentStar, 1);
    // The hero's totals add the block to the level values, giving 169 attack and 1236 health.
    EXPECT_EQ(unit.Attack(), 120 + 49);
    EXPECT_EQ(unit.MaxHealth(), 1200 + 36);

    // A second weapon (not possible by wearing) leaves the first as the weapon base.
    auto second = Worn(EquipId(EquipType::Weapon, 4), AttrType::Attack, {}, 1.0f);
    EquipList twoWeapons{weapon, second};
    equip().ConfigEquips(twoWeapons);
    players().RefreshPlayerEquipAttr(twoWeapons);
    // unit still refers to the same hero record, which the second refresh updated in place. The
    // first weapon in the list sets the base, so the order of the list matters.
    EXPECT_EQ(unit.AttackWeaponBase, 45);
}

}  // namespace
}  // namespace game
