/*
 * Steps a component with a state machine frame by frame and compares the warnings it logs with the
 * expected transitions. In one frame the current state reports its progress, then ends if a key or
 * its time demands it, and the next state enters. The new state's age counts from its first
 * update, one frame after it entered. Expected percentages therefore depend on the exact frame
 * lengths given to Frame.
 */
#include "sandbox/fsm/TestFSM.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/ServiceRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/scene/MainLoop.h"
#include "platform/scene/SceneObject.h"

using namespace platform;
using State = game::TestFSM::State;

namespace {
class TestFSMTest : public ::testing::Test {
protected:
    void SetUp() override {
        MainLoop::ResetWorld();
        component = SceneObject::Create("fsm")->AddComponent<game::TestFSM>();
    }
    void TearDown() override {
        MainLoop::ResetWorld();
        platform::ResetServices();
    }
    // Runs one frame with `key` (if any) going down in it; returns the warnings of that frame.
    std::vector<std::string> Frame(float dt, KeyCode key = KeyCode::None) {
        // The key is down for this one frame and released afterwards, so a later call with the
        // same key is a fresh press.
        if (key != KeyCode::None) Input::Press(key);
        // The capture starts just before the step, so the lines returned belong to this frame
        // alone.
        LogCapture log;
        MainLoop::Step(dt);
        if (key != KeyCode::None) Input::Release(key);
        std::vector<std::string> warnings;
        for (const auto& line : log.Lines())
            if (line.level == LogLevel::Warning) warnings.push_back(line.message);
        return warnings;
    }
    game::TestFSM* component = nullptr;
};
using Lines = std::vector<std::string>;
}  // namespace

TEST_F(TestFSMTest, KeyStartsATimedActionThatReturnsToMoving) {
    EXPECT_EQ(component->fsm.CurrentState(), State::Moving);
    EXPECT_EQ(Frame(1), (Lines{"Moving is going on.. 0%"}));
    EXPECT_EQ(Frame(1, KeyCode::J), (Lines{"Moving is going on.. 0%", "Moving is ending...", "Attack enter"}));
    EXPECT_EQ(Frame(1), (Lines{"Attack is going on.. 0%"}));
    // Attack entered at time 2 and had its first update at 3. At 4.5 it has run 1.5 s of its 3 s,
    // which is 50%, and at 6 it reaches 100% and ends.
    EXPECT_EQ(Frame(1.5f), (Lines{"Attack is going on.. 50%"}));
    EXPECT_EQ(Frame(1.5f), (Lines{"Attack is going on.. 100%", "Attack is ending...", "Moving enter"}));
}

TEST_F(TestFSMTest, KeysActOnlyInTheStatesThatListThem) {
    Frame(1, KeyCode::L);
    EXPECT_EQ(component->fsm.CurrentState(), State::Roll);
    // Roll ignores K but accepts J below, and Attack in turn ignores L, so whether a key works
    // depends on the current state.
    Frame(1, KeyCode::K);
    EXPECT_EQ(component->fsm.CurrentState(), State::Roll);
    Frame(1, KeyCode::J);
    EXPECT_EQ(component->fsm.CurrentState(), State::Attack);
    Frame(1, KeyCode::L);
    EXPECT_EQ(component->fsm.CurrentState(), State::Attack);
}

TEST_F(TestFSMTest, SpaceSavesAndERestoresTheStateWithItsAge) {
    Frame(1, KeyCode::E);  // nothing saved yet: no restore
    EXPECT_EQ(component->fsm.CurrentState(), State::Moving);
    Frame(1, KeyCode::K);
    Frame(1);                  // Jump begins at time 3
    // The save holds the state together with its start time of 3, not the progress made so far.
    Frame(1, KeyCode::Space);  // saved at 4
    Frame(2);                  // back to Moving at 6
    EXPECT_EQ(component->fsm.CurrentState(), State::Moving);
    EXPECT_EQ(Frame(0.5f, KeyCode::E), (Lines{"Moving is going on.. 0%", "Moving is ending...", "Jump enter"}));
    // The restored jump began at 3, so its 3 s have run out at the next update.
    EXPECT_EQ(Frame(0.5f), (Lines{"Jump is going on.. 100%", "Jump is ending...", "Moving enter"}));
}
