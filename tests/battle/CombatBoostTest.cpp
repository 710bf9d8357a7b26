/*
 * Drives CombatBoost with hand-made frames and checks when it takes commands from CommandManager
 * and in which order. Each frame sets the delta in Time and then calls Update, which runs the
 * steps that have fallen due; a step empties the command list, newest first. The last two tests
 * look at Command by itself and at the command that a key press yields.
 */
#include "battle/command/CombatBoost.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "support/CombatFixture.h"

namespace game::test {
namespace {

class CombatBoostTest : public CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        CommandManager::Clear();
    }
    void TearDown() override {
        // The list is static while the commands from Push capture this fixture, so they must be
        // gone before it is destroyed.
        CommandManager::Clear();
        CombatFixture::TearDown();
    }
    void Push(const std::string& name) {
        CommandManager::AddCommand(std::make_shared<Command>([this, name] { applied.push_back(name); }, name));
    }
    void Step(float dt) {
        // The delta has to be set first, because Update advances by the current frame's time.
        platform::Time::BeginFrame(dt);
        boost.Update();
    }

    CombatBoost boost;
    std::vector<std::string> applied;
};

TEST_F(CombatBoostTest, AppliesTheStackLastInFirstOutOnTheFirstStep) {
    boost.Startup();
    Push("A");
    Push("B");
    Push("C");
    Step(1.0f / 60);
    EXPECT_EQ(applied, (std::vector<std::string>{"C", "B", "A"}));
    EXPECT_TRUE(CommandManager::Commands().empty());
}

// Steps of 1/15 s under frames of 1/64 s: steps fall due at frames 4.3, 8.5, 12.8 and 17.1, so
// commands pushed after one step wait for the first frame past the next.
TEST_F(CombatBoostTest, RunsOneStepPerFifteenthOfASecond) {
    boost.Startup();
    Step(1.0f / 64);  // the first step, at time 0
    std::vector<int> appliedOnFrame;
    for (int frame = 1; frame <= 18; ++frame) {
        Push("X");
        Step(1.0f / 64);
        if (CommandManager::Commands().empty()) appliedOnFrame.push_back(frame);
    }
    // One frame ran before the loop, so loop frame 4 ends at 5/64 = 0.078 s, past 1/15 = 0.067 s,
    // and frame 17 at 18/64 = 0.281 s, past 4/15 = 0.267 s.
    EXPECT_EQ(appliedOnFrame, (std::vector<int>{4, 8, 12, 17}));
    // The command pushed in frame 18 is still waiting for the next step.
    EXPECT_EQ(applied.size(), 17u);
    EXPECT_FLOAT_EQ(boost.nextFrameTime, 5 * boost.timePreFrame);
}

TEST_F(CombatBoostTest, ALongFrameRunsEveryDueStepButOnlyTheFirstFindsCommands) {
    boost.Startup();
    int steps = 0;
    CommandManager::AddCommand(std::make_shared<Command>([&steps] { ++steps; }, "once"));
    Step(0.5f);  // steps at 0, 1/15, ... 7/15: eight in a row
    EXPECT_EQ(steps, 1);
    // 8/15 = 0.533 s is the first step time beyond the 0.5 s that have passed.
    EXPECT_FLOAT_EQ(boost.nextFrameTime, 8 * boost.timePreFrame);
}

TEST_F(CombatBoostTest, StandsStillWhenStoppedOrAtTimeScaleZeroAndSkipsEmptyEntries) {
    Push("A");
    // Before Startup, an update neither applies commands nor counts time.
    Step(0.5f);
    EXPECT_TRUE(applied.empty());
    EXPECT_EQ(boost.totalPassTime, 0);
    boost.Startup();
    platform::Time::SetTimeScale(0);
    Step(0.1f);  // time 0 is due even at scale 0
    CommandManager::AddCommand(nullptr);
    Push("B");
    // The next step is due at 1/15 s, but the clock stays at 0, so both entries wait.
    Step(0.5f);
    EXPECT_EQ(applied, (std::vector<std::string>{"A"}));
    EXPECT_EQ(boost.totalPassTime, 0);
    platform::Time::SetTimeScale(1);
    // 0.1 s passes the due time; the null entry is skipped and B still runs.
    Step(0.1f);
    EXPECT_EQ(applied, (std::vector<std::string>{"A", "B"}));
}

TEST_F(CombatBoostTest, ShutdownInsideAStepEndsTheFrameLoop) {
    boost.Startup();
    int steps = 0;
    CommandManager::AddCommand(std::make_shared<Command>([&] {
        ++steps;
        boost.Shutdown();
    }, "stop"));
    Step(1.0f);
    EXPECT_EQ(steps, 1);
    // The step that shuts down still moves the due time on by one, while the others due within
    // this second are dropped.
    EXPECT_FLOAT_EQ(boost.nextFrameTime, boost.timePreFrame);
}

TEST(CommandTest, AppliesPrepareBodyAndPostInOrderEachOnlyWhenSet) {
    std::vector<std::string> calls;
    Command command([&calls] { calls.push_back("body"); }, "named");
    command.OnActionPost = [&calls] { calls.push_back("post"); };
    command.Apply();
    command.OnActionPrepare = [&calls] { calls.push_back("prepare"); };
    command.Apply();
    // The first Apply has no prepare callback and gives two calls, the second gives three.
    EXPECT_EQ(calls, (std::vector<std::string>{"body", "post", "prepare", "body", "post"}));
    EXPECT_EQ(command.ToString(), "named");
}

TEST(CommandTest, HandleInputGivesTheDebugCommandOnlyInTheFrameWGoesDown) {
    platform::Input::Reset();
    platform::Time::Reset();
    EXPECT_EQ(CommandManager::HandleInput(), nullptr);
    platform::Input::Press(platform::KeyCode::W);
    platform::Time::BeginFrame(1.0f / 60);
    auto command = CommandManager::HandleInput();
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->ToString(), "AttackCommand");
    platform::LogCapture log;
    command->Apply();
    EXPECT_TRUE(log.Contains("AttackCommand, caller:   accepter"));
    // The key was never released, so holding it down is not enough for another command.
    platform::Time::BeginFrame(1.0f / 60);
    EXPECT_EQ(CommandManager::HandleInput(), nullptr);
    platform::Input::Reset();
}

}  // namespace
}  // namespace game::test
