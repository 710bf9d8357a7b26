#include <gtest/gtest.h>

#include <vector>

#include "combat/element/Attachment.h"
#include "combat/reaction/ReactionFixture.h"
#include "combat/unit/Unit.h"
#include "support/RecordingPassives.h"
#include "support/TestActor.h"

using namespace game;
using E = ElementalType;
using R = ReactionType;

namespace {

class ReactionAuraTest : public test::ReactionFixture {
protected:
    using Texts_ = std::vector<std::string>;
};

}  // namespace

TEST_F(ReactionAuraTest, FreezeHoldsTheTargetUntilItsGaugeDecaysAway) {
    Offer(*target, E::Water, 0.5f);
    Offer(*target, E::Ice, 0.5f);
    // A freeze gauge of twice the smaller units, decaying at 0.4 per second; both gauges are spent.
    EXPECT_EQ(Elements(*target), (std::vector<E>{E::Water, E::Ice, E::Freeze}));
    EXPECT_EQ(Units(*target, E::Freeze), 1);
    EXPECT_EQ(Units(*target, E::Water), 0);
    EXPECT_TRUE(target->actor->frozen);
    EXPECT_TRUE(target->unit->IsFreezing);
    EXPECT_TRUE(hits.empty());
    Frames(2, 1);
    EXPECT_EQ(Elements(*target), std::vector<E>{E::Freeze});
    EXPECT_TRUE(target->actor->frozen);
    Frame(1);  // the tick that removes the freeze gauge thaws the target
    EXPECT_TRUE(Elements(*target).empty());
    EXPECT_FALSE(target->actor->frozen);
    EXPECT_EQ(target->actor->unfreezeCalls, 1);
    EXPECT_EQ(hero->passives->reactions, std::vector<R>{R::Freeze});
}

TEST_F(ReactionAuraTest, PrimarySurgeLeavesASurgeGaugeThatRefreshedThunderOrGrassSurgesWith) {
    Offer(*target, E::Thunder, 1, true);
    Offer(*target, E::Grass, 2, true);
    EXPECT_EQ(Texts(), Texts_{"原激化"});
    EXPECT_EQ(Elements(*target), (std::vector<E>{E::Thunder, E::Grass, E::Surge}));
    EXPECT_EQ(Units(*target, E::Thunder), 0);
    EXPECT_FLOAT_EQ(Units(*target, E::Grass), 0.8f);
    auto surge = Aura(*target).GetAttachmentData(E::Surge);
    EXPECT_FLOAT_EQ(surge->currentAttachUnit, 0.8f);
    EXPECT_FLOAT_EQ(surge->attachDuration, 10);
    EXPECT_FLOAT_EQ(surge->attenuationUnit, 0.08f);
    EXPECT_EQ(PendingMultiplier(), 1);
    // A fresh thunder gauge refreshes the empty one and surges with the surge gauge.
    Offer(*target, E::Thunder, 1);
    EXPECT_EQ(Units(*target, E::Thunder), 1);
    EXPECT_FLOAT_EQ(PendingMultiplier(), 1.2f);
    // A weaker grass gauge is dropped by the refresh, yet still surges.
    Offer(*target, E::Grass, 0.5f);
    EXPECT_FLOAT_EQ(Units(*target, E::Grass), 0.8f);
    EXPECT_FLOAT_EQ(PendingMultiplier(), 1.3f);
    EXPECT_EQ(hero->passives->reactions, (std::vector<R>{R::PrimarySurge, R::SuperSurge, R::VineSurge}));
}

TEST_F(ReactionAuraTest, TheSurgeGaugeRunsOutAtTheEndOfItsLife) {
    Offer(*target, E::Thunder, 1, true);
    Offer(*target, E::Grass, 2, true);  // a surge gauge of 0.8 units, 10 s
    Frames(9, 1);
    EXPECT_NEAR(Units(*target, E::Surge), 0.08f, 1e-6f);
    // Ten single-precision steps of 0.08 leave a residue of a few 1e-7, spent by the next tick.
    Frame(1);
    EXPECT_NEAR(Units(*target, E::Surge), 0, 1e-6f);
    Frame(1);
    EXPECT_EQ(Units(*target, E::Surge), -1);
}

TEST_F(ReactionAuraTest, GrassOnAnElectrifiedAuraSurgesThenBlossoms) {
    Offer(*target, E::Water, 1);
    Offer(*target, E::Thunder, 1);  // 0.6 units each after the first tick
    Offer(*target, E::Grass, 1);
    // The thunder surges with the grass (0.6 each), the water blossoms with the rest (0.4) and,
    // as it keeps units, the new surge gauge is emptied.
    EXPECT_EQ(Texts(), (Texts_{"感电", "原激化", "绽放"}));
    EXPECT_FLOAT_EQ(Units(*target, E::Water), 0.2f);
    EXPECT_EQ(Units(*target, E::Thunder), 0);
    EXPECT_EQ(Units(*target, E::Grass), 0);
    EXPECT_EQ(Units(*target, E::Surge), 0);
    ASSERT_EQ(battle->seedRequests.size(), 1u);
    EXPECT_EQ(battle->seedRequests[0].first, hero->actor);
}

TEST_F(ReactionAuraTest, ThunderAndSurgeMeetWaterSurgeFirstAndIgnoreOtherElements) {
    Offer(*target, E::Thunder, 1);
    Offer(*target, E::Grass, 0.5f);  // thunder 0.5, surge 0.5
    Offer(*target, E::Physical, 1);
    EXPECT_EQ(Units(*target, E::Physical), 1);  // just joins the aura
    Offer(*target, E::Water, 1);
    EXPECT_EQ(Texts(), (Texts_{"原激化", "绽放"}));
    EXPECT_EQ(Units(*target, E::Surge), 0);
    EXPECT_FLOAT_EQ(Units(*target, E::Thunder), 0.5f);
    Offer(*other, E::Thunder, 1);
    Offer(*other, E::Grass, 0.5f);
    Offer(*other, E::Fire, 1);
    EXPECT_EQ(Texts().back(), "超载");
    EXPECT_EQ(Units(*other, E::Thunder), 0);
    EXPECT_FLOAT_EQ(Units(*other, E::Surge), 0.5f);
}

TEST_F(ReactionAuraTest, ABurningAuraMeetsItsFireGaugeFirst) {
    Offer(*target, E::Fire, 1);
    Offer(*target, E::Grass, 1);
    Offer(*target, E::Water, 1);
    EXPECT_EQ(Texts(), (Texts_{"燃烧", "蒸发"}));
    EXPECT_EQ(Units(*target, E::Fire), 0);
    EXPECT_EQ(Units(*target, E::Grass), 1);
    EXPECT_EQ(Units(*target, E::Burn), 2);
}

TEST_F(ReactionAuraTest, AnIncomingGaugeMeetsEveryOlderGaugeAndFinallyItself) {
    Offer(*target, E::Water, 2);
    Offer(*target, E::Fire, 1);  // evaporate: water 1, fire 0
    Offer(*target, E::Ice, 1);
    // Freeze with the water gauge, then a thaw with the empty fire gauge that still shows, scales
    // and records its area effect; the appended freeze gauge lets the ice gauge meet itself.
    EXPECT_EQ(Texts(), (Texts_{"蒸发", "冻结", "融化"}));
    EXPECT_EQ(Elements(*target), (std::vector<E>{E::Water, E::Fire, E::Ice, E::Freeze}));
    EXPECT_EQ(Units(*target, E::Freeze), 2);
    EXPECT_EQ(Units(*target, E::Water), 0);
    EXPECT_EQ(Units(*target, E::Ice), 0);
    EXPECT_FLOAT_EQ(PendingMultiplier(), 1.5f);
    EXPECT_EQ(hero->passives->reactions, (std::vector<R>{R::Evaporate, R::Freeze, R::Thaw}));
    ASSERT_EQ(target->unit->AOEAffects.size(), 2u);
    EXPECT_EQ(target->unit->AOEAffects[1]->ReactionType, R::Thaw);
}

TEST_F(ReactionAuraTest, WithoutCasterAReactionShowsAndConsumesButCreditsNobody) {
    Offer(*target, E::Fire, 1);
    Offer(*target, E::Water, 0.5f, nullptr);  // a shield's own gauge
    EXPECT_EQ(Aura(*target).Caster.Get(), nullptr);
    EXPECT_EQ(Texts(), Texts_{"蒸发"});
    EXPECT_FLOAT_EQ(Units(*target, E::Fire), 0.5f);
    EXPECT_EQ(PendingMultiplier(), 1);
    // Burning (no damage, now or from its ticks) with the fire, a blossom (no seed) with the
    // empty water gauge.
    Offer(*target, E::Grass, 1, nullptr);
    Frames(8, 0.125f);
    EXPECT_EQ(Texts(), (Texts_{"蒸发", "燃烧", "绽放"}));
    EXPECT_TRUE(hits.empty());
    EXPECT_TRUE(battle->seedRequests.empty());
    EXPECT_TRUE(hero->passives->reactions.empty());
}

TEST_F(ReactionAuraTest, EveryGaugeOfferedIsHandedToTheSeedsAtTheTargetsSeat) {
    Offer(*target, E::Water, 2);
    Offer(*target, E::Water, 1);  // dropped by the refresh
    Offer(*other, E::Fire, 1);
    Offer(*other, E::Water, 1);  // emptied by its evaporate
    const auto& offers = battle->seedOffers;
    ASSERT_EQ(offers.size(), 4u);
    EXPECT_EQ(offers[1].second, 0);
    EXPECT_EQ(offers[1].first->currentAttachUnit, 1);
    EXPECT_EQ(Units(*target, E::Water), 2);
    EXPECT_EQ(offers[3].second, 1);
    EXPECT_EQ(offers[3].first->elementalType, E::Water);
    EXPECT_EQ(offers[3].first->currentAttachUnit, 0);
}

TEST_F(ReactionAuraTest, BlossomAsksForASeedAtTheTargetsSeat) {
    Offer(*other, E::Grass, 1);
    Offer(*other, E::Water, 1);
    ASSERT_EQ(battle->seedRequests.size(), 1u);
    EXPECT_EQ(battle->seedRequests[0],
              std::make_pair(static_cast<AnimationActionController*>(hero->actor), 1));
    EXPECT_TRUE(hits.empty());
    EXPECT_EQ(hero->passives->reactions, std::vector<R>{R::Blossom});
}

TEST_F(ReactionAuraTest, CleanupStopsEveryTickOfTheAura) {
    Offer(*target, E::Water, 2);
    Offer(*target, E::Thunder, 2);
    Offer(*other, E::Grass, 1);
    Offer(*other, E::Fire, 1);
    size_t before = hits.size();
    target->unit->Cleanup();
    other->unit->Cleanup();
    EXPECT_EQ(Aura(*target).electrificationTimer, 0);
    EXPECT_EQ(Aura(*other).burningTimer, 0);
    Frames(8, 0.5f);
    EXPECT_EQ(hits.size(), before);
}
