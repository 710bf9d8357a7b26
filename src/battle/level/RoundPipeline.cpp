/*
 * Links round stages into a chain ahead of a shared tail, runs the chain from its head, and counts
 * rounds between end and start callbacks.
 */
#include "battle/level/RoundPipeline.h"

namespace game {

void PipeLine::AddValve(std::shared_ptr<IValve> valve) {
    if (!head_) {
        head_ = valve;
    } else {
        IValve* walk = head_.get();
        while (walk && walk->NextValve != TailValue) walk = walk->NextValve.get();
        if (!walk) return;
        // With head A and tail T, adding B turns A, T into A, B, T.
        walk->NextValve = valve;
    }
    valve->NextValve = TailValue;
}

void PipeLine::Process(CombatContext& context) const {
    if (head_) head_->Process(context);
}

void RoundSwitcher::NextRound() {
    if (OnRoundEnd) OnRoundEnd();
    ++CurrentRound;
    if (OnRoundStart) OnRoundStart();
}

}  // namespace game
