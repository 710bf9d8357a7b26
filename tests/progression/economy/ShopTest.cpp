/*
 * Tests the chest shop: the colour rolls and their miss counters, the cool-downs of the three free
 * chests, the cost of a purchase and the stored chest list. The roll tests script one draw per
 * colour, from the best colour down. The cool-down tests advance the pinned clock and read the
 * timers again by showing the shop, which also loads the stored list after a restart. Purchases
 * are checked against wallet, bag, toast and analytics, with restarts to show that they were saved
 * together.
 */
#include <gtest/gtest.h>

#include <regex>

#include "platform/core/Random.h"
#include "progression/Controllers.h"
#include "progression/economy/EconomyFixture.h"
#include "progression/save/SaveConsts.h"
#include "progression/save/SaveManager.h"
#include "progression/shop/ShopController.h"

namespace game {
namespace {

class ShopTest : public test::EconomyFixture {
protected:
    ShopController& shop() { return *GetController<ShopController>(); }
    // Shows the shop (loading it in a new run) and answers the free chests' timers.
    std::vector<int> ShownTimers() {
        // Reading the timers goes through the shop's own opening, because the remaining time is
        // worked out from the clock at that point.
        shop().ShowShopUI().Forget();
        std::vector<int> timers;
        for (const auto& chest : shop()._specialChests) timers.push_back(chest->timer);
        return timers;
    }
    // Higher than the colour rates, also when misses have raised them, so this draw is a miss for
    // whichever colour it is used on.
    static constexpr float kMiss = 0.999f;
};

using Counts = std::array<int, 5>;

TEST_F(ShopTest, GoldMissCountersRiseToTheirLimitAndMakeTheBestColoursLikelier) {
    shop().InitRates();
    // Five rolls that miss every colour: colours 4, 3 and 2 count each miss, 0 and 1 never.
    for (int roll = 1; roll <= 6; ++roll) {
        platform::Random::ScriptValues({kMiss, kMiss, kMiss, kMiss, kMiss});
        EXPECT_EQ(shop().RefreshGoldChestColor(), 0);
        // The sixth roll is there for the limit: the counters have reached 5 and must stay at it.
        const int held = std::min(roll, ShopController::IncreaseCountLimit);
        EXPECT_EQ(shop().goldIncreaseCounts, (Counts{0, 0, held, held, held})) << "roll " << roll;
    }
    EXPECT_EQ(platform::Random::ScriptedValuesLeft(), 0u);

    // Colour 4 is now 0.025 + 0.05: a draw of 0.07 takes it and clears only its counter.
    platform::Random::ScriptValues({0.07f});
    // Five misses at 0.01 each make the rate 0.075, just above the draw of 0.07.
    EXPECT_EQ(shop().RefreshGoldChestColor(), 4);
    // The roll ends at the first colour that hits. Colours 3 and 2 were not drawn, so their
    // counters stay at 5.
    EXPECT_EQ(shop().goldIncreaseCounts, (Counts{0, 0, 5, 5, 0}));
    // Colour 3 at 0.05 + 0.05 takes 0.09 after a miss at colour 4.
    platform::Random::ScriptValues({kMiss, 0.09f});
    EXPECT_EQ(shop().RefreshGoldChestColor(), 3);
    // The miss at colour 4 counted 1 and the hit cleared colour 3. Colour 2 was never reached and
    // keeps its 5.
    EXPECT_EQ(shop().goldIncreaseCounts, (Counts{0, 0, 5, 0, 1}));

    // Without counted misses the same draws fall short.
    shop().goldIncreaseCounts = {};
    // With the counters at 0 the rates are the plain 0.025 and 0.05, so 0.07 and 0.09 both miss
    // and the roll ends at colour 0.
    platform::Random::ScriptValues({0.07f, 0.09f, kMiss, kMiss, kMiss});
    EXPECT_EQ(shop().RefreshGoldChestColor(), 0);
}

TEST_F(ShopTest, GemChestsNeverRollColourZero) {
    shop().InitRates();
    platform::Random::ScriptValues({kMiss, kMiss, kMiss, kMiss, 0.0f});
    // Colour 1 is what remains when the draws for 4 to 1 have missed. The 0.0 would hit whatever
    // it was used on, so finding it unused shows that there is no fifth draw.
    EXPECT_EQ(shop().RefreshGemChestColor(), 1);
    EXPECT_EQ(platform::Random::ScriptedValuesLeft(), 1u) << "colour 0 is never drawn";
    EXPECT_EQ(shop().gemIncreaseCounts, (Counts{0, 0, 1, 1, 1}));
    // Gem colour 4: 0.05 + 0.01 after one miss.
    platform::Random::ScriptValues({0.055f});
    // The draw of 0.055 lies between the plain rate of 0.05 and the raised 0.06, so only the
    // counted miss makes it a hit.
    EXPECT_EQ(shop().RefreshGemChestColor(), 4);
}

TEST_F(ShopTest, ANewPlayerHasThreeReadyFreeChestsOfColoursTwoToFour) {
    EXPECT_EQ(ShownTimers(), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(screens->screen->specialChestsShown, 3u);
    const std::regex stamp(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)");
    for (int slot = 0; slot < 3; ++slot) {
        const auto& chest = *shop()._specialChests[slot];
        // The slot fixes the colour: slots 0, 1 and 2 hold colours 2, 3 and 4, and a renewed chest
        // keeps the colour of its slot.
        EXPECT_EQ(chest.equipData->Color, slot + 2);
        EXPECT_EQ(chest.chestType, ChestType::Free);
        EXPECT_TRUE(std::regex_match(chest.birthDate, stamp)) << chest.birthDate;
    }
}

TEST_F(ShopTest, AFreeChestRenewsWhenBoughtAndCoolsDownOnTheGameClockAcrossRestarts) {
    ShownTimers();
    // The purchase renews this same object in place, so the pointer shows the new timer and piece.
    // After a restart the chest has to be fetched from the list again.
    auto chest = shop()._specialChests[1];
    auto bought = shop().BuyChest(chest);
    ASSERT_NE(bought, nullptr);
    EXPECT_EQ(bought->Color(), 3);
    EXPECT_EQ(chest->timer, 14400) << "renewed at the purchase";
    EXPECT_EQ(chest->equipData->Color, 3);
    EXPECT_EQ(shop().BuyChest(chest), nullptr);
    EXPECT_EQ(toasts->shown.back(), "时间未到");
    EXPECT_TRUE(analytics->Sent("BuyEquip", "Free"));

    Restart();  // no screen was closed and nothing else saved
    EXPECT_EQ(equip().BagEquips().size(), 1u);
    EXPECT_EQ(ShownTimers(), (std::vector<int>{0, 14400, 0}));
    AdvanceSeconds(3600);
    Restart();
    // The hour passed while the game was closed counts too: 14400 - 3600 = 10800.
    EXPECT_EQ(ShownTimers(), (std::vector<int>{0, 10800, 0}));
    shop().SpeedUpSpecialChestCD();
    // A speed-up takes 7200 seconds off: 10800 becomes 3600, and the restart below shows that this
    // is saved at once.
    EXPECT_EQ(shop()._specialChests[1]->timer, 3600);
    Restart();
    EXPECT_EQ(ShownTimers(), (std::vector<int>{0, 3600, 0}));
    AdvanceSeconds(3599);
    // One second before the end the chest is still refused; at exactly 0 it can be bought.
    EXPECT_EQ(ShownTimers()[1], 1);
    EXPECT_EQ(shop().BuyChest(shop()._specialChests[1]), nullptr);
    AdvanceSeconds(1);
    EXPECT_EQ(ShownTimers()[1], 0);
    EXPECT_NE(shop().BuyChest(shop()._specialChests[1]), nullptr);
}

TEST_F(ShopTest, ASpeedUpTakesTwoHoursOffEveryRunningCoolDown) {
    ShownTimers();
    shop().RefreshSpecialChest(0);  // 7200
    shop().RefreshSpecialChest(2);  // 28800
    AdvanceSeconds(3600);
    shop().SpeedUpSpecialChestCD();
    // Slot 0 had 3600 left and stops at 0 instead of going negative. Slot 1 was ready and stays
    // so. Slot 2 has 28800 - 3600 - 7200 = 18000.
    EXPECT_EQ(ShownTimers(), (std::vector<int>{0, 0, 18000}));
    shop().RefreshSpecialChest(1);  // 14400
    shop().SpeedUpSpecialChestCD();
    // Slot 1 goes from 14400 to 7200 and slot 2 from 18000 to 10800, while the finished slot 0 is
    // not affected.
    EXPECT_EQ(ShownTimers(), (std::vector<int>{0, 7200, 10800}));
}

TEST_F(ShopTest, AClockSetBackNeverLengthensACoolDownBeyondItsSlot) {
    ShownTimers();
    shop().RefreshSpecialChest(0);
    AdvanceSeconds(-5 * 3600);
    // Counted from the old start, 7200 + 18000 = 25200 seconds would remain; the wait is held at
    // the slot's own 7200.
    EXPECT_EQ(ShownTimers()[0], 7200);
    AdvanceSeconds(5 * 3600);
    // Showing the shop with the clock set back moved the start to that reading. Five hours later
    // the two-hour wait is over, though the clock is only back where the wait first began.
    EXPECT_EQ(ShownTimers()[0], 0) << "counted from the clock's new reading";
}

TEST_F(ShopTest, AShortOrDamagedStoredListIsFilledWithReadyChests) {
    ShownTimers();
    shop().RefreshSpecialChest(0);
    nlohmann::json stored = nlohmann::json(shop()._specialChests);
    stored[1]["id"] = 987654;  // a piece the table does not have
    stored.erase(2);
    // The altered list is written over the stored one before the restart, so the next run has to
    // load it.
    SaveManager::Instance().Save(SaveConsts::ShopSepcialChests, stored, SaveType::Game, true);
    const int keptId = shop()._specialChests[0]->id;
    Restart();
    // The entry that is still valid keeps its timer and piece. The unknown piece and the missing
    // third entry are replaced one by one, each with a ready chest in the colour of its slot.
    EXPECT_EQ(ShownTimers(), (std::vector<int>{7200, 0, 0}));
    EXPECT_EQ(shop()._specialChests[0]->id, keptId);
    EXPECT_EQ(shop()._specialChests[1]->equipData->Color, 3);
    EXPECT_EQ(shop()._specialChests[2]->equipData->Color, 4);
}

TEST_F(ShopTest, ABuyPaysOnceAndIsCommittedWithTheBag) {
    shop().ShowShopUI().Forget();
    // Five misses fix the colour at 0, and with it the price of 500.
    platform::Random::ScriptValues({kMiss, kMiss, kMiss, kMiss, kMiss});
    auto cell = shop().MakeChest(ChestType::Gold);
    EXPECT_EQ(cell->equipData->Color, 0);
    EXPECT_EQ(cell->cost, 500);  // phase 0, colour 0
    const int64_t gold = player().Gold();
    ASSERT_NE(shop().BuyChest(cell), nullptr);
    EXPECT_EQ(player().Gold(), gold - 500);
    EXPECT_TRUE(analytics->Sent("BuyEquip", "Gold"));
    // Both sides of the purchase have to survive: the gold is gone and the item is in the bag.
    Restart();
    EXPECT_EQ(player().Gold(), gold - 500);
    EXPECT_EQ(equip().BagEquips().size(), 1u);

    struct Refusal {
        ChestType type;
        const char* toast;
    };
    for (const Refusal& r : {Refusal{ChestType::Gold, "金币不足"}, Refusal{ChestType::Gem, "钻石不足"}}) {
        // Both currencies are at 0, so the refusal does not depend on the price of the colour
        // rolled.
        player().SetGold(0);
        player().SetGem(0);
        auto chest = shop().MakeChest(r.type);
        EXPECT_EQ(shop().BuyChest(chest), nullptr);
        EXPECT_EQ(toasts->shown.back(), r.toast);
    }
    EXPECT_EQ(equip().BagEquips().size(), 1u);
}

TEST_F(ShopTest, BuyTenStopsAtAFullBagOrAShortWallet) {
    shop().ShowShopUI().Forget();
    while (equip().BagEquips().size() < EquipController::BagCapacity - 3) LootInBag(EquipId(EquipType::Helmet, 0));
    // Enough gems for ten chests, so the three free places in the bag are what ends the purchase.
    player().SetGem(100000);
    const auto bought = shop().BuyTenChests(ChestType::Gem);
    EXPECT_EQ(bought.size(), 3u);
    EXPECT_EQ(toasts->shown.back(), "背包已满~");
    EXPECT_TRUE(analytics->Sent("BuyEquip10", "Gem"));
    Restart();
    EXPECT_EQ(equip().BagEquips().size(), size_t{EquipController::BagCapacity});

    // The bag is emptied so that the gold, and no longer the space, sets the limit.
    equip().BagEquips().clear();
    equip().SyncBagOrder(false);
    player().SetGold(1000);  // two colour-0 chests at 500
    platform::Random::ClearScript();
    // Fifteen misses are enough for three colour-0 rolls: two chests use up the 1000 gold, and a
    // third cannot be paid for.
    platform::Random::ScriptValues({kMiss, kMiss, kMiss, kMiss, kMiss, kMiss, kMiss, kMiss, kMiss, kMiss,
                                    kMiss, kMiss, kMiss, kMiss, kMiss});
    EXPECT_EQ(shop().BuyTenChests(ChestType::Gold).size(), 2u);
    EXPECT_EQ(toasts->shown.back(), "金币不足~");
    EXPECT_EQ(player().Gold(), 0);
}

TEST_F(ShopTest, NothingIsSavedBeforeTheLoadAndHidingSaves) {
    // Before the first load the chest list is still empty, and saving it would replace a stored
    // list with nothing.
    shop().Save();
    EXPECT_FALSE(SaveManager::Instance().Load<nlohmann::json>(SaveConsts::ShopSepcialChests, SaveType::Game));
    shop().ShowShopUI().Forget();
    // The id is noted before hiding, since finding the same piece after the restart shows that the
    // list was saved and not made anew.
    const int id = shop()._specialChests[2]->id;
    shop().HideShopUI();
    EXPECT_EQ(screens->screen->closes, 1);
    Restart();
    shop().ShowShopUI().Forget();
    EXPECT_EQ(shop()._specialChests[2]->id, id);
}

}  // namespace
}  // namespace game
