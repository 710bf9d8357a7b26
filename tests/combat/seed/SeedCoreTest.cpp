/*
 * Exercises seeds that lie at a seat until time, an elemental gauge, overcrowding or a cleanup
 * bursts them. The tests plant through the battle, step frames of game time, and then read three
 * records: the damage in hits, the effects in the skill store, and the reactions the hero's
 * passives heard. A burst takes the seed off the live list and returns its object to a pool under
 * the stage, so a test may still read a seed pointer after the burst, until the next planting
 * reuses it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "combat/gauge/ElementalConfig.h"
#include "combat/reaction/ReactionFixture.h"
#include "combat/seed/SeedCore.h"
#include "config/Consts.h"
#include "config/FxConsts.h"
#include "platform/core/Random.h"
#include "platform/scene/SceneObject.h"
#include "support/RecordingPassives.h"
#include "support/TestActor.h"

using namespace game;
using E = ElementalType;
using R = ReactionType;

namespace {

// Seeds planted through the battle for the hero of the reaction fixture; the burst effects play
// from the harness's skill store.
class SeedCoreTest : public test::ReactionFixture {
protected:
    // Takes the seed from the end of the live list, where the newest planting stands.
    SeedCore* Plant(int seat) {
        battle->GenerateSeedCore(hero->actor, seat);
        return Seeds().back();
    }
    // A reference to the live list, so a call after a burst already shows the seed gone.
    const std::vector<SeedCore*>& Seeds() const { return battle->seeds.Seeds(); }
    static AttachmentDataPtr Gauge(E element) {
        return ElementalConfig::GenerateAttachmentData(AttachType::Normal0, element, 0, false);
    }
    std::vector<int> PlayedFx() const {
        std::vector<int> ids;
        for (const auto& instance : battle->skillFx->played) ids.push_back(instance.fxId);
        return ids;
    }
};

}  // namespace

TEST_F(SeedCoreTest, AnUndisturbedSeedBurstsAtItsSixthTickWithGrassDamageOnEveryEnemy) {
    SeedCore* seed = Plant(0);
    Frames(5, 1);
    EXPECT_EQ(seed->remainingTime, 1);
    EXPECT_TRUE(hits.empty());
    Frame(1);
    // One burst gives one hit for each of the fixture's two enemies.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].element, E::Grass);
    EXPECT_EQ(hits[0].damage, FusionDamage(*target, E::Grass, 4.0f));
    EXPECT_TRUE(Seeds().empty());
    EXPECT_EQ(PlayedFx(), std::vector<int>{FxConsts::BlossomFxId});
    EXPECT_EQ(battle->skillFx->played[0].slot, battle->seeds.Stage());
    // Back in the pool, cleared; the next planting takes it out again with a fresh life.
    EXPECT_FALSE(seed->gameObject()->ActiveSelf());
    EXPECT_EQ(seed->timer, 0);
    EXPECT_EQ(seed->Caster.Get(), nullptr);
    // The same pointer comes back because the pool is searched before a new object is made. A life
    // left at 0 or an old seat would make the reused seed burst early or answer to the wrong seat.
    EXPECT_EQ(Plant(1), seed);
    EXPECT_EQ(seed->remainingTime, 6);
    EXPECT_EQ(seed->affectSeat, 1);
    // A seed that runs out of time is no reaction, so the passives hear nothing.
    EXPECT_TRUE(hero->passives->reactions.empty());
}

TEST_F(SeedCoreTest, TheSeedTemplateMaySetAnotherLife) {
    // An inactive seed under the stage counts as pooled, so the next planting picks this one up.
    // Its configured duration of 3 replaces the usual 6: two ticks leave it alive and the third
    // bursts it.
    SeedCore* seed =
        platform::SceneObject::Create("SeedCore", battle->seeds.Stage())->AddComponent<SeedCore>();
    seed->Configure(nlohmann::json{{"duration", 3}});
    seed->gameObject()->SetActive(false);  // idle in the pool
    EXPECT_EQ(Plant(0), seed);
    Frames(2, 1);
    EXPECT_EQ(Seeds().size(), 1u);
    Frame(1);
    EXPECT_TRUE(Seeds().empty());
}

TEST_F(SeedCoreTest, PausingTheFightDelaysTheBurst) {
    Plant(0);
    Frames(2, 1);
    // True pauses the seeds. Two ticks before the pause and three after make five, the ten paused
    // seconds count for nothing, and the next tick is the sixth.
    battle->seeds.SetSeedCoresTimerStatus(true);
    Frames(10, 1);
    battle->seeds.SetSeedCoresTimerStatus(false);
    Frames(3, 1);
    EXPECT_EQ(Seeds().size(), 1u);
    Frame(1);
    EXPECT_TRUE(Seeds().empty());
    EXPECT_EQ(hits.size(), 2u);
}

// Fire bursts a seed as a burning blossom, thunder as a super blossom, for x6.0 of the trigger's
// element; any other element leaves it alone.
struct TriggerCase {
    E element;
    R reaction;
    int fxId;
};

TEST_F(SeedCoreTest, FireOrThunderAtTheSeatBurstsTheSeed) {
    for (TriggerCase c : {TriggerCase{E::Fire, R::BurningBlossom, FxConsts::BurningBlossomFxId},
                          TriggerCase{E::Thunder, R::SuperBlossom, FxConsts::SuperBlossomFxId}}) {
        SCOPED_TRACE(std::to_string(ToInt(c.element)));
        Frames(6, 0.1f);  // lets the per-target blossom windows run out
        // Both cases share one battle, so the records of the previous round are emptied before the
        // exact counts below.
        hits.clear();
        battle->skillFx->played.clear();
        battle->tips->tips.clear();
        hero->passives->reactions.clear();
        SeedCore* seed = Plant(2);
        seed->gameObject()->localPosition = {1, 0, 2};
        // Neither of these two gauges may burst the seed: the first has the wrong element at the
        // right seat, the second the right element at the wrong seat.
        battle->TryReactionWithSeedCore(Gauge(E::Water), 2);
        battle->TryReactionWithSeedCore(Gauge(c.element), 1);
        EXPECT_EQ(Seeds().size(), 1u);
        battle->TryReactionWithSeedCore(Gauge(c.element), 2);
        EXPECT_TRUE(Seeds().empty());
        ASSERT_EQ(hits.size(), 2u);
        EXPECT_EQ(hits[0].element, c.element);
        EXPECT_EQ(hits[0].damage, FusionDamage(*target, c.element, 6.0f));
        EXPECT_EQ(PlayedFx(), std::vector<int>{c.fxId});
        ASSERT_EQ(battle->tips->tips.size(), 1u);
        // The reaction tip appears where the seed lay, not at the seat or at an enemy.
        EXPECT_EQ(battle->tips->tips[0].position, (platform::Vector3{1, 0, 2}));
        EXPECT_EQ(battle->tips->tips[0].color, Consts::ReactionColors[ToInt(c.reaction)]);
        EXPECT_EQ(hero->passives->reactions, std::vector<R>{c.reaction});
    }
}

TEST_F(SeedCoreTest, OneGaugeBurstsEverySeedAtItsSeat) {
    Plant(0);
    // This seed stands between the two that burst. Removing the first during the walk must not
    // make it miss the third, and two bursts on two enemies give the four hits.
    SeedCore* elsewhere = Plant(1);
    Plant(0);
    battle->TryReactionWithSeedCore(Gauge(E::Thunder), 0);
    EXPECT_EQ(Seeds(), std::vector<SeedCore*>{elsewhere});
    EXPECT_EQ(hits.size(), 4u);
}

TEST_F(SeedCoreTest, TheSixthSeedBurstsTheOldest) {
    SeedCore* oldest = Plant(0);
    for (int seat = 1; seat < 5; ++seat) Plant(seat);
    EXPECT_TRUE(hits.empty());
    // Five seeds may lie at once. The sixth planting bursts the first one immediately, with no
    // frame passing, and as an ordinary grass burst.
    Plant(5);
    EXPECT_EQ(Seeds().size(), 5u);
    EXPECT_EQ(std::count(Seeds().begin(), Seeds().end(), oldest), 0);
    EXPECT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].element, E::Grass);
}

TEST_F(SeedCoreTest, CleanupBurstsEverySeedWithoutDamage) {
    std::vector<SeedCore*> planted{Plant(0), Plant(1), Plant(2)};
    battle->seeds.CleanupAllSeedCores();
    EXPECT_TRUE(Seeds().empty());
    EXPECT_TRUE(hits.empty());
    EXPECT_EQ(PlayedFx(), std::vector<int>(3, FxConsts::BlossomFxId));
    for (SeedCore* seed : planted) EXPECT_FALSE(seed->gameObject()->ActiveSelf());
    // Eight seconds outlast the life of six, so a timer left running after the cleanup would show
    // up here as a hit.
    Frames(8, 1);
    EXPECT_TRUE(hits.empty());
}

TEST_F(SeedCoreTest, ASeedWithoutCasterBurstsWithoutDamage) {
    SeedCore* seed = Plant(0);
    // Damage is reckoned from the caster. Without one the seed still leaves the list and plays its
    // effect, but hits nobody.
    seed->Caster = nullptr;
    battle->TryReactionWithSeedCore(Gauge(E::Fire), 0);
    EXPECT_TRUE(Seeds().empty());
    EXPECT_TRUE(hits.empty());
    EXPECT_EQ(PlayedFx(), std::vector<int>{FxConsts::BurningBlossomFxId});
}

TEST_F(SeedCoreTest, ABlossomPlantsASeedThatFireAnywhereAtItsSeatBursts) {
    target->object->localPosition = {3, 0, 0};
    platform::Random::ScriptValues({0, 0.25f});  // the point (0.5, 0) of the unit circle
    Offer(*target, E::Water, 1);
    Offer(*target, E::Grass, 1);
    // On the monster side, since the hero is the player's; at least 0.5 off the seat both ways.
    ASSERT_EQ(Seeds().size(), 1u);
    SeedCore* seed = Seeds()[0];
    // In x the seat's 3, the point's 0.5 and the 0.5 margin make 4. The point's z is 0, which
    // takes the margin on the negative side and gives -0.5.
    EXPECT_EQ(seed->gameObject()->localPosition, (platform::Vector3{4, 0, -0.5f}));
    EXPECT_EQ(seed->gameObject()->Parent(), battle->seeds.Stage());
    EXPECT_EQ(seed->Caster.Get(), hero->actor);
    EXPECT_EQ(seed->affectSeat, 0);
    EXPECT_TRUE(hits.empty());
    // A monster's fire on the hero, who sits at seat 0 of the other side, bursts the hero's seed.
    Offer(*hero, E::Fire, 1, other);
    EXPECT_TRUE(Seeds().empty());
    // The damage follows the seed's caster, not whoever brought the fire, so the hero's seed hits
    // the monsters.
    ASSERT_EQ(HitsOn(*other).size(), 1u);
    EXPECT_EQ(HitsOn(*other)[0].damage, FusionDamage(*other, E::Fire, 6.0f));
    EXPECT_EQ(hero->passives->reactions, (std::vector<R>{R::Blossom, R::BurningBlossom}));
    ASSERT_EQ(battle->skillFx->played.size(), 1u);
    // The burst effect plays 0.5 above the seed. It is the sole entry because planting plays no
    // skill effect.
    EXPECT_EQ(battle->skillFx->played[0].localPosition, (platform::Vector3{4, 0.5f, -0.5f}));
}
