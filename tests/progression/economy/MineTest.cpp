/*
 * Tests the mine fields: how ore builds up with time, how blessings speed it up or enlarge it, and
 * how it reaches the bag. A cycle begins with StartMining, grows as the pinned clock advances and
 * ends when its full time has passed, after which the ore waits for PickMine. Blessings change the
 * running cycle and also count towards the field's level. Restarts are placed between these steps
 * to show that the start date, yield and counters come back from the save.
 */
#include <gtest/gtest.h>

#include "platform/core/Random.h"
#include "progression/Controllers.h"
#include "progression/economy/EconomyFixture.h"
#include "progression/mine/BlessController.h"

namespace game {
namespace {

constexpr int kHour = 3600;

class MineTest : public test::EconomyFixture {
protected:
    BlessController& mine() { return *GetController<BlessController>(); }
    // The type is also the index in the list. The field is looked up at each call, so tests can go
    // on using it after a restart.
    MineFieldVo& Field(int type) { return *mine().GetMineFieldVos()[type]; }
    // An id without a stack in the bag counts as 0, so callers need no null check before the first
    // pick.
    int OreInBag(int id = 21) {
        auto stack = equip().GetPropVoInBag(id);
        return stack ? stack->count : 0;
    }
};

TEST_F(MineTest, ANewPlayerHasFourLevelOneFieldsWithOnlyTheFourthLocked) {
    const auto& fields = mine().GetMineFieldVos();
    ASSERT_EQ(fields.size(), 4u);
    for (int type = 0; type < 4; ++type) {
        EXPECT_EQ(fields[type]->type, type);
        EXPECT_EQ(fields[type]->lv, 1);
        EXPECT_EQ(fields[type]->configData, tables().TbMineField().Get(type, 1));
        EXPECT_EQ(fields[type]->isLock, type == 3);
        EXPECT_FALSE(fields[type]->isWorking);
    }
}

TEST_F(MineTest, YieldGrowsWithStagesAndBlessingsRoundedHalfToEven) {
    auto& field = Field(0);
    player().SetStage(5);
    // A private copy of the row, shared with the field, so the later change of BaseYield reaches
    // the field but not the design table.
    auto row = std::make_shared<MineField>(*field.configData);
    row->BaseYield = 100;
    field.configData = row;
    // Stage 5 adds as much as the base, so 100 becomes 200. The blessing rate is added to that
    // factor and not multiplied with it: 100 * (2 + 0.3) = 230, where multiplying would give 260.
    EXPECT_EQ(field.totalYield(), 200);
    field.blessBonusRate = 0.3f;
    EXPECT_EQ(field.totalYield(), 230);
    row->BaseYield = 5;
    field.blessBonusRate = -1.0f;  // a total of 5
    // Half of the 12 hours, so half of 5 is 2.5, which rounds to the even 2. Ordinary rounding
    // would give 3.
    field.currentYieldSeconds = 21600;
    EXPECT_EQ(field.currentYield(), 2);
}

TEST_F(MineTest, ACycleMinesOnTheGameClockWhileClosedAndItsYieldWaitsForThePick) {
    mine().StartMining(Field(0));  // base 10, no stages: 10 in 12 hours
    AdvanceSeconds(6 * kHour);
    EXPECT_EQ(Field(0).currentYield(), 5);
    EXPECT_TRUE(mine().PickMine(Field(0)));
    // A pick takes what has been mined so far, half of 10, and leaves the cycle running for the
    // rest.
    EXPECT_EQ(OreInBag(), 5);
    EXPECT_FALSE(mine().PickMine(Field(0))) << "nothing new yet";

    Restart();
    // One second past the 12-hour mark in total. The cycle completes on the clock alone, and only
    // the 5 not yet picked are waiting.
    AdvanceSeconds(6 * kHour + 1);
    EXPECT_FALSE(Field(0).isWorking);
    EXPECT_EQ(Field(0).pickableYield(), 5);
    Restart();  // a completed field keeps what waits
    EXPECT_EQ(Field(0).pickableYield(), 5);
    EXPECT_TRUE(mine().PickMine(Field(0)));
    Restart();
    EXPECT_EQ(OreInBag(), 10);
    EXPECT_EQ(Field(0).pickableYield(), 0);
    mine().CompleteMining(Field(0));
    EXPECT_EQ(Field(0).completeCount, 1);
    Restart();
    EXPECT_EQ(Field(0).pickableYield(), 0) << "an emptied field stays empty";
}

TEST_F(MineTest, AClockSetBackMinesNothingRatherThanLess) {
    mine().StartMining(Field(1));
    // The clock now reads an hour before the start. The elapsed time is held at 0, so the yield
    // cannot turn negative.
    AdvanceSeconds(-kHour);
    EXPECT_EQ(Field(1).currentYieldSeconds, 0);
    EXPECT_EQ(Field(1).currentYield(), 0);
}

// One blessing and its scripted draw, with the yield rate and the extra mined seconds it should
// bring.
struct BlessCase {
    int multiple;
    float draw;
    float bonusRate;
    int seconds;
    const char* toast;
};

class BlessDrawTest : public MineTest, public ::testing::WithParamInterface<BlessCase> {};

TEST_P(BlessDrawTest, ABlessingAddsYieldOrTimeAndOnlyAPaidOneCosts) {
    const BlessCase c = GetParam();
    mine().StartMining(Field(0));
    AdvanceSeconds(kHour);
    const int64_t gold = player().Gold();
    const int power = player().Power();
    platform::Random::ScriptValues({c.draw});
    mine().BlessMine(Field(0), c.multiple);
    EXPECT_FLOAT_EQ(Field(0).blessBonusRate, c.bonusRate);
    // Time gained by a blessing comes on top of the hour already mined: a single one that adds 600
    // gives 4200.
    EXPECT_EQ(Field(0).currentYieldSeconds, kHour + c.seconds);
    EXPECT_EQ(toasts->shown.back(), c.toast);
    EXPECT_EQ(Field(0).currentBlessCount, c.multiple);
    // A single blessing costs 500 gold and 2 power, while the triple one takes neither.
    const bool paid = c.multiple == 1;
    EXPECT_EQ(player().Gold(), gold - (paid ? 500 : 0));
    EXPECT_EQ(player().Power(), power - (paid ? 2 : 0));
    Restart();  // the time gained is kept in the start date
    EXPECT_EQ(Field(0).currentYieldSeconds, kHour + c.seconds);
    EXPECT_EQ(player().Gold(), gold - (paid ? 500 : 0));
}

// A draw up to and including 0.5 adds yield, and a higher one adds time. The multiple scales
// either gain: 0.1 becomes 0.3, and 600 seconds become 1800.
INSTANTIATE_TEST_SUITE_P(Draws, BlessDrawTest,
                         ::testing::Values(BlessCase{1, 0.5f, 0.1f, 0, "恭喜，产量+10%"},
                                           BlessCase{1, 0.51f, 0.0f, 600, "恭喜，时间加速10分钟"},
                                           BlessCase{3, 0.0f, 0.3f, 0, "恭喜，产量+30%"},
                                           BlessCase{3, 1.0f, 0.0f, 1800, "恭喜，时间加速30分钟"}));

TEST_F(MineTest, APaidBlessingIsRefusedForGoldThenPower) {
    mine().StartMining(Field(0));
    // Each pair is one short of a single price: 499 gold against 500, then 1 power against 2 with
    // gold to spare.
    for (const auto& [gold, power, toast] : {std::tuple{499, 100, "金币不足~"}, std::tuple{5000, 1, "体力不足~"}}) {
        player().SetGold(gold);
        player().SetPower(power);
        platform::Random::ScriptValues({0.0f});
        mine().BlessMine(Field(0), 1);
        EXPECT_EQ(toasts->shown.back(), toast);
        EXPECT_EQ(platform::Random::ScriptedValuesLeft(), 1u) << "no draw";
        EXPECT_EQ(Field(0).currentBlessCount, 0);
        EXPECT_EQ(player().Gold(), gold);
        // The refused blessing left its draw unused, and it must not be carried into the next
        // round.
        platform::Random::ClearScript();
    }
}

TEST_F(MineTest, BlessingsGiveTheFifthAndTenthBonusOnceAndRaiseTheLevel) {
    auto& field = Field(0);
    mine().StartMining(field);
    for (int i = 0; i < 4; ++i) {  // counts 3, 6, 9, 12, every draw a yield bonus
        platform::Random::ScriptValues({0.0f});
        mine().BlessMine(field, 3);
    }
    // Counting in threes never lands on 5 or 10, so the bonuses have to be given when the count
    // passes them: at 6 and at 12.
    EXPECT_TRUE(field.gotBlessCount5Bonus);
    EXPECT_TRUE(field.gotBlessCount10Bonus);
    // Four triple blessings give 1.2, and the two one-time bonuses add 0.1 and 0.2, which makes
    // 1.5.
    EXPECT_FLOAT_EQ(field.blessBonusRate, 4 * 0.3f + 0.1f + 0.2f);
    EXPECT_EQ(field.lv, 2);
    // Level 1 needs 10 blessings, so 12 of them raise the level and leave 2 towards the next.
    EXPECT_EQ(field.currentUpgradeBlessCount, 2) << "the surplus carries over";
    EXPECT_EQ(field.configData, tables().TbMineField().Get(0, 2));

    mine().StartMining(field);  // a second cycle keeps the bonuses given
    for (int i = 0; i < 2; ++i) {
        platform::Random::ScriptValues({0.0f});
        mine().BlessMine(field, 3);
    }
    // A new cycle starts its rate at 0, and two blessings make 0.6. The count passes 5 again at 6,
    // but that bonus was already given and adds nothing.
    EXPECT_FLOAT_EQ(field.blessBonusRate, 0.6f);

    field.lv = 5;
    field.configData = tables().TbMineField().Get(0, 5);
    field.currentUpgradeBlessCount = 100;
    platform::Random::ScriptValues({0.0f});
    mine().BlessMine(field, 3);
    // At level 5 the count goes on from 100 to 103 without raising the level.
    EXPECT_EQ(field.lv, 5);
    EXPECT_EQ(field.currentUpgradeBlessCount, 103);
}

TEST_F(MineTest, TheTripleBlessingCompletesAFiveHourOldCycleAtOnce) {
    mine().StartMining(Field(0));
    AdvanceSeconds(5 * kHour);
    EXPECT_TRUE(mine().StartupVip(Field(0)));
    EXPECT_FALSE(Field(0).isWorking);
    // Three times the speed cuts the full time from 12 hours to 4. The 5 hours already mined are
    // more than that, so the cycle ends during the call, with the normal yield of 10 and not three
    // times as much.
    EXPECT_EQ(Field(0).yieldFullTimeSeconds(), 14400);
    EXPECT_EQ(Field(0).pickableYield(), 10);
    EXPECT_EQ(toasts->shown.back(), "恭喜，开启<3倍祝福>成功~");
}

TEST_F(MineTest, APickIntoAFullBagLeavesTheYield) {
    mine().StartMining(Field(0));
    AdvanceSeconds(12 * kHour);
    // Stacks of another prop fill the bag to its capacity, so the ore finds neither a free place
    // nor a stack of its own to join.
    for (int order = 0; order < EquipController::BagCapacity; ++order)
        equip()._bagProps.push_back(equip().ConfigProp(1, Original::Bag, order, 1));
    EXPECT_FALSE(mine().PickMine(Field(0)));
    EXPECT_EQ(Field(0).pickableYield(), 10);
}

}  // namespace
}  // namespace game
