/*
 * Checks playing clips through ClipTransition values and the AnimationState that Play returns:
 * timed events, end events, awaiting a state and the two fade modes. The fixture sets up one
 * player and three transitions, and time moves only through MainLoop steps, mostly of 1/64 s.
 * Events and awaiting coroutines append words to a shared log, so one comparison shows both what
 * ran and in which order. Event times are normalized to the clip, so the frame counts in the tests
 * follow from the clip lengths.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/anim/AnimationPlayer.h"
#include "platform/async/Task.h"
#include "platform/core/Time.h"
#include "platform/scene/MainLoop.h"
#include "platform/scene/SceneObject.h"

using namespace platform;

namespace {
// A power of two, so sums of frames are exact in float: 32 frames are exactly Attack's 0.5 s and
// 16 are exactly Die's 0.25 s. With a step such as 0.016 the checks at an exact frame could miss
// by rounding.
constexpr float kFrame = 1.0f / 64;

// Idle 1 s looping, Attack 0.5 s, Die 0.25 s.
class ClipTransitionTest : public ::testing::Test {
protected:
    void SetUp() override {
        MainLoop::ResetWorld();
        player = SceneObject::Create("Hero")->AddComponent<AnimationPlayer>();
        player->Configure(nlohmann::json::parse(R"({"clips": [
            {"name": "Idle", "length": 1, "loop": true},
            {"name": "Attack", "length": 0.5},
            {"name": "Die", "length": 0.25}]})"));
        attack.clip = "Attack";
        attack.fadeDuration = 0.125f;
        // Makes each play of attack a new state from time 0, which the tests that play it twice
        // depend on. The idle and die transitions keep their default fade and mode.
        attack.fadeMode = FadeMode::FromStart;
        idle.clip = "Idle";
        die.clip = "Die";
    }
    // The fixture's members are destroyed after TearDown, so the log and the event callbacks still
    // exist while the world is emptied.
    void TearDown() override { MainLoop::ResetWorld(); }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) MainLoop::Step(kFrame);
    }

    AnimationPlayer* player = nullptr;
    ClipTransition attack, idle, die;
    std::vector<std::string> log;
};

// The state and the name are taken by value because the coroutine outlives the call: its frame
// keeps the copies while it is suspended. References would be left pointing at the caller's
// temporaries.
Task<void> AwaitState(std::shared_ptr<AnimationState> state, std::vector<std::string>* log, std::string name) {
    co_await *state;
    log->push_back(name + " awaited");
}
}  // namespace

TEST_F(ClipTransitionTest, EventsFireInTimeOrderOnEveryPlayOfTheTransition) {
    // Added later time first on purpose, to show that events fire by time and not in the order
    // they were added.
    attack.Events.Add(0.5f, [&] { log.push_back("hit"); });
    attack.Events.Add(0.25f, [&] { log.push_back("swing"); });
    attack.Events.OnEnd = [&] { log.push_back("end"); };
    player->Play(attack);
    // Eight frames are 0.125 s, which is 0.25 of Attack: exactly the time of "swing". "hit"
    // follows at 16 frames and the end at 32.
    Frames(8);
    EXPECT_EQ(log, std::vector<std::string>{"swing"});
    Frames(8);
    EXPECT_EQ(log, (std::vector<std::string>{"swing", "hit"}));
    Frames(16);
    EXPECT_EQ(log, (std::vector<std::string>{"swing", "hit", "end"}));
    Frames(16);  // the end event fires once a play
    EXPECT_EQ(log.size(), 3u);

    log.clear();
    MainLoop::Step(1);  // a new play fires all of them, in time order, in one long frame
    EXPECT_TRUE(log.empty());
    // The step of 1 s is longer than the whole clip, so all three events fall into one frame and
    // must still come out in order.
    player->Play(attack);
    MainLoop::Step(1);
    EXPECT_EQ(log, (std::vector<std::string>{"swing", "hit", "end"}));
}

TEST_F(ClipTransitionTest, AStateEndEventCanBeReplacedForThatPlayOnly) {
    attack.Events.OnEnd = [&] { log.push_back("transition end"); };
    auto state = player->Play(attack);
    // Changes only the state of this play. The transition keeps its own end event, which the
    // second play below picks up again.
    state->Events.OnEnd = [&] { log.push_back("state end"); };
    Frames(32);
    player->Play(attack);
    Frames(32);
    EXPECT_EQ(log, (std::vector<std::string>{"state end", "transition end"}));
}

TEST_F(ClipTransitionTest, AwaitedStateEndsAtItsEndOrWhenStoppedEveryWay) {
    // Keeps the tasks until the end, where all four waits must have finished.
    std::vector<Task<void>> waits;
    waits.push_back(AwaitState(player->Play(die), &log, "end"));
    // Die lasts 16 frames, so the wait must still be open after 15 and be over after one more.
    Frames(15);
    EXPECT_TRUE(log.empty());
    Frames(1);
    EXPECT_EQ(log, std::vector<std::string>{"end awaited"});

    log.clear();
    waits.push_back(AwaitState(player->Play(attack), &log, "replaced"));
    // Starting another clip ends Attack's state long before its 32 frames are up.
    player->Play(die);
    EXPECT_TRUE(log.empty());  // handed over in the frame's animation step, not inside Play
    Frames(1);
    EXPECT_EQ(log, std::vector<std::string>{"replaced awaited"});

    log.clear();
    waits.push_back(AwaitState(player->Play(attack), &log, "disabled"));
    // Deactivating the object also ends the play, and the wait completes although the object is
    // inactive during that frame.
    player->gameObject()->SetActive(false);
    Frames(1);
    EXPECT_EQ(log, std::vector<std::string>{"disabled awaited"});

    log.clear();
    player->gameObject()->SetActive(true);
    waits.push_back(AwaitState(player->Play(attack), &log, "destroyed"));
    // The coroutine holds its own pointer to the state, so it can still be resumed once the player
    // is gone.
    SceneObject::Destroy(player->gameObject());
    Frames(2);
    EXPECT_EQ(log, std::vector<std::string>{"destroyed awaited"});
    for (auto& wait : waits) EXPECT_TRUE(wait.IsDone());
}

TEST_F(ClipTransitionTest, PausedPlayerFiresNothingUntilResumed) {
    attack.Events.Add(0.5f, [&] { log.push_back("hit"); });
    player->Play(attack);
    Frames(8);
    player->Pause();
    // 64 frames are 1 s, twice Attack's length, so a clock that kept running would have fired the
    // event.
    Frames(64);
    EXPECT_TRUE(log.empty());
    player->Resume();
    // 8 frames before the pause and 8 after make 16, or 0.25 s, the middle of Attack.
    Frames(8);
    EXPECT_EQ(log, std::vector<std::string>{"hit"});
}

TEST_F(ClipTransitionTest, FixedSpeedKeepsAPlayingStateAndFromStartRestartsIt) {
    auto first = player->Play(idle, 0.25f, FadeMode::FixedSpeed);
    Frames(16);
    // The same state comes back and its time is not reset: 16 frames of Idle's 1 s are still 0.25.
    EXPECT_EQ(player->Play(idle, 0.25f, FadeMode::FixedSpeed), first);
    EXPECT_FLOAT_EQ(first->NormalizedTime(), 0.25f);
    // The same clip fades from its old state to a new one. The old state stops counting as playing
    // at once, although the fade itself takes 0.25 s, or 16 frames.
    auto restarted = player->Play(idle, 0.25f, FadeMode::FromStart);
    EXPECT_NE(restarted, first);
    EXPECT_FALSE(first->IsPlaying());
    EXPECT_EQ(restarted->NormalizedTime(), 0);
    EXPECT_TRUE(player->IsInTransition(0));
    Frames(16);
    EXPECT_FALSE(player->IsInTransition(0));
    EXPECT_EQ(player->CurrentState(), restarted);

    auto ended = player->Play(die, 0, FadeMode::FixedSpeed);
    Frames(32);
    // Die ended after 16 of the 32 frames. Since "ended" is still held, a different pointer proves
    // a new state and not a reused address.
    EXPECT_NE(player->Play(die, 0, FadeMode::FixedSpeed), ended);  // a finished play starts over
    ClipTransition missing;
    missing.clip = "Fly";
    EXPECT_EQ(player->Play(missing), nullptr);
}

TEST_F(ClipTransitionTest, EventThatPlaysAnotherClipStopsTheRestOfThePlay) {
    attack.Events.Add(0.25f, [&] {
        log.push_back("swing");
        // Plays from inside the event, while the player is still working through the same 1 s
        // step. That step also covers the times of "hit" and the end, and neither may fire for a
        // state that has been replaced.
        player->Play(idle, 0.25f, FadeMode::FixedSpeed);
    });
    attack.Events.Add(0.5f, [&] { log.push_back("hit"); });
    attack.Events.OnEnd = [&] { log.push_back("end"); };
    player->Play(attack);
    MainLoop::Step(1);
    EXPECT_EQ(log, std::vector<std::string>{"swing"});
    EXPECT_EQ(player->CurrentState()->Clip().name, "Idle");
}
