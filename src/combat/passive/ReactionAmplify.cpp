/*
 * Stores the triggering reaction before the base TakeEffect runs, since IsSatisfied takes no
 * argument and reads it from CurrentReactionType; None or an unlisted reaction does not satisfy
 * it.
 */
#include "combat/passive/ReactionAmplify.h"

#include <algorithm>

#include "combat/ports/AnimationActionController.h"

namespace game {

bool ReactionAmplify::IsSatisfied() {
    return Caster && CurrentReactionType != ReactionType::None &&
           std::find(ContextReactionTypes.begin(), ContextReactionTypes.end(), CurrentReactionType) !=
               ContextReactionTypes.end();
}

void ReactionAmplify::TakeEffect(ReactionType reactionType) {
    CurrentReactionType = reactionType;
    PassiveBase::TakeEffect();
}

}  // namespace game
