/*
 * Checks how a buff pick is recorded and what later offers may contain, using the shipped tables
 * and a fixed random seed. Pick turns a buff id and level into a place in the shuffled array and
 * hands that place to the controller, as a chosen offer would; Offers asks for a fresh set. Both
 * act on the one controller of the running test, so earlier picks shape later offers.
 */
#include <gtest/gtest.h>

#include <set>

#include "config/ConfigManager.h"
#include "config/tables/Tables.h"
#include "platform/core/Random.h"
#include "progression/buffpick/BuffController.h"
#include "support/FightDriver.h"

namespace game {
namespace {

class BuffControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ConfigManager::Instance().tables = test::ShippedFightData::Get(GAME_DATA_DIR).tables;
        platform::Random::InitState(7);
    }

    // Picks the buff row (id, lv) through an offer at its place in the shuffled array.
    void Pick(int id, int lv) {
        // A pick names a place in the array, so the array has to be filled first. The row is
        // searched for again at each pick, because a reshuffle in between may have moved it.
        if (buffs.shuffleBuffs.empty()) buffs.RandomSelectBuffs();
        for (size_t i = 0; i < buffs.shuffleBuffs.size(); ++i)
            if (buffs.shuffleBuffs[i]->Id == id && buffs.shuffleBuffs[i]->Lv == lv)
                return buffs.UpdateSelectedStats({SelectType::Buff, static_cast<int>(i)});
        FAIL() << "no buff row " << id << " level " << lv;
    }

    std::vector<SelectVo> Offers() {
        buffs.selectVos.clear();
        buffs.RandomSelectBuffs();
        return buffs.selectVos;
    }

    BuffController buffs;
};

TEST_F(BuffControllerTest, APickAgainRaisesTheLevelOfTheOneEntry) {
    EXPECT_TRUE(buffs.SelectedBuffs().empty());
    Pick(5, 2);
    Pick(5, 3);
    ASSERT_EQ(buffs.selectedStatsList.size(), 1u);
    const SelectedStats& entry = buffs.selectedStatsList.front();
    EXPECT_EQ(entry.Id, 5);
    EXPECT_EQ(entry.Lv, 3);
    // Count goes up once per pick and does not follow the level: picking level 2 and then level 3
    // leaves Count 2 and Lv 3.
    EXPECT_EQ(entry.Count, 2);
    EXPECT_EQ(buffs.SelectedBuffs(), (std::vector<std::pair<int, int>>{{5, 3}}));
    EXPECT_TRUE(buffs.CheckExistSelectedBuff(5, 3));
    EXPECT_FALSE(buffs.CheckExistSelectedBuff(5, 2));
    buffs.UpdateSelectedStats({SelectType::Skill, 0});
    buffs.UpdateSelectedStats({SelectType::Buff, 1000});
    EXPECT_EQ(buffs.selectedStatsList.size(), 1u) << "other kinds and places outside the array are ignored";
}

// Offers: at most three, of category 0 only, never a buff at or below the level picked.
TEST_F(BuffControllerTest, OffersLeaveOutWhatIsPickedAtItsLevel) {
    Pick(1, 3);
    Pick(2, 3);
    Pick(3, 2);
    for (int round = 0; round < 50; ++round) {
        const auto offers = Offers();
        ASSERT_EQ(offers.size(), 3u);
        for (const SelectVo& offer : offers) {
            const auto row = buffs.GetSelectBuff(offer.Index);
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->Category, 0);
            EXPECT_NE(row->Id, 1);
            EXPECT_NE(row->Id, 2);
            // Buff 3 was picked at level 2, so its level 3 row may still turn up, though a given
            // draw need not include it.
            if (row->Id == 3) {
                EXPECT_EQ(row->Lv, 3);
            }
        }
    }
    for (int id : {3, 4, 5}) Pick(id, 3);
    EXPECT_TRUE(Offers().empty()) << "every buff is picked at its highest level";
}

}  // namespace
}  // namespace game
