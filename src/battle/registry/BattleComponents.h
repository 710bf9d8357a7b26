#pragma once

namespace game {

// Registers the component kinds that battle templates and scene files name (actors, clip stores,
// the combat model's parts of a model, effect stores, status bars, floating texts). Safe to call
// more than once.
void RegisterBattleComponents();

}  // namespace game
