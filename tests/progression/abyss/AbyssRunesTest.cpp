/*
 * Checks how runes are offered, picked, raised, undone and saved, and how the legend shop trades
 * stones for goods. A pick changes the record's rune lists and is remembered as the current pick
 * until the floor is cleared, so opening the pick again can take it back. The shop tests compare
 * stones, bag and toasts after a purchase or a refusal. Runes are shared objects, so many checks
 * compare pointers to show that the same rune was changed and not a copy.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "config/Consts.h"
#include "platform/core/Random.h"
#include "progression/abyss/AbyssFixture.h"

namespace game::test {
namespace {

class AbyssRunesTest : public AbyssFixture {
protected:
    // Level and id are kept in the skill or the passive record, depending on the rune's kind, so
    // the kind is asked before either is read.
    static int Level(const RuneVo& rune) { return rune.IsSkillRune() ? rune.skillVo->Lv() : rune.passiveVo->Lv(); }
    static int Id(const RuneVo& rune) { return rune.IsSkillRune() ? rune.skillVo->Id : rune.passiveVo->Id; }
    static size_t Skills(const RuneList& runes) {
        return static_cast<size_t>(std::ranges::count_if(runes, [](const auto& r) { return r->IsSkillRune(); }));
    }
    // The offers a seed gives a controller, as (type, id, level). The pools stay shuffled from
    // one draw to the next, so a seed repeats its offers on a controller of its own.
    static std::vector<std::tuple<int, int, int>> OffersOf(AbyssController& controller, int seed) {
        // Seeded right before the draw, so no random call made earlier can shift the offers.
        platform::Random::InitState(seed);
        std::vector<std::tuple<int, int, int>> drawn;
        for (const auto& rune : controller.GetSelectRandomRuneVos())
            drawn.emplace_back(rune->RuneType, Id(*rune), Level(*rune));
        return drawn;
    }
    // Draws from the fixture's own controller, whose pools keep the order of earlier draws. Use it
    // for checks that hold in any order, not to repeat a seed.
    std::vector<std::tuple<int, int, int>> OffersOf(int seed) { return OffersOf(abyss, seed); }
};

TEST_F(AbyssRunesTest, OffersFromAFixedSourceFollowTheRunesOwned) {
    const std::set<int> skillPool{11, 12, 13, 14, 15}, passivePool{3, 4, 5, 6, 8, 10, 11, 12, 13, 14, 16, 17};
    for (const int seed : {1, 7, 42}) {
        // New controllers for each seed, so both draws start from pools in the same order.
        AbyssController first{map, *combat}, second{map, *combat};
        const auto offers = OffersOf(first, seed);
        EXPECT_EQ(offers, OffersOf(second, seed)) << "the same source gives the same offers";
        ASSERT_EQ(offers.size(), 3u);
        int skills = 0;
        for (const auto& [type, id, lv] : offers) {
            EXPECT_EQ(lv, 1);
            EXPECT_TRUE((type == 0 ? skillPool : passivePool).contains(id)) << type << " " << id;
            // The comparison adds 1 for type 0, a skill rune, and 0 for a passive.
            skills += type == 0;
        }
        EXPECT_EQ(skills, 1) << "no skill rune owned: exactly one skill offer";
    }

    // Every skill rune owned at its maximum: none is offered again, the passives fill the list;
    // an owned passive comes one level up.
    for (const int id : skillPool) Record().SkillRuneVos.push_back(MakeSkillRune(id, 5));
    // Owned at level 2, so it must be offered at 3. Filling the lists directly also allows all
    // five skill runes, where SelectRune would stop at four.
    Record().PassiveRuneVos.push_back(MakePassiveRune(3, 2));
    for (const int seed : {3, 9, 27, 81}) {
        for (const auto& [type, id, lv] : OffersOf(seed)) {
            EXPECT_EQ(type, 1);
            // Holds whether or not rune 3 is drawn; several seeds give it more chances to appear.
            EXPECT_EQ(lv, id == 3 ? 3 : 1);
        }
    }
}

// Fills both kinds to their limit and shows that a full list refuses new runes but still lets an
// owned one be raised.
TEST_F(AbyssRunesTest, APickRaisesAnOwnedTwinAndIsRefusedOnlyWhenItsKindIsFull) {
    for (const int id : {11, 12, 13, 14}) ASSERT_TRUE(abyss.SelectRune(MakeSkillRune(id, 1)));
    EXPECT_FALSE(abyss.SelectRune(MakeSkillRune(15, 1))) << "four skill runes at most";
    EXPECT_EQ(Record().SkillRuneVos.size(), 4u);
    EXPECT_EQ(Id(*Record().CurrentSelectRuneVo), 14) << "a refusal changes nothing";

    // Rune 11, the first one picked. Holding its pointer shows that later raises change this
    // object.
    const auto owned = Record().SkillRuneVos.front();
    ASSERT_TRUE(abyss.SelectRune(MakeSkillRune(11, 2)));
    EXPECT_EQ(Level(*owned), 2) << "the owned twin is raised, the offer dropped";
    EXPECT_EQ(Record().CurrentSelectRuneVo, owned);
    EXPECT_EQ(Record().SkillRuneVos.size(), 4u);

    // Three upgrades, at levels 2, 3 and 4, bring the rune to 5, the maximum.
    for (int lv = 2; lv < 5; ++lv) abyss.UpgradeRune(owned);
    EXPECT_EQ(Level(*owned), 5);
    EXPECT_FALSE(abyss.CheckUpgradeRune(owned));
    abyss.UpgradeRune(owned);
    EXPECT_EQ(Level(*owned), 5) << "no level past the maximum";

    for (const int id : {3, 4, 5, 6, 8, 10}) ASSERT_TRUE(abyss.SelectRune(MakePassiveRune(id, 1)));
    EXPECT_FALSE(abyss.SelectRune(MakePassiveRune(11, 1))) << "six passive runes at most";
    auto other = MakePassiveRune(3, 1);
    // Type 2 is neither skill nor passive. This refusal differs from that of a full list: it
    // clears the current pick, where the other leaves it alone.
    other->RuneType = 2;
    EXPECT_FALSE(abyss.SelectRune(other));
    EXPECT_EQ(Record().CurrentSelectRuneVo, nullptr) << "a rune of no kind clears the pick";

    int lv = 0;
    EXPECT_TRUE(abyss.CheckOwnRunesContains(*tables().TbSkill().Get(11), lv));
    EXPECT_EQ(lv, 5);
    // The variable still holds 5 from the call before, so the 1 below shows that it is written for
    // a rune not owned too.
    EXPECT_FALSE(abyss.CheckOwnRunesContains(*tables().TbSkill().Get(15), lv));
    EXPECT_EQ(lv, 1);
    EXPECT_EQ(abyss.GetCombatSkillVos().size(), 4u);
    EXPECT_EQ(abyss.GetCombatSkillVos().front(), owned->skillVo) << "the rune's own skill record";
}

// Goes through the two ways a pick is undone, lowering a raised rune and removing a new one, and
// then shows that clearing the floor ends both.
TEST_F(AbyssRunesTest, AFloorsPickIsUndoneWhenThePickOpensAgainUntilTheFloorIsCleared) {
    abyss.ShowAbyssShopUI();
    ASSERT_EQ(abyssScreens->shopShows, 1);
    EXPECT_EQ(abyssScreens->offers.size(), 3u);
    EXPECT_EQ(abyssScreens->record, player().AbyssVo) << "the screen reads the record's own lists";

    const auto passive = MakePassiveRune(5, 1);
    ASSERT_TRUE(abyss.SelectRune(passive));
    ASSERT_TRUE(abyss.SelectRune(MakePassiveRune(5, 2)));  // a later floor's pick raising it
    abyss.ShowAbyssShopUI();  // the floor was lost and is entered again
    // Only the latest pick is taken back: the rune falls from 2 to 1 and stays in the list,
    // because the pick before had added it.
    EXPECT_EQ(Level(*passive), 1) << "the raise is undone before the new offers";
    EXPECT_EQ(Record().CurrentSelectRuneVo, nullptr);
    EXPECT_EQ(Record().PassiveRuneVos.size(), 1u);

    const auto skill = MakeSkillRune(12, 1);
    ASSERT_TRUE(abyss.SelectRune(skill));
    abyss.ShowAbyssShopUI();
    // This pick added the rune, so undoing it removes the rune altogether and doesn't lower its
    // level.
    EXPECT_TRUE(Record().SkillRuneVos.empty()) << "a first pick of the floor leaves its list";

    ASSERT_TRUE(abyss.SelectRune(skill));
    Record().CurrentCombatAbyssUnitCount = 1;
    // The floor is requested and then booked as cleared. Booking drops the current pick, so the
    // next opening has nothing to undo.
    abyss.ChallengeNextCount();
    Settle();
    abyss.UpdateAbyssRecord();  // the floor is cleared: the pick is final
    abyss.ShowAbyssShopUI();
    EXPECT_EQ(Record().SkillRuneVos.size(), 1u);

    abyss.RemoveRune(passive);
    EXPECT_TRUE(Record().PassiveRuneVos.empty());
    // The first refresh counted on this screen, so none of the picks and undos above asked for
    // one.
    EXPECT_EQ(abyssScreens->shop->refreshes, 1) << "the open pick redraws its owned rows";
    abyss.ShowRuneDetailUI(skill);
    EXPECT_EQ(abyssScreens->detail, skill);
    abyss.HideAbyssUI();
    EXPECT_EQ(abyssScreens->shop->closes, 1);
}

TEST_F(AbyssRunesTest, RunesAndTheProvisionalPickAreSavedAndLoadedBack) {
    ASSERT_TRUE(abyss.SelectRune(MakeSkillRune(13, 1)));
    ASSERT_TRUE(abyss.SelectRune(MakePassiveRune(8, 1)));
    // Raises the rune just added, so the list keeps one passive at level 2 and the current pick
    // points to it.
    ASSERT_TRUE(abyss.SelectRune(MakePassiveRune(8, 2)));
    Record().SkillRuneVos.front()->skillVo->AutoCast = true;

    SaveAndRestart();
    const auto& stored = *player().AbyssVo;
    ASSERT_EQ(stored.SkillRuneVos.size(), 1u);
    ASSERT_EQ(stored.PassiveRuneVos.size(), 1u);
    EXPECT_TRUE(stored.SkillRuneVos.front()->skillVo->AutoCast);
    EXPECT_EQ(Level(*stored.PassiveRuneVos.front()), 2);
    // Loading must link the pick to the rune in the list. With a separate copy, the fallback below
    // would lower the copy and leave the owned rune at level 2.
    EXPECT_EQ(stored.CurrentSelectRuneVo, stored.PassiveRuneVos.front()) << "the pick is the listed rune itself";
    abyss.FallbackRune();
    EXPECT_EQ(Level(*stored.PassiveRuneVos.front()), 1);
}

TEST_F(AbyssRunesTest, TheLegendShopSellsForStonesInOneCommitAndRefusesTooFewStones) {
    const auto& shop = tables().TbLegendShop();
    const auto ticketOffer = shop.Get(1);  // 3 tickets for 30 stones
    const auto ringOffer = shop.Get(7);    // equipment 153 for 400 stones
    // A missing record counts as too few stones, and the refusal must not create one.
    EXPECT_FALSE(abyss.BuyLegendShopItem(ticketOffer).bought) << "no abyss record";
    EXPECT_EQ(toasts->shown.back(), "传奇石不足哦~");
    EXPECT_EQ(player().AbyssVo, nullptr);

    // 429 less the ticket offer's 30 leaves 399, one short of the ring's 400.
    player().AddAbyssStone(429);
    EXPECT_TRUE(abyss.BuyLegendShopItem(ticketOffer).bought);
    EXPECT_EQ(Record().Stone, 399);
    EXPECT_EQ(Tickets(), 3);
    EXPECT_TRUE(analytics->Sent("AbyssBuy", "天渊挑战券"));
    toasts->shown.clear();
    EXPECT_FALSE(abyss.BuyLegendShopItem(ringOffer).bought) << "one stone short";
    EXPECT_EQ(toasts->shown, std::vector<std::string>{"传奇石不足哦~"});
    EXPECT_EQ(Record().Stone, 399);
    // A refused purchase changes neither the stones nor the bag.
    EXPECT_TRUE(equip().BagEquips().empty());

    Restart();  // killed with no save of its own: the purchase was committed whole
    EXPECT_EQ(player().AbyssVo->Stone, 399);
    EXPECT_EQ(Tickets(), 3);

    // Brings 399 to exactly 400, so the boundary is tried from both sides: one too few is refused
    // and the exact cost is accepted.
    player().AddAbyssStone(1);
    const auto ring = abyss.BuyLegendShopItem(ringOffer);
    ASSERT_TRUE(ring.bought);
    ASSERT_TRUE(ring.equip);
    EXPECT_EQ(ring.equip->id, 153);
    EXPECT_EQ(player().AbyssVo->Stone, 0) << "exactly the cost leaves no stone";
    // Neither the ring nor the payment was saved by the test, so finding both after the restart
    // shows that the purchase wrote them.
    Restart();
    ASSERT_EQ(equip().BagEquips().size(), 1u);
    EXPECT_EQ(equip().BagEquips().front()->id, 153);
    EXPECT_EQ(player().AbyssVo->Stone, 0);

    abyss.ShowLegendShopUI();
    EXPECT_EQ(abyssScreens->legendRows.size(), shop.DataList().size());
}

// With 1000 stones both offers can be paid for, so only the full bags can refuse them.
TEST_F(AbyssRunesTest, AFullBagRefusesTheGoodsAndKeepsTheStones) {
    player().AddAbyssStone(1000);
    // Each pass adds one prop and one weapon, so both bags are full when the loop ends.
    for (int slot = 0; slot < EquipController::BagCapacity; ++slot) {
        equip().LootProcess(equip().ConfigProp(slot < 12 ? 1 : 2, Original::Bag, equip().AssignPropBagOrder(), 1), false, -1);
        LootInBag(EquipId(EquipType::Weapon, 0));
    }
    // The ticket offer needs room among the props and the ring offer among the equipment, hence
    // the two different toasts in this order.
    abyss.BuyLegendShopItem(tables().TbLegendShop().Get(1));
    abyss.BuyLegendShopItem(tables().TbLegendShop().Get(7));
    EXPECT_EQ(toasts->shown, (std::vector<std::string>{"道具背包已满~", "装备背包已满~"}));
    // The stones are untouched, so goods that don't fit are never charged.
    EXPECT_EQ(Record().Stone, 1000);
}

}  // namespace
}  // namespace game::test
