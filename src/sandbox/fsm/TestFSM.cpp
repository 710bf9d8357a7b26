/*
 * Builds a four-state machine in Awake and drives it from Update, logging each state's entry,
 * progress and exit. Moving is the resting state: keys lead out of it, and the timed states lead
 * back to it when they expire. Snapshots are taken and restored after the machine's own update for
 * the frame.
 */
#include "sandbox/fsm/TestFSM.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/ValueText.h"
#include "platform/input/Input.h"
#include "platform/scene/ComponentRegistry.h"

namespace game {

using platform::Input;
using platform::KeyCode;

namespace {
PLATFORM_COMPONENT_KIND(TestFSM, "_TestFSM");

float Now() { return static_cast<float>(platform::Time::TimeSinceStart()); }

// An update callback that moves the machine to `state` when `key` went down this frame.
auto OnKey(KeyCode key, TestFSM::State state) {
    return [key, state](const FsmStateData<TestFSM::State>& data) {
        if (Input::GetKeyDown(key)) data.Fsm->SetCurrentState(state);
    };
}
}  // namespace

FSM<TestFSM::State>::Behaviour& TestFSM::AddState(State state, const char* name) {
    const std::string prefix = name;
    // Returns the state's behaviour, so Awake can chain the expiry and key callbacks onto the
    // logging ones.
    return fsm.Add(state)
        .OnEnter([prefix] { GAME_LOG_WARNING(prefix + " enter"); })
        .OnExit([prefix] { GAME_LOG_WARNING(prefix + " is ending..."); })
        .OnUpdate([prefix](const FsmStateData<State>& data) {
            GAME_LOG_WARNING(prefix + " is going on.. " + platform::ToText(data.NormalizedTime * 100) + "%");
        });
}

void TestFSM::Awake() {
    AddState(State::Moving, "Moving")
        .OnUpdate(OnKey(KeyCode::J, State::Attack))
        .OnUpdate(OnKey(KeyCode::K, State::Jump))
        .OnUpdate(OnKey(KeyCode::L, State::Roll));
    AddState(State::Attack, "Attack").Expires(ActionDuration, State::Moving);
    AddState(State::Jump, "Jump").Expires(ActionDuration, State::Moving);
    AddState(State::Roll, "Roll").Expires(ActionDuration, State::Moving).OnUpdate(OnKey(KeyCode::J, State::Attack));
    // Set only after all four states are added, as the key callbacks and expiries refer to them.
    fsm.SetCurrentState(State::Moving);
    currentTime = Now();
}

void TestFSM::Update() {
    // The machine receives the total time since Awake, not the length of the frame.
    fsm.Update(Now() - currentTime);
    if (Input::GetKeyDown(KeyCode::Space)) snapshot = fsm.SaveSnapshot();
    // Does nothing before the first Space. The snapshot is kept after a restore, so E can return
    // to it repeatedly.
    if (Input::GetKeyDown(KeyCode::E) && snapshot) fsm.RestoreSnapshot(*snapshot);
}

}  // namespace game
