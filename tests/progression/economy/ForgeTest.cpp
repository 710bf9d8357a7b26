/*
 * Tests the two ways of improving an item, intensifying and refining: what they cost, when they
 * succeed, why they are refused and what the forge screen is shown. A typical test loots an item,
 * gives exactly the props a table row asks for, scripts the random draw and calls the controller.
 * It then compares gems, props, item level, toast and analytics event with the expected outcome.
 * Some tests also restart, to see that the result was saved. Rows that need other values are
 * copied first, because table rows are shared.
 */
#include <gtest/gtest.h>

#include <string>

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
            // A spent stack is expected to remain with count 0, so a null here is a failure and
            // not another form of "nothing left".
            auto stack = equip().GetPropVoInBag(pair->Type);
            ASSERT_NE(stack, nullptr) << "an emptied stack stays in the bag";
            EXPECT_EQ(stack->count, 0);
        }
    }
};

// A success rate and one scripted draw, with the outcome they should lead to.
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
    // A copy, so that the success rate can be changed without touching the shared table row.
    auto row = std::make_shared<Forge>(*tables().TbForge().Get(1, 7));  // props, gems and a factor
    row->SuccessRate = c.successRate;
    GiveProps(row->PropPairs);
    const int gems = player().Gem();

    // Two values are scripted though one is needed: the one left over shows that a single draw was
    // made.
    platform::Random::ScriptValues({c.draw, 0.5f});
    forge().Intensify(*item, *row);
    EXPECT_EQ(platform::Random::ScriptedValuesLeft(), 1u) << "one draw";
    // The gems and props are taken whether or not the draw succeeds.
    EXPECT_EQ(player().Gem(), gems - row->GemCost);
    ExpectPropsSpent(row->PropPairs);
    EXPECT_EQ(item->intensifyLv, c.succeeds ? 2 : 1);
    EXPECT_EQ(toasts->shown.back(), c.succeeds ? "恭喜，强化成功~" : "对不起，强化失败~");
    // The event carries the item id and the level reached, here 2, and is sent only when the level
    // rose.
    EXPECT_EQ(analytics->Sent("IntensifyEquip", std::to_string(item->id) + "_2"), c.succeeds);

    // The cost, the level and the spent props were committed together.
    Restart();
    EXPECT_EQ(player().Gem(), gems - row->GemCost);
    ASSERT_EQ(equip().BagEquips().size(), 1u);
    EXPECT_EQ(equip().BagEquips()[0]->intensifyLv, c.succeeds ? 2 : 1);
    ExpectPropsSpent(row->PropPairs);
}

// A draw succeeds when it is at least 1 - rate. With rate 0.4 the limit is 0.6, so 0.6 succeeds
// and 0.59 fails. Rate 1 accepts even a draw of 0, and rate 0 still accepts a draw of exactly 1.
INSTANTIATE_TEST_SUITE_P(Draws, ForgeDrawTest,
                         ::testing::Values(DrawCase{1.0f, 0.0f, true}, DrawCase{0.0f, 0.9999f, false},
                                           DrawCase{0.0f, 1.0f, true}, DrawCase{0.4f, 0.6f, true},
                                           DrawCase{0.4f, 0.59f, false}));

TEST_F(ForgeTest, IntensifyTakesTheRowFactorWhichAReloadFindsAgain) {
    auto item = LootInBag(EquipId(EquipType::Weapon, 0));
    const auto row = tables().TbForge().Get(0, 2);
    GiveProps(row->PropPairs);
    // The highest draw passes at whatever success rate the shipped row has.
    platform::Random::ScriptValues({1.0f});
    forge().Intensify(*item, *row);
    EXPECT_EQ(item->intensifyLv, 2);
    EXPECT_FLOAT_EQ(item->intensifyFactor, row->Factor);
    // Taken before the restart, so the reloaded item is compared with the attack value that the
    // factor gave in the same run.
    const int attack = item->Attack();
    Restart();
    EXPECT_FLOAT_EQ(equip().BagEquips()[0]->intensifyFactor, row->Factor);
    EXPECT_EQ(equip().BagEquips()[0]->Attack(), attack);
}

TEST_F(ForgeTest, RefineRaisesThePassivePhaseOnSuccessAndPaysEitherWay) {
    for (const float draw : {0.5f, 0.1f}) {  // rate 0.8: 0.5 succeeds, 0.1 fails
        // Each round loots a new ring, so the second one starts at phase 1 again whatever happened
        // to the first.
        auto item = LootInBag(EquipId(EquipType::Ring, 2));
        ASSERT_GT(item->PassiveSkillId, 0);
        ASSERT_EQ(item->PassiveSkillLv, 1);
        const auto row = tables().TbRefine().Get(2, 2);
        GiveProps(row->PropPairs);
        const int gems = player().Gem();
        platform::Random::ScriptValues({draw});
        forge().Refine(*item, *row);
        // The same rule as for intensifying: rate 0.8 puts the limit at about 0.2, which 0.5
        // passes and 0.1 does not.
        const bool succeeded = draw >= 1.0f - row->SuccessRate;
        EXPECT_EQ(item->PassiveSkillLv, succeeded ? 2 : 1);
        // The passive object holds its own level, which has to follow the item's field when the
        // phase rises.
        if (succeeded && item->PassiveSkill) {
            EXPECT_EQ(item->PassiveSkill->Lv, 2);
        }
        EXPECT_EQ(player().Gem(), gems - row->GemCost);
        ExpectPropsSpent(row->PropPairs);
        EXPECT_EQ(toasts->shown.back(), succeeded ? "恭喜，精炼升阶成功~" : "对不起，精炼升阶失败~");
        EXPECT_EQ(analytics->Sent("RefineEquip", std::to_string(item->id) + "_" +
                                                     std::to_string(item->PassiveSkillId) + "_2"),
                  succeeded);
        // Otherwise the event from the successful first round could answer the check of the
        // second, which expects none.
        analytics->events.clear();
    }
}

// The forge's checks, in its order; a step asked for without asking first is refused the same way
// and spends nothing.
TEST_F(ForgeTest, AnUpgradeIsRefusedForTheFirstCheckItFailsAndSpendsNothing) {
    // Inside this test the enumerator Refine hides the table row type of the same name, which is
    // why the row below is written game::Refine.
    enum Upgrade { Intensify, Refine };
    // The flags say which conditions are met. atCap is the odd one out: there, true is what causes
    // the refusal.
    struct Case {
        const char* what;
        Upgrade upgrade;
        bool item, row, atCap, props, phase, gems;
        ForgeRefusal refusal;
        const char* toast;
    };
    // Each refused case breaks a single condition and keeps the others met, so the refusal can
    // only come from that one. The two cases with nothing broken show that the same setup does go
    // through.
    const Case cases[] = {
        {"no item", Intensify, false, true, false, true, true, true, ForgeRefusal::NoIntensifyItem, "请放入要强化的装备~"},
        {"at the level cap", Intensify, true, true, true, true, true, true, ForgeRefusal::LvMax, "强化等级已满~"},
        {"no row", Intensify, true, false, false, true, true, true, ForgeRefusal::NoIntensifyConfig, "暂无强化等级配置~"},
        {"props short", Intensify, true, true, false, false, true, true, ForgeRefusal::PropsShort, "所需物品数量不够~"},
        {"phase low", Intensify, true, true, false, true, false, true, ForgeRefusal::PhaseLow, "当前强化等级已满，请升阶突破~"},
        {"gems short", Intensify, true, true, false, true, true, false, ForgeRefusal::GemsShort, "钻石不足，请补充钻石~"},
        {"everything there", Intensify, true, true, false, true, true, true, ForgeRefusal::None, ""},
        {"no item", Refine, false, true, false, true, true, true, ForgeRefusal::NoRefineItem, "请放入要精炼的装备~"},
        {"no next phase", Refine, true, false, false, true, true, true, ForgeRefusal::PhaseMax, "精炼星阶已满星~"},
        {"props short", Refine, true, true, false, false, true, true, ForgeRefusal::PropsShort, "所需物品数量不够~"},
        {"gems short", Refine, true, true, false, true, true, false, ForgeRefusal::GemsShort, "钻石不足，请补充钻石~"},
        {"everything there", Refine, true, true, false, true, true, true, ForgeRefusal::None, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.upgrade == Intensify ? "intensify, " : "refine, ") + c.what);
        auto item = LootInBag(EquipId(EquipType::Ring, 2));
        auto forgeRow = std::make_shared<Forge>(*tables().TbForge().Get(2, 2));
        auto refineRow = std::make_shared<game::Refine>(*tables().TbRefine().Get(2, 2));
        // Rate 1 lets any draw succeed, so no values need scripting and a missing level can only
        // mean a refusal.
        forgeRow->SuccessRate = refineRow->SuccessRate = 1;
        const RowList<Pair>& props = c.upgrade == Intensify ? forgeRow->PropPairs : refineRow->PropPairs;
        const int gemCost = c.upgrade == Intensify ? forgeRow->GemCost : refineRow->GemCost;
        for (const auto& pair : props)
            if (auto stack = equip().GetPropVoInBag(pair->Type)) stack->count = 0;  // each case starts without props
        // The item's own config row holds its level cap, so setting the level to it leaves nothing
        // to gain.
        if (c.atCap) item->intensifyLv = item->configData->Lv;
        // The row asks for the phase the item has, or for one more: at phase 1 a need of 1 passes
        // and a need of 2 is refused.
        forgeRow->NeedPhase = item->PassiveSkillLv + (c.phase ? 0 : 1);
        if (c.props) GiveProps(props);
        // The wallet holds the exact cost or one gem less, which tests the limit itself and leaves
        // 0 after a successful upgrade.
        player().SetGem(gemCost - (c.gems ? 0 : 1));
        // Kept from before the call, because the checks below compare against the starting level
        // and phase.
        const int lv = item->intensifyLv, phase = item->PassiveSkillLv;
        const EquipVo* asked = c.item ? item.get() : nullptr;

        const ForgeRefusal refusal = c.upgrade == Intensify ? forge().CanIntensify(asked, c.row ? forgeRow.get() : nullptr)
                                                            : forge().CanRefine(asked, c.row ? refineRow.get() : nullptr);
        EXPECT_EQ(refusal, c.refusal);
        EXPECT_STREQ(ForgeController::RefusalText(refusal), c.toast);
        // The upgrade calls take references, so a case without an item or a row can only be put to
        // the check above.
        if (!c.item || !c.row) continue;
        toasts->shown.clear();
        // The upgrade makes the checks itself and returns the same refusal, so a caller that
        // skipped the question cannot get past them.
        EXPECT_EQ(c.upgrade == Intensify ? forge().Intensify(*item, *forgeRow) : forge().Refine(*item, *refineRow), c.refusal);
        const bool went = c.refusal == ForgeRefusal::None;
        EXPECT_EQ(player().Gem(), went ? 0 : gemCost - (c.gems ? 0 : 1));
        EXPECT_EQ(item->intensifyLv, lv + (went && c.upgrade == Intensify ? 1 : 0));
        // Only the value belonging to the requested upgrade may move; the other has to stay as it
        // was.
        EXPECT_EQ(item->PassiveSkillLv, phase + (went && c.upgrade == Refine ? 1 : 0));
        EXPECT_EQ(toasts->shown.size(), went ? 1u : 0u) << "a refused step shows nothing by itself";
    }
}

TEST_F(ForgeTest, TheForgeScreenGetsTheWornItemsBeforeTheBagAndTheSlotItem) {
    auto worn = LootInBag(EquipId(EquipType::Shoe, 0));
    equip().DressEquip(worn, 0, false);
    auto bagged = LootInBag(EquipId(EquipType::Helmet, 0));
    // The recording screen finishes its task without waiting for anything, so the list can be read
    // right after the call.
    forge().ShowForgeUI().Forget();
    ASSERT_EQ(screens->forgeList.size(), 2u);
    EXPECT_EQ(screens->forgeList[0], worn);
    EXPECT_EQ(screens->forgeList[1], bagged);
    // The slot item is kept by the controller itself; the null scene object does not matter to the
    // recording screen.
    forge().ForgeAdd(nullptr, bagged);
    EXPECT_EQ(forge().addEquipVo, bagged);
    forge().HideForgeUI();
    EXPECT_EQ(screens->screen->closes, 1);
}

}  // namespace
}  // namespace game
