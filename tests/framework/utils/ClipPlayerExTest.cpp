/*
 * Checks the clip length look-up and the forced cross-fade on an animation player with a small set
 * of clips. Time advances only through Update, so the normalized times can be worked out by hand
 * as elapsed seconds over clip length. The fixture gives each test its own player.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/utils/ClipPlayerEx.h"

using game::ClipPlayerEx;
using platform::AnimationController;
using platform::AnimationPlayer;

namespace {
// Idle 1 s, Run 0.5 s, Attack 2 s and a second clip named Run, on one layer.
class ClipPlayerExTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto controller = std::make_shared<AnimationController>();
        controller->animationClips = {{"Idle", 1, true}, {"Run", 0.5f, true}, {"Attack", 2, false}, {"Run", 3, true}};
        player.SetController(controller);
    }

    AnimationPlayer player;
};
}  // namespace

TEST_F(ClipPlayerExTest, ClipLengthIsTheFirstClipOfThatNameOrZero) {
    const struct {
        const char* clip;
        float length;
    } cases[] = {{"Idle", 1}, {"Attack", 2}, {"Run", 0.5f}, {"Fly", 0}, {"", 0}, {"idle", 0}};
    // "Run" gives 0.5 and not the 3 of its later namesake, and "idle" finds nothing because names
    // are matched by case.
    for (const auto& c : cases) EXPECT_FLOAT_EQ(ClipPlayerEx::GetClipLength(&player, c.clip), c.length) << c.clip;

    EXPECT_EQ(ClipPlayerEx::GetClipLength(nullptr, "Idle"), 0);
    const AnimationPlayer withoutController;
    EXPECT_EQ(ClipPlayerEx::GetClipLength(&withoutController, "Idle"), 0);
}

TEST_F(ClipPlayerExTest, ForceCrossFadeFinishesTheTransitionUnderWayFirst) {
    player.CrossFade("Run", 0.4f);
    // Only 0.1 s of the 0.4 s fade has passed, so the player is still in transition; Run has
    // reached 0.1 / 0.5 = 0.2 of its length.
    player.Update(0.1f);

    ClipPlayerEx::ForceCrossFade(&player, "Attack", 0.3f);
    EXPECT_EQ(player.GetCurrentStateInfo(0).name, "Run");
    // The jump keeps the time the target had reached.
    EXPECT_FLOAT_EQ(player.GetCurrentStateInfo(0).normalizedTime, 0.2f);
    // Stops the test here if no transition runs, since the next state would then mean nothing.
    ASSERT_TRUE(player.IsInTransition(0));
    EXPECT_EQ(player.GetNextStateInfo(0).name, "Attack");

    // Exactly the length of the new fade, so Attack becomes current, having played 0.3 s of its 2
    // s: 0.15.
    player.Update(0.3f);
    EXPECT_EQ(player.GetCurrentStateInfo(0).name, "Attack");
    EXPECT_FLOAT_EQ(player.GetCurrentStateInfo(0).normalizedTime, 0.15f);
}

TEST_F(ClipPlayerExTest, ForceCrossFadeWithoutTransitionJustCrossFades) {
    player.Update(0.25f);
    // The overload that takes a hash, with a fade of 0.5, layer 0 and a start halfway through
    // Attack.
    ClipPlayerEx::ForceCrossFade(&player, AnimationPlayer::StringToHash("Attack"), 0.5f, 0, 0.5f);
    EXPECT_EQ(player.GetCurrentStateInfo(0).name, "Idle");
    // Idle keeps its 0.25 s of 1 s: with no transition to finish, nothing jumps.
    EXPECT_FLOAT_EQ(player.GetCurrentStateInfo(0).normalizedTime, 0.25f);
    EXPECT_EQ(player.GetNextStateInfo(0).name, "Attack");
    EXPECT_FLOAT_EQ(player.GetNextStateInfo(0).normalizedTime, 0.5f);

    EXPECT_NO_THROW(ClipPlayerEx::ForceCrossFade(nullptr, "Attack", 0.5f));
}
