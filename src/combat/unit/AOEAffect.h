#pragma once
#include <optional>
#include <string>
#include <vector>

#include "combat/ports/AnimationActionController.h"
#include "config/enums/GameEnums.h"
#include "framework/core/RecyclingAllocator.h"

namespace game {

// One running area reaction, recorded on the unit of the combatant it happened on: who set it off,
// on whom, whom it reaches (a copy of the list it was given, or none) and which reaction.
class AOEAffect {
public:
    using ActorHandle = platform::Weak<AnimationActionController>;

    ActorHandle Caster;
    ActorHandle DirectTarget;
    // Recycled storage: an effect's list lasts as long as the reaction.
    std::optional<std::vector<ActorHandle, RecyclingAllocator<ActorHandle>>> Targets;
    game::ReactionType ReactionType = game::ReactionType::None;

    void Cleanup() {
        Caster = nullptr;
        DirectTarget = nullptr;
        Targets.reset();
        ReactionType = game::ReactionType::None;
    }
    std::string ToString() const { return "AOEAffect"; }
};

}  // namespace game
