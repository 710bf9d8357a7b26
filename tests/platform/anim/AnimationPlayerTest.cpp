/*
 * Checks how an AnimationPlayer moves its layers through named clips: jumps, timed fades, pausing,
 * speed and rejected input. The fixture builds one configured player in a fresh world, and the
 * tests mostly drive it by calling Update with hand-picked seconds, then read the state infos
 * back. One test steps the MainLoop instead, to show that the player also advances with the frame.
 * Times read back are normalized, so a value is seconds played divided by the clip's length.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/ServiceRegistry.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/MainLoop.h"
#include "platform/scene/SceneObject.h"

using namespace platform;

namespace {
// Idle 1 s (looping), Run 0.5 s (looping), Attack 2 s, on two layers.
class AnimationPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        MainLoop::ResetWorld();
        player = SceneObject::Create("Hero")->AddComponent<AnimationPlayer>();
        player->Configure(nlohmann::json::parse(R"({"layers": 2, "clips": [
            {"name": "Idle", "length": 1, "loop": true},
            {"name": "Run", "length": 0.5, "loop": true},
            {"name": "Attack", "length": 2}]})"));
    }
    void TearDown() override {
        MainLoop::ResetWorld();
        // One test halves the time scale and does not set it back itself, so the services are
        // reset after the world, in the same way for all tests here.
        platform::ResetServices();
    }

    // Gives an empty name for a layer that does not exist, which the tests on bad layers rely on.
    std::string Current(int layer = 0) const { return player->GetCurrentStateInfo(layer).name; }
    float CurrentTime(int layer = 0) const { return player->GetCurrentStateInfo(layer).normalizedTime; }

    AnimationPlayer* player = nullptr;
};
}  // namespace

TEST_F(AnimationPlayerTest, EveryLayerStartsInTheFirstClipAndPlayJumpsAtOnce) {
    EXPECT_EQ(player->LayerCount(), 2);
    EXPECT_EQ(Current(0), "Idle");
    EXPECT_EQ(Current(1), "Idle");

    // The third argument is a normalized start: 0.25 of Attack's 2 s puts layer 1 at 0.5 s.
    player->Play("Attack", 1, 0.25f);
    EXPECT_EQ(Current(1), "Attack");
    EXPECT_FLOAT_EQ(CurrentTime(1), 0.25f);
    EXPECT_EQ(player->GetCurrentStateInfo(1).nameHash, AnimationPlayer::StringToHash("Attack"));
    EXPECT_FALSE(player->GetCurrentStateInfo(1).loop);
    EXPECT_EQ(Current(0), "Idle");

    // One second takes Attack from 0.5 s to 1.5 s, and 1.5 / 2 is 0.75. Idle on layer 0 has run
    // its full 1 s and reads 1.0, not 0, although it loops.
    player->Update(1);
    EXPECT_FLOAT_EQ(CurrentTime(1), 0.75f);
    EXPECT_FLOAT_EQ(CurrentTime(0), 1.0f);
}

TEST_F(AnimationPlayerTest, CrossFadeEndsAfterItsDurationOfPlayerTime) {
    player->Update(0.5f);
    player->CrossFade("Run", 0.25f);
    // An update of no time must neither finish nor drop the fade.
    player->Update(0);
    EXPECT_TRUE(player->IsInTransition(0));

    // Both clips run during the fade: Idle goes from 0.5 to 0.7, and Run has played 0.2 s of its
    // 0.5 s, which is 0.4. Until the fade ends the old clip stays the current state and the new
    // one is the next state.
    player->Update(0.2f);
    ASSERT_TRUE(player->IsInTransition(0));
    EXPECT_EQ(Current(), "Idle");
    EXPECT_FLOAT_EQ(CurrentTime(), 0.7f);
    EXPECT_EQ(player->GetNextStateInfo(0).name, "Run");
    EXPECT_FLOAT_EQ(player->GetNextStateInfo(0).normalizedTime, 0.4f);
    EXPECT_FALSE(player->IsInTransition(1));

    // The fade has now had 0.2 + 0.05 = 0.25 s, its whole duration. Run becomes current and keeps
    // the time it gained while fading in, 0.25 / 0.5 = 0.5, and the next state is empty again.
    player->Update(0.05f);
    EXPECT_FALSE(player->IsInTransition(0));
    EXPECT_EQ(Current(), "Run");
    EXPECT_FLOAT_EQ(CurrentTime(), 0.5f);
    EXPECT_EQ(player->GetNextStateInfo(0).name, "");
}

TEST_F(AnimationPlayerTest, CrossFadeWithoutDurationOrFromAGivenTimeStartsThere) {
    // The arguments are clip, fade seconds, layer and normalized start, so Attack fades in from
    // its middle.
    player->CrossFade("Attack", 0.5f, 0, 0.5f);
    EXPECT_FLOAT_EQ(player->GetNextStateInfo(0).normalizedTime, 0.5f);

    // A fade of 0 s takes effect inside the call. It also replaces the fade to Attack that is
    // still running.
    player->CrossFade("Run", 0);
    EXPECT_FALSE(player->IsInTransition(0));
    EXPECT_EQ(Current(), "Run");
    EXPECT_FLOAT_EQ(CurrentTime(), 0);
}

TEST_F(AnimationPlayerTest, PausedPlayerStandsStillAndSpeedScalesItsTime) {
    player->CrossFade("Run", 0.25f);
    player->Pause();
    // One second is four times the fade's length, so the transition would be over if pausing
    // stopped only the clips and not the fade.
    player->Update(1);
    EXPECT_TRUE(player->IsPaused());
    EXPECT_TRUE(player->IsInTransition(0));
    EXPECT_FLOAT_EQ(CurrentTime(), 0);

    player->Resume();
    player->speed = 0.5f;
    // The fade counts player time, not the seconds passed in: 0.4 * 0.5 = 0.2 s is still short of
    // 0.25 s, and the next 0.1 * 0.5 = 0.05 s completes it.
    player->Update(0.4f);
    EXPECT_TRUE(player->IsInTransition(0));
    EXPECT_FLOAT_EQ(CurrentTime(), 0.2f);
    player->Update(0.1f);
    EXPECT_EQ(Current(), "Run");
}

TEST_F(AnimationPlayerTest, AdvancesEachFrameOnScaledTime) {
    Time::SetTimeScale(0.5f);
    // Two frames of 0.5 s at half scale give 0.5 s of clip time, half of Idle.
    MainLoop::Step(0.5f);
    MainLoop::Step(0.5f);
    EXPECT_FLOAT_EQ(CurrentTime(), 0.5f);
}

TEST_F(AnimationPlayerTest, UnknownStateOrLayerIsReportedAndChangesNothing) {
    LogCapture log;
    player->Play("Fly");
    player->CrossFade("Run", 0.2f, 2);
    player->CrossFade("Run", 0.2f, -1);
    // One warning for the unknown clip and one for each layer outside 0 to 1. The count is taken
    // before the queries below, so it covers the three commands only.
    EXPECT_EQ(log.Count(LogLevel::Warning), 3u);
    EXPECT_EQ(Current(), "Idle");
    EXPECT_FALSE(player->IsInTransition(0));
    // Queries for a layer that does not exist answer with false or an empty info.
    EXPECT_FALSE(player->IsInTransition(2));
    EXPECT_EQ(player->GetCurrentStateInfo(5).name, "");

    // A player that was never configured has no controller and no layers to play on, yet commands
    // and queries must still return normally.
    AnimationPlayer bare;
    bare.Play("Idle");
    EXPECT_EQ(bare.Controller(), nullptr);
    EXPECT_EQ(bare.GetCurrentStateInfo(0).name, "");
}

TEST_F(AnimationPlayerTest, IsBuiltByKindNameAndRejectsBadSettings) {
    EXPECT_NE(std::dynamic_pointer_cast<AnimationPlayer>(ComponentRegistry::Create("AnimationPlayer")), nullptr);

    // In order: no layers, clips that are not a list, a clip without a name, one without a length,
    // a negative length, and a clip that is not an object.
    const char* bad[] = {
        R"({"layers": 0})",
        R"({"clips": {"name": "Idle", "length": 1}})",
        R"({"clips": [{"length": 1}]})",
        R"({"clips": [{"name": "Idle"}]})",
        R"({"clips": [{"name": "Idle", "length": -1}]})",
        R"({"clips": ["Idle"]})",
    };
    AnimationPlayer fresh;
    for (const char* text : bad) EXPECT_ANY_THROW(fresh.Configure(nlohmann::json::parse(text))) << text;

    // Without "clips" the controller stays and the layers start over.
    player->Play("Attack");
    // Three layers replace two. Layer 0 was playing Attack and is back in Idle, and the new layer
    // 2 finds Idle too, which shows that the old clips are still there.
    player->Configure(nlohmann::json::parse(R"({"layers": 3})"));
    EXPECT_EQ(player->LayerCount(), 3);
    EXPECT_EQ(Current(2), "Idle");
    EXPECT_EQ(Current(0), "Idle");
}
