/*
 * Follows effects through SceneFxStore: PlayFx gives an instance id and lists the item as playing,
 * and stopping it by id or by parent, or its own despawn, takes it off that list. Ended items wait
 * in an idle list for reuse, whereas StopAllFx empties both lists. The instances come from the
 * static ObjectPool, which is reset around each test.
 */
#include "battle/fx/SceneFxStore.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/pool/ObjectPool.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/ParticleSystem.h"
#include "support/CombatFixture.h"

namespace game::test {
namespace {

// A store of three templates: 1 stays until stopped, 2 despawns after its 0.5 s of particles,
// 3 has no template object, so the pool cannot spawn it.
class FxStoreTest : public CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        platform::ObjectPool::Reset();
        // Builds the settings of a particle component that does not loop, so that it can come to
        // an end by itself.
        auto particle = [](float duration) {
            return nlohmann::json{{"kind", "ParticleSystem"},
                                  {"settings", {{"duration", duration}, {"loop", false}, {"startLifetime", 0.2}}}};
        };
        nlohmann::json settings = {{"fxList", nlohmann::json::array({
            {{"id", 1}, {"name", "ice"}, {"template", {{"name", "ice"}, {"components", {particle(1)}}}}},
            {{"id", 2}, {"name", "spark"}, {"autoDespawn", true},
             {"template", {{"name", "spark"}, {"components", {particle(0.5f)}}}}},
            {{"id", 3}, {"name", "broken"}},
        })}};
        auto* holder = NewObject("store");
        store = holder->AddComponent<SceneFxStore>();
        store->Configure(settings);
        // Two separate parents let the tests tell where an effect hangs.
        here = NewObject("here");
        there = NewObject("there");
    }
    void TearDown() override {
        platform::ObjectPool::Reset();
        CombatFixture::TearDown();
    }

    SceneFxStore* store = nullptr;
    platform::SceneObject* here = nullptr;
    platform::SceneObject* there = nullptr;
};

TEST_F(FxStoreTest, ConcurrentPlaysGetNewIdsAndAnEndedItemIsReused) {
    const int first = store->PlayFx(1, here);
    const int second = store->PlayFx(1, here);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    ASSERT_EQ(store->playingFxList.size(), 2u);
    FxItem* firstItem = store->playingFxList[0].get();
    store->StopFx(first);
    store->StopFx(second);
    EXPECT_EQ(store->idleFxList.size(), 2u);
    // The item is reused but its id is not: a new play gets 3, so the old ids 1 and 2 cannot stop
    // it.
    EXPECT_EQ(store->PlayFx(1, there), 3);
    // Of the two idle items, the one stopped first is taken first.
    EXPECT_EQ(store->playingFxList[0].get(), firstItem);
    EXPECT_EQ(store->GetPlayingFx(3)->Parent(), there);
    // Its particles start again from the beginning on every play.
    auto* particles = store->GetPlayingFx(3)->GetComponent<platform::ParticleSystem>();
    ASSERT_NE(particles, nullptr);
    EXPECT_TRUE(particles->isPlaying());
    EXPECT_EQ(particles->time(), 0);
}

TEST_F(FxStoreTest, StopByParentStopsOnlyWhatHangsThere) {
    // Three neighbouring entries share a parent, so a removal that skipped the entry after a
    // removed one would leave something behind.
    for (int i = 0; i < 3; ++i) store->PlayFx(1, here);
    const int elsewhere = store->PlayFx(1, there);
    store->StopFx(here);
    ASSERT_EQ(store->playingFxList.size(), 1u);
    EXPECT_EQ(store->playingFxList[0]->instanceId, elsewhere);
}

TEST_F(FxStoreTest, StopAllEmptiesBothLists) {
    // The second round, with another count, shows that the store still works after being emptied.
    for (int count : {3, 4}) {
        for (int i = 0; i < count; ++i) store->PlayFx(1, here);
        store->StopAllFx();
        EXPECT_TRUE(store->playingFxList.empty());
        EXPECT_TRUE(store->idleFxList.empty());
    }
}

// A missing template and a failed pool spawn both give -1 and leave the lists as they were.
TEST_F(FxStoreTest, NothingPlayedGivesMinusOneAndRegistersNothing) {
    struct Case {
        const char* what;
        int id;
        const char* log;
    };
    for (const Case& c : {Case{"no template of that id", 42, "fx为null， id: 42"},
                          Case{"the pool gives no instance", 3, "no instance of fx id 3"}}) {
        SCOPED_TRACE(c.what);
        platform::LogCapture log;
        EXPECT_EQ(store->PlayFx(c.id, here), -1);
        EXPECT_TRUE(store->playingFxList.empty());
        EXPECT_TRUE(log.Contains(platform::LogLevel::Error, c.log));
        // A caller may hand the failed result straight back: stopping -1 does nothing.
        store->StopFx(-1);
    }
    // Had either failed play used up an id, this one would not be 1.
    EXPECT_EQ(store->PlayFx(1, here), 1);  // no id was spent
}

TEST_F(FxStoreTest, AnAutoDespawnedEffectGoesIdleByItselfAndItsOldIdStopsNothing) {
    const int id = store->PlayFx(2, here);
    // Kept from before the despawn, since the id no longer leads to a playing instance afterwards.
    platform::SceneObject* instance = store->GetPlayingFx(id);
    Frames(40, 1.0f / 64);  // 0.5 s of particles plus the start lifetime
    EXPECT_TRUE(store->playingFxList.empty());
    EXPECT_EQ(store->idleFxList.size(), 1u);
    EXPECT_FALSE(platform::ObjectPool::IsSpawned(instance));
    // The id is out of date by now. Stopping it must not put the item on the idle list a second
    // time, so the count stays 1.
    store->StopFx(id);
    EXPECT_EQ(store->idleFxList.size(), 1u);
}

}  // namespace
}  // namespace game::test
