#pragma once
#include <vector>

#include "combat/passive/PassiveBase.h"

namespace game {

// Adds one stack of its change for every listed reaction that the caster sets off.
class ReactionAmplify : public PassiveBase {
public:
    using PassiveBase::TakeEffect;

    std::vector<ReactionType> ContextReactionTypes;
    // The reaction of the trigger in progress (kept afterwards).
    ReactionType CurrentReactionType = ReactionType::None;

    bool IsSatisfied() override;
    void TakeEffect(ReactionType reactionType);
};

}  // namespace game
