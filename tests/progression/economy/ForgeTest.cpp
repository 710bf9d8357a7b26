#include <gtest/gtest.h>

#include "combat/passive/PassiveBase.h"
#include "platform/core/Random.h"
#include "progression/Controllers.h"
#include "progression/economy/EconomyFixture.h"
#include "progression/forge/ForgeController.h"

namespace game {
namespace {

class ForgeTest : public test::EconomyFixture {
protected:
    ForgeController& forge() { return *GetController<ForgeController>(); }

    // Exactly the props the row asks for, in the bag.
    void GiveProps(const RowList<Pair>& pairs) {
        for (const auto& pair : pairs) equip().LootProp(pair->Type, pair->Value, false);
    }
    void ExpectPropsSpent(const RowList<Pair>& pairs) {
        for (const auto& pair : pairs) {
            auto stack = equip().GetPropVoInBag(pair->Type);
            ASSERT_NE(stack, nullptr) << "an emptied stack stays in the bag";
            EXPECT_EQ(stack->count, 0);
        }
    }
};

struct DrawCase {
    float successRate;
    float draw;
    bool succeeds;
};

class ForgeDrawTest : public ForgeTest, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(ForgeDrawTest, IntensifyPaysOnceAndRisesOnlyOnASuccessfulDraw) {
    const DrawCase c = GetParam();
    auto item = LootInBag(EquipId(EquipType::Helmet, 1));
    ASSERT_EQ(item->intensifyLv, 1);
    auto row = std::make_shared<Forge>(*tables().TbForge().Get(1, 7));  // props, gems and a factor
    row->SuccessRate = c.successRate;
    GiveProps(row->PropPairs);
    const int gems = player().Gem();

    platform::Random::ScriptValues({c.draw, 0.5f});
    forge().Intensify(*item, *row);
    EXPECT_EQ(platform::Random::ScriptedValuesLeft(), 1u) << "one draw";
    EXPECT_EQ(player().Gem(), gems - row->GemCost);
    ExpectPropsSpent(row->PropPairs);
    EXPECT_EQ(item->intensifyLv, c.succeeds ? 2 : 1);
    EXPECT_EQ(toasts->shown.back(), c.succeeds ? "恭喜，强化成功~" : "对不起，强化失败~");
    EXPECT_EQ(analytics->Sent("IntensifyEquip", std::to_string(item->id) + "_2"), c.succeeds);

    // The cost, the level and the spent props were committed together.
    Restart();
    EXPECT_EQ(player().Gem(), gems - row->GemCost);
    ASSERT_EQ(equip().BagEquips().size(), 1u);
    EXPECT_EQ(equip().BagEquips()[0]->intensifyLv, c.succeeds ? 2 : 1);
    ExpectPropsSpent(row->PropPairs);
}

INSTANTIATE_TEST_SUITE_P(Draws, ForgeDrawTest,
                         ::testing::Values(DrawCase{1.0f, 0.0f, true}, DrawCase{0.0f, 0.9999f, false},
                                           DrawCase{0.0f, 1.0f, true}, DrawCase{0.4f, 0.6f, true},
                                           DrawCase{0.4f, 0.59f, false}));

TEST_F(ForgeTest, IntensifyTakesTheRowFactorWhichAReloadFindsAgain) {
    auto item = LootInBag(EquipId(EquipType::Weapon, 0));
    const auto row = tables().TbForge().Get(0, 2);
    GiveProps(row->PropPairs);
    platform::Random::ScriptValues({1.0f});
    forge().Intensify(*item, *row);
    EXPECT_EQ(item->intensifyLv, 2);
    EXPECT_FLOAT_EQ(item->intensifyFactor, row->Factor);
    const int attack = item->Attack();
    Restart();
    EXPECT_FLOAT_EQ(equip().BagEquips()[0]->intensifyFactor, row->Factor);
    EXPECT_EQ(equip().BagEquips()[0]->Attack(), attack);
}

TEST_F(ForgeTest, RefineRaisesThePassivePhaseOnSuccessAndPaysEitherWay) {
    for (const float draw : {0.5f, 0.1f}) {  // rate 0.8: 0.5 succeeds, 0.1 fails
        auto item = LootInBag(EquipId(EquipType::Ring, 2));
        ASSERT_GT(item->PassiveSkillId, 0);
        ASSERT_EQ(item->PassiveSkillLv, 1);
        const auto row = tables().TbRefine().Get(2, 2);
        GiveProps(row->PropPairs);
        const int gems = player().Gem();
        platform::Random::ScriptValues({draw});
        forge().Refine(*item, *row);
        const bool succeeded = draw >= 1.0f - row->SuccessRate;
        EXPECT_EQ(item->PassiveSkillLv, succeeded ? 2 : 1);
        if (succeeded && item->PassiveSkill) {
            EXPECT_EQ(item->PassiveSkill->Lv, 2);
        }
        EXPECT_EQ(player().Gem(), gems - row->GemCost);
        ExpectPropsSpent(row->PropPairs);
        EXPECT_EQ(toasts->shown.back(), succeeded ? "恭喜，精炼升阶成功~" : "对不起，精炼升阶失败~");
        EXPECT_EQ(analytics->Sent("RefineEquip", std::to_string(item->id) + "_" +
                                                     std::to_string(item->PassiveSkillId) + "_2"),
                  succeeded);
        analytics->events.clear();
    }
}

TEST_F(ForgeTest, TheForgeScreenGetsTheWornItemsBeforeTheBagAndTheSlotItem) {
    auto worn = LootInBag(EquipId(EquipType::Shoe, 0));
    equip().DressEquip(worn, 0, false);
    auto bagged = LootInBag(EquipId(EquipType::Helmet, 0));
    forge().ShowForgeUI().Forget();
    ASSERT_EQ(screens->forgeList.size(), 2u);
    EXPECT_EQ(screens->forgeList[0], worn);
    EXPECT_EQ(screens->forgeList[1], bagged);
    forge().ForgeAdd(nullptr, bagged);
    EXPECT_EQ(forge().addEquipVo, bagged);
    forge().HideForgeUI();
    EXPECT_EQ(screens->screen->closes, 1);
}

}  // namespace
}  // namespace game
