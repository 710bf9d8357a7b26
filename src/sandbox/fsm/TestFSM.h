#pragma once
#include <optional>

#include "framework/fsm/FSM.h"
#include "platform/scene/Component.h"

namespace game {

// Development component that walks a small movement machine from the keyboard: J, K and L start
// an attack, a jump or a roll from moving (J also from a roll), each lasting 3 s; Space saves a
// snapshot and E restores it. Scene data names it "_TestFSM".
class TestFSM : public platform::Component {
public:
    enum class State : int { Moving = 0, Attack = 1, Jump = 2, Roll = 3 };

    void Awake() override;
    void Update() override;

    FSM<State> fsm{"TestFSM"};
    float currentTime = 0;
    std::optional<FsmSnapshot<State>> snapshot;

private:
    static constexpr float ActionDuration = 3;
    FSM<State>::Behaviour& AddState(State state, const char* name);
};

}  // namespace game
