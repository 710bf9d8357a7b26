/*
 * Drives a state machine with hand-fed times and checks its callbacks, timing and errors. A state
 * change runs exit, then enter, and raises OnStateChanged; Update hands the current state's
 * callbacks their timing and then lets an expired state move on. Age counts from the first Update
 * after a manual change, or from the expiring Update itself. Normalized time is the elapsed share
 * of the duration, capped at 1, and it survives a manual change, which several results here depend
 * on.
 */
#include "framework/fsm/FSM.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using game::FSM;
using game::FsmStateData;

namespace {
// A is the zero value, so it is also what the machine reports as the previous state at the first
// change.
enum class S { A, B, C };

const char* NameOf(S s) { return s == S::A ? "A" : s == S::B ? "B" : "C"; }

// A machine over A, B and C whose callbacks write "enter A", "exit A", "update A" into a journal.
class FSMTest : public ::testing::Test {
protected:
    FSM<S> fsm{"test"};
    std::vector<std::string> journal;
    std::vector<FsmStateData<S>> updates;

    FSM<S>::Behaviour& Add(S s) {
        return fsm.Add(s)
            .OnEnter([this, s] { journal.push_back(std::string("enter ") + NameOf(s)); })
            .OnExit([this, s] { journal.push_back(std::string("exit ") + NameOf(s)); })
            .OnUpdate([this](const FsmStateData<S>& data) { updates.push_back(data); });
    }
};
}  // namespace

TEST_F(FSMTest, ExpiringStateReachesOneThenMovesOnAndTheNextAgeStartsAtThatUpdate) {
    Add(S::A).Expires(3, S::B);
    Add(S::B);
    fsm.SetCurrentState(S::A);
    // Ages 0, 1.5 and 3 over a duration of 3 give 0, 0.5 and 1; reaching 1 triggers the move to B
    // after the callbacks.
    for (float t : {0.0f, 1.5f, 3.0f}) fsm.Update(t);
    ASSERT_EQ(updates.size(), 3u);
    EXPECT_FLOAT_EQ(updates[0].NormalizedTime, 0);
    EXPECT_FLOAT_EQ(updates[1].NormalizedTime, 0.5f);
    EXPECT_FLOAT_EQ(updates[2].NormalizedTime, 1);
    EXPECT_EQ(updates[2].State, S::A);
    EXPECT_EQ(updates[2].Fsm, &fsm);
    EXPECT_EQ(fsm.CurrentState(), S::B);
    EXPECT_EQ(fsm.PreviousState, S::A);
    // B's age began at 3, when A expired, so it is 1 at time 4.
    fsm.Update(4);
    EXPECT_EQ(updates.back().State, S::B);
    EXPECT_FLOAT_EQ(updates.back().StateTime, 1);
    EXPECT_FLOAT_EQ(updates.back().AbsoluteTime, 4);
    EXPECT_FLOAT_EQ(updates.back().NormalizedTime, 0);  // B has no duration: left as the expiry set it
}

TEST_F(FSMTest, StateWithoutDurationKeepsTheNormalizedTimeThePreviousStateLeft) {
    Add(S::A).Expires(4, S::B);
    Add(S::B);
    fsm.SetCurrentState(S::A);
    fsm.Update(0);
    // One quarter of A's 4 is recorded here; B has no duration to overwrite it, so 0.25 is still
    // there at time 7.
    fsm.Update(1);
    fsm.SetCurrentState(S::B);
    fsm.Update(7);
    EXPECT_FLOAT_EQ(updates.back().NormalizedTime, 0.25f);
    EXPECT_FLOAT_EQ(updates.back().StateTime, 0);
}

TEST_F(FSMTest, ZeroDurationExpiresOnlyOnceTimeHasPassed) {
    Add(S::A).Expires(0, S::B);
    Add(S::B);
    fsm.SetCurrentState(S::A);
    // 0 / 0 is NaN, which doesn't count as having reached 1, so A stays. At 5.5 the age of 0.5
    // over 0 is infinite and is capped to 1.
    fsm.Update(5);
    EXPECT_TRUE(std::isnan(updates.back().NormalizedTime));
    EXPECT_EQ(fsm.CurrentState(), S::A);
    fsm.Update(5.5f);
    EXPECT_FLOAT_EQ(updates.back().NormalizedTime, 1);
    EXPECT_EQ(fsm.CurrentState(), S::B);
}

TEST_F(FSMTest, ExpiryFollowsTheBehaviourCurrentAfterTheUpdateCallbacks) {
    // At its end A's callback moves to C; the expiry step then asks C, not A, for a next state.
    auto leaveToC = [this](const FsmStateData<S>& data) {
        if (data.NormalizedTime >= 1) fsm.SetCurrentState(S::C);
    };
    Add(S::A).Expires(1, S::B).OnUpdate(leaveToC);
    Add(S::B);
    Add(S::C);
    fsm.SetCurrentState(S::A);
    fsm.Update(0);
    fsm.Update(2);
    EXPECT_EQ(fsm.CurrentState(), S::C);  // C never expires

    FSM<S> other{"other"};
    other.Add(S::A).Expires(1, S::B).OnUpdate([&other](const FsmStateData<S>& data) {
        if (data.NormalizedTime >= 1) other.SetCurrentState(S::C);
    });
    other.Add(S::B);
    other.Add(S::C).Expires(5, S::A);
    other.SetCurrentState(S::A);
    other.Update(0);
    // A's callback has switched to C, but normalized time is still 1 from A. C therefore counts as
    // expired in the same Update, although none of its 5 has passed, and moves to A.
    other.Update(2);
    EXPECT_EQ(other.CurrentState(), S::A);  // C's selector, at once
}

TEST_F(FSMTest, SnapshotRestoreContinuesTheStateTimingFromWhenItBegan) {
    Add(S::A);
    Add(S::B);
    fsm.SetCurrentState(S::A);
    fsm.Update(10);
    auto snapshot = fsm.SaveSnapshot();
    EXPECT_EQ(snapshot.CurrentState(), S::A);
    // StateAge holds the time the state began, not how long it has lasted, so the restored A shows
    // 12 - 10 = 2 further down.
    EXPECT_FLOAT_EQ(snapshot.StateAge(), 10);
    fsm.SetCurrentState(S::B);
    fsm.Update(11);
    journal.clear();
    fsm.RestoreSnapshot(snapshot);
    EXPECT_EQ(journal, (std::vector<std::string>{"exit B", "enter A"}));
    fsm.Update(12);
    EXPECT_FLOAT_EQ(updates.back().StateTime, 2);
}

TEST_F(FSMTest, SnapshotTakenBeforeTheFirstUpdateRestartsTimingAtTheNextUpdate) {
    Add(S::A);
    Add(S::B);
    fsm.SetCurrentState(S::A);
    auto snapshot = fsm.SaveSnapshot();
    // -1 marks a state whose timing hasn't begun; after the restore, the Update at 8 becomes its
    // start.
    EXPECT_FLOAT_EQ(snapshot.StateAge(), -1);
    fsm.SetCurrentState(S::B);
    fsm.Update(3);
    fsm.RestoreSnapshot(snapshot);
    fsm.Update(8);
    EXPECT_FLOAT_EQ(updates.back().StateTime, 0);
}

TEST_F(FSMTest, WritingTheCurrentStateAgainExitsReentersAndRaisesTheChange) {
    Add(S::A);
    std::vector<std::pair<S, S>> changes;
    fsm.OnStateChanged.AddListener([&](S from, S to) { changes.emplace_back(from, to); });
    fsm.SetCurrentState(S::A);
    fsm.SetCurrentState(S::A);
    // The first change has no behaviour to exit, so the journal opens with enter A.
    EXPECT_EQ(journal, (std::vector<std::string>{"enter A", "exit A", "enter A"}));
    EXPECT_EQ(changes, (std::vector<std::pair<S, S>>{{S::A, S::A}, {S::A, S::A}}));  // the first: default → A
}

TEST_F(FSMTest, ChangeEventReportsPreviousAndNewAndHandlersLeaveByToken) {
    Add(S::A);
    Add(S::B);
    std::vector<std::string> seen;
    auto token = fsm.OnStateChanged.AddListener([&](S from, S to) { seen.push_back(std::string(NameOf(from)) + NameOf(to)); });
    fsm.SetCurrentState(S::A);
    fsm.SetCurrentState(S::B);
    fsm.OnStateChanged.RemoveListener(token);
    fsm.SetCurrentState(S::A);
    EXPECT_EQ(seen, (std::vector<std::string>{"AA", "AB"}));
}

TEST_F(FSMTest, CallbacksRunInOrderAndOneAddedDuringTheRunRunsInThatRun) {
    auto& a = fsm.Add(S::A);
    a.OnEnter([&] {
        journal.push_back("first");
        // The new callback lands at the end of the list while the list is being run, hence added
        // comes after second; the null one is ignored.
        a.OnEnter([&] { journal.push_back("added"); });
    });
    a.OnEnter(nullptr);
    a.OnEnter([&] { journal.push_back("second"); });
    fsm.SetCurrentState(S::A);
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "second", "added"}));
}

TEST_F(FSMTest, UpdateBeforeAnyStateFailsNamingTheMachine) {
    Add(S::A);
    try {
        fsm.Update(0);
        FAIL() << "no error";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "[FSM test] : current state is null");
    }
}

TEST_F(FSMTest, AddingAStateTwiceFailsAndKeepsTheFirstBehaviour) {
    Add(S::A).Expires(1, S::B);
    Add(S::B);
    EXPECT_THROW(fsm.Add(S::A), std::invalid_argument);
    fsm.SetCurrentState(S::A);
    fsm.Update(0);
    fsm.Update(1);
    EXPECT_EQ(fsm.CurrentState(), S::B);
}

TEST_F(FSMTest, UnknownStateFailsAfterTheExitAndKeepsTheOldBehaviourWithTimingRestarted) {
    Add(S::A);
    fsm.SetCurrentState(S::A);
    fsm.Update(1);
    journal.clear();
    EXPECT_THROW(fsm.SetCurrentState(S::C), std::out_of_range);
    EXPECT_EQ(journal, (std::vector<std::string>{"exit A"}));
    EXPECT_EQ(fsm.CurrentState(), S::A);
    EXPECT_EQ(fsm.PreviousState, S::A);
    // Timing restarts even though the change failed, so 5 becomes A's new start and its age is 0,
    // not 5 - 1 = 4.
    fsm.Update(5);
    EXPECT_EQ(updates.back().State, S::A);
    EXPECT_FLOAT_EQ(updates.back().StateTime, 0);
}
