/*
 * Checks the stack state machine, its state class and its component form by comparing journals of
 * callback lines. States built by Recorded write a line for each enter, exit and update, and
 * HookedMachine adds lines from the machine's own push and pop hooks, so a single vector shows the
 * order across states and machine. The tests drive pushes, pops and updates by hand and compare
 * the whole journal, which makes a swapped, missing or extra callback fail. Each journal is a
 * local that the handlers reference, declared ahead of the machine so that it outlives it.
 */
#include "framework/fsm/StackStateMachine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/fsm/StackState.h"
#include "framework/fsm/StackStateComponent.h"
#include "framework/fsm/StackStateMachineComponent.h"
#include "platform/scene/MainLoop.h"
#include "platform/scene/SceneObject.h"

using game::StackAction;
using game::StackState;
using game::StackStateMachine;

namespace {
using Journal = std::vector<std::string>;

const char* ActionName(StackAction type) { return type == StackAction::Push ? "Push" : "Pop"; }

// A StackState whose subscribers write "A enter Push", "A exit Pop", "A update 0.5".
template <typename State = StackState>
std::shared_ptr<State> Recorded(const std::string& name, Journal& journal) {
    // Each handler holds the journal by reference and the name by copy: the journal must outlive
    // the state, while the name passed in may be a temporary, as in the loops over literals.
    auto state = std::make_shared<State>();
    state->AddOnEnter([&journal, name](StackAction t) { journal.push_back(name + " enter " + ActionName(t)); });
    state->AddOnExit([&journal, name](StackAction t) { journal.push_back(name + " exit " + ActionName(t)); });
    // std::to_string prints six decimals, so an update of 0.5 is journalled as "A update
    // 0.500000".
    state->AddOnUpdate([&journal, name](float dt) { journal.push_back(name + " update " + std::to_string(dt)); });
    return state;
}

// Records the hooks derived machines get after each push and pop.
struct HookedMachine : StackStateMachine<StackState> {
    // Must be set before the first push, since both hooks dereference it without a check.
    Journal* journal = nullptr;
    // A null state is journalled under its own word, so a test can tell that the hook also ran for
    // an absent state.
    void OnStatePushed(const StatePtr& s) override { journal->push_back(s ? "pushed" : "pushed null"); }
    void OnStatePopped(const StatePtr& s) override { journal->push_back(s ? "popped" : "popped null"); }
};
}  // namespace

TEST(StackStateMachine, PushSuspendsTheTopAndPopResumesIt) {
    Journal journal;
    StackStateMachine<StackState> machine;
    auto a = Recorded("A", journal);
    auto b = Recorded("B", journal);
    machine.PUshState(a);
    machine.OnUpdate(0.5f);
    machine.PUshState(b);
    EXPECT_EQ(machine.CurrentState(), b);
    EXPECT_EQ(machine.LastCurrentState(), a);
    EXPECT_FLOAT_EQ(machine.CurrentStateTime(), 0);
    machine.PopState();
    // On a push the old top exits before the new one enters, both with Push; on a pop the top
    // exits before the one below enters again, both with Pop. B has no update line because no
    // update ran while it was on top.
    EXPECT_EQ(journal, (Journal{"A enter Push", "A update 0.500000", "A exit Push", "B enter Push", "B exit Pop",
                                "A enter Pop"}));
    EXPECT_EQ(machine.StateCount(), 1);
    EXPECT_EQ(machine.CurrentState(), a);
    // A had already run for 0.5 before B covered it, but the time restarts at 0 on the pop instead
    // of going on from there.
    EXPECT_FLOAT_EQ(machine.CurrentStateTime(), 0);
}

TEST(StackStateMachine, PopAllResumesEachStateBeforePoppingItAndCallsTheHooks) {
    Journal journal;
    HookedMachine machine;
    machine.journal = &journal;
    for (const char* name : {"A", "B", "C"}) machine.PUshState(Recorded(name, journal));
    // Drops the lines of the three pushes, so that the comparison below covers the pops alone.
    journal.clear();
    machine.PopAllStates();
    // Each step runs exit, then the enter of the state below, then the hook. B and A are therefore
    // entered briefly even though they are popped next; after A nothing is left to enter, so its
    // exit is followed directly by the hook.
    EXPECT_EQ(journal, (Journal{"C exit Pop", "B enter Pop", "popped", "B exit Pop", "A enter Pop", "popped",
                                "A exit Pop", "popped"}));
    EXPECT_EQ(machine.StateCount(), 0);
}

TEST(StackStateMachine, StateTimeRunsOnEvenWithAnEmptyStackAndRestartsOnEveryChange) {
    Journal journal;
    StackStateMachine<StackState> machine;
    // No state is there to receive this update, yet the machine's own time still advances to 0.25.
    machine.OnUpdate(0.25f);
    EXPECT_FLOAT_EQ(machine.CurrentStateTime(), 0.25f);
    machine.PUshState(Recorded("A", journal));
    machine.OnUpdate(1);
    machine.OnUpdate(1);
    // The 0.25 from before the push is gone: the push restarted the count, and 1 + 1 gives 2.
    EXPECT_FLOAT_EQ(machine.CurrentStateTime(), 2);
    machine.PUshState(Recorded("B", journal));
    machine.OnUpdate(0.5f);
    EXPECT_FLOAT_EQ(machine.CurrentStateTime(), 0.5f);
    EXPECT_EQ(journal.back(), "B update 0.500000");  // only the top is updated
}

TEST(StackStateMachine, AbsentStateTakesAPlaceAndReceivesNothing) {
    Journal journal;
    HookedMachine machine;
    machine.journal = &journal;
    machine.PUshState(Recorded("A", journal));
    // The null covers A like a real state: A gets its exit with Push, and the count rises to 2.
    machine.PUshState(nullptr);
    // With a null on top the update reaches no one; A, suspended below, must not write a line
    // either.
    machine.OnUpdate(1);
    EXPECT_EQ(machine.StateCount(), 2);
    EXPECT_EQ(machine.CurrentState(), nullptr);
    machine.PUshState(Recorded("B", journal));
    machine.PopState();
    machine.PopState();
    // The second pop removes the null: A is entered again and the hook receives the null itself,
    // hence "popped null" after "A enter Pop".
    EXPECT_EQ(journal, (Journal{"A enter Push", "pushed", "A exit Push", "pushed null", "B enter Push", "pushed",
                                "B exit Pop", "popped", "A enter Pop", "popped null"}));
}

TEST(StackStateMachine, TooFewStatesReadAsNullAndPopsBeyondTheStackDoNothing) {
    Journal journal;
    HookedMachine machine;
    machine.journal = &journal;
    EXPECT_EQ(machine.CurrentState(), nullptr);
    EXPECT_EQ(machine.LastCurrentState(), nullptr);
    // Popping an empty stack must not call the hook either; the journal expected at the end starts
    // with the push of A.
    machine.PopState();
    machine.PUshState(Recorded("A", journal));
    EXPECT_EQ(machine.LastCurrentState(), nullptr);
    machine.PopStates(0);
    machine.PopStates(-3);
    EXPECT_EQ(machine.StateCount(), 1);
    // Five pops are asked for and one state is there, so exactly one exit and one hook call
    // follow.
    machine.PopStates(5);
    EXPECT_EQ(machine.StateCount(), 0);
    EXPECT_EQ(journal, (Journal{"A enter Push", "pushed", "A exit Pop", "popped"}));
}

TEST(StackStateMachine, AMachineCanBeAStateOfAnother) {
    Journal journal;
    // Typed on the IStackState interface, not on StackState, so that another machine can be pushed
    // as a state.
    StackStateMachine<game::IStackState> outer;
    auto inner = std::make_shared<StackStateMachine<StackState>>();
    inner->PUshState(Recorded("A", journal));
    outer.PUshState(inner);
    outer.OnUpdate(2);
    // The outer update passes its 2 to the inner machine, which adds it to its own time and hands
    // it on to A.
    EXPECT_FLOAT_EQ(inner->CurrentStateTime(), 2);
    EXPECT_EQ(journal.back(), "A update 2.000000");
}

TEST(StackState, HandlersLeaveByTokenAndRemovingFromAnAbsentEventIsHarmless) {
    Journal journal;
    StackState state;
    // No handler was ever added, so the token 1 belongs to nothing; the removal must cope with an
    // event that has no subscribers yet.
    state.RemoveOnEnter(1);
    state.RemoveOnExit(1);
    state.OnEnter(StackAction::Push);  // nothing subscribed
    auto token = state.AddOnEnter([&](StackAction) { journal.push_back("first"); });
    state.AddOnEnter([&](StackAction) { journal.push_back("second"); });
    state.RemoveOnEnter(token);
    auto update = state.AddOnUpdate([&](float) { journal.push_back("update"); });
    state.RemoveOnUpdate(update);
    state.OnEnter(StackAction::Pop);
    state.OnUpdate(1);
    // Only "second" is left: the first enter handler and the update handler were removed by their
    // tokens before the events fired, and removing one leaves its neighbour subscribed.
    EXPECT_EQ(journal, (Journal{"second"}));
}

TEST(StackStateMachineComponent, RemembersTheStateLastLeftByAPushOrAPop) {
    platform::MainLoop::ResetWorld();
    auto* host = platform::SceneObject::Create("machine");
    auto* machine = host->AddComponent<game::StackStateMachineComponent<game::StackStateComponent>>();
    Journal journal;
    auto a = Recorded<game::StackStateComponent>("A", journal);
    auto b = Recorded<game::StackStateComponent>("B", journal);
    machine->PushState(a);
    // The first push leaves no state behind, so there is nothing to remember yet.
    EXPECT_EQ(machine->LastState(), nullptr);
    machine->PushState(b);
    EXPECT_EQ(machine->LastState(), a);
    machine->OnUpdate(1);
    machine->PopState();
    // B is remembered although it is no longer on the stack: this is the state last left, not the
    // one below the top.
    EXPECT_EQ(machine->LastState(), b);
    EXPECT_EQ(machine->CurrentState(), a);
    EXPECT_EQ(journal, (Journal{"A enter Push", "A exit Push", "B enter Push", "B update 1.000000", "B exit Pop",
                                "A enter Pop"}));
    platform::MainLoop::ResetWorld();
}
