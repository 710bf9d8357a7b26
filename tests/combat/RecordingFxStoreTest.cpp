#include <gtest/gtest.h>

#include "platform/scene/MainLoop.h"
#include "platform/scene/SceneObject.h"
#include "support/RecordingFx.h"

namespace game::test {
namespace {

using platform::SceneObject;

class RecordingFxStoreTest : public ::testing::Test {
protected:
    void SetUp() override { platform::MainLoop::ResetWorld(); }
    void TearDown() override { platform::MainLoop::ResetWorld(); }

    RecordingFxStore store;
};

// The harness's store keeps one object per effect playing at once, not one per effect ever played,
// so a long fight does not pile up stopped effects.
TEST_F(RecordingFxStoreTest, AStoppedEffectsObjectIsPlayedAgainByTheNextEffectOfItsId) {
    SceneObject* slot = SceneObject::Create("Slot");
    for (int i = 0; i < 100; ++i) store.StopFx(store.PlayFx(7, {static_cast<float>(i), 0, 0}, slot));
    EXPECT_EQ(slot->ChildCount(), 1u);
    EXPECT_EQ(store.played.size(), 100u);
    EXPECT_EQ(store.stopped.size(), 100u);

    const int first = store.PlayFx(7, {1, 2, 3}, slot);
    const int second = store.PlayFx(7, slot);
    const int other = store.PlayFx(8, slot);
    EXPECT_EQ(slot->ChildCount(), 3u) << "effects playing at once have objects of their own";
    SceneObject* reused = store.GetPlayingFx(first);
    ASSERT_NE(reused, nullptr);
    EXPECT_TRUE(reused->ActiveSelf());
    EXPECT_EQ(reused->localPosition, (platform::Vector3{1, 2, 3}));
    EXPECT_NE(store.GetPlayingFx(second), reused);

    // Stopped on one slot, played again on another.
    store.StopFx(slot);
    EXPECT_FALSE(reused->ActiveSelf());
    EXPECT_EQ(store.GetPlayingFx(other), nullptr);
    SceneObject* elsewhere = SceneObject::Create("Elsewhere");
    const int moved = store.PlayFx(8, elsewhere);
    EXPECT_EQ(store.GetPlayingFx(moved)->Parent(), elsewhere);
    EXPECT_EQ(slot->ChildCount(), 2u);

    // An idle object gone with its slot is not played again.
    store.StopFx(moved);
    SceneObject::DestroyImmediate(elsewhere);
    const int fresh = store.PlayFx(8, slot);
    ASSERT_NE(store.GetPlayingFx(fresh), nullptr);
    EXPECT_EQ(store.GetPlayingFx(fresh)->Parent(), slot);
}

}  // namespace
}  // namespace game::test
