#include "platform/anim/AnimationSystem.h"

#include <vector>

#include "platform/anim/AnimationPlayer.h"
#include "platform/core/ServiceRegistry.h"
#include "platform/scene/MainLoop.h"

namespace platform {
namespace {
constexpr int kAnimationSystemOrder = 1;

// The players and finished states of the world; the system joins the frame when they are made.
struct SystemState {
    SystemState() {
        MainLoop::AddSystem({kAnimationSystemOrder, [](float scaled, float) { AnimationSystem::Update(scaled); }});
    }
    std::vector<Weak<AnimationPlayer>> players;
    std::vector<std::shared_ptr<detail::TaskState<void>>> finished;
};
SystemState& State() { return WorldState<SystemState>(); }

void HandOver() {
    auto& finished = State().finished;
    while (!finished.empty()) {
        auto batch = std::move(finished);
        finished.clear();
        for (auto& done : batch)
            if (!done->done) done->Complete();
    }
}
}  // namespace

void AnimationSystem::Register(AnimationPlayer* player) { State().players.push_back(Weak<AnimationPlayer>(player)); }

void AnimationSystem::Complete(const std::shared_ptr<detail::TaskState<void>>& done) {
    State().finished.push_back(done);
}

// One pass over the players there were when the frame's step began, without a copy: a player made
// during it (it joins at the end) waits for the next frame, and one destroyed during it is passed by
// and dropped with the others that are gone.
void AnimationSystem::Update(float scaledDelta) {
    auto& players = State().players;
    const size_t count = players.size();
    bool gone = false;
    for (size_t i = 0; i < count; ++i) {
        const std::shared_ptr<AnimationPlayer> player = players[i].Lock();
        if (!player)
            gone = true;
        else if (player->IsActiveAndEnabled())
            player->Update(scaledDelta);
    }
    if (gone) std::erase_if(players, [](const auto& handle) { return !handle; });
    HandOver();
}

}  // namespace platform
